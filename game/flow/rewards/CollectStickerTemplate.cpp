// The sticker-board template "Prefabs/GamePlayAnimation/CollectSticker": the wooden board with thirty slots, the
// title, and along the bottom the strip of stickers to pick with its two arrows and the hand that shows the drag.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/rewards/CollectSticker.h"
#include "game/flow/rewards/RewardMascotPlace.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"

namespace {

using engine::Placement;
using game::rtl::Reading;
using game::rtl::ReadingX;
using namespace game::screenkit;

engine::GameObject& BuildCollectSticker(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("CollectSticker", parent);
    engine::Place(root, Placement::Stretch());
    auto& screen = root.AddComponent<CollectSticker>();
    // The strip and its arrows run along the bottom past the mascot: it stays behind the board.
    game::rewards::PlaceMascot(root, false);
    // She waits off the edge across from the gameplay screen's mascot (on the left unless that screen is mirrored),
    // drawn behind the board, and her way in is along her own +x: from the right edge she is turned round.
    const bool mascotOnRight = GamePlayUI::ScreenMirrored();
    engine::GameObject& track = engine::AddUIObject(
        root, "TikkoTrack", Reading(Placement{{1, 0}, {1, 0}, {0.5f, 0}, {140, 150}, {10, 10}}, mascotOnRight));
    track.transform().SetLocalScale({mascotOnRight ? 1.0f : -1.0f, 1, 1});
    screen.RabbitSpineSkeletonAnimation =
        game::rewards::AddRabbit(track, Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {260, 380}});
    if (engine::SkeletonGraphic* rabbit = screen.RabbitSpineSkeletonAnimation.get()) {
        rabbit->startingAnimation = "Idle";
        rabbit->startingLoop = true;
    }
    screen.Rabbitlaugh = game::audio::LoadClip("Sounds/Menu/RabbitLaugh", "CollectSticker");
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    screen.audioSource = &source;

    engine::GameObject& mode = engine::AddUIObject(root, "ModeGameplay", Placement::Stretch());
    engine::GameObject& board = engine::AddUIObject(mode, "Main-Board", Placement::Top(58, {800, 448}));
    Art(board, "Art/Rewards/WoodenBoard").SetRaycastTarget(false);

    engine::GameObject& logo = engine::AddUIObject(board, "Logo", Placement::Top(-10, {500, 84}));
    Art(logo, art::kTile, art::kTileBorder).SetColor(kBerry);
    LocalisedLabel(logo, "txtStickerTitle", "txtStickerTitle", "Pick a sticker!", 40, Placement::Stretch(16, 8, 16, 8))
        .SetColor(kCloud);
    logo.SetActive(false);
    screen.Logo = &logo;

    // The slots' outlines lie in a layer of their own, so an empty slot has no child.
    engine::GameObject& marks = engine::AddUIObject(board, "SlotMarks", Placement::Centre({680, 290}, {0, -22}));
    engine::GameObject& slots = engine::AddUIObject(board, "StickerSlots", Placement::Centre({680, 290}, {0, -22}));
    // The slots and the strip run in the reading direction: right to left, the first of each row is on the right.
    const bool rightToLeft = game::rtl::RightToLeft();
    for (int i = 0; i < 30; ++i) {
        const float x = ReadingX(-306.0f + (i % 10) * 68.0f, rightToLeft);
        const float y = 90.0f - (i / 10) * 90.0f;
        engine::AddUIObject(slots, "Slot-" + std::to_string(i + 1), Placement::Centre({64, 64}, {x, y}));
        engine::GameObject& mark = engine::AddUIObject(marks, "SlotMark", Placement::Centre({64, 64}, {x, y}));
        Art(mark, "Art/Rewards/Slot").SetRaycastTarget(false);
    }
    screen.ParentObj = &slots;

    engine::GameObject& bar = engine::AddUIObject(mode, "StickerStrip", Placement::Bottom(8, {1000, 128}));
    Art(bar, art::kPanel, art::kPanelBorder).SetColor(kPaper);
    engine::GameObject& window = engine::AddUIObject(bar, "Viewport", Placement::Stretch(96, 10, 96, 10));
    window.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = engine::AddUIObject(
        window, "Content", Reading({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 120}}, rightToLeft));
    screen.stickerParent = &content;
    const char* backArrow = rightToLeft ? "Art/Kit/IconArrowRight" : "Art/Kit/IconArrowLeft";
    const char* onArrow = rightToLeft ? "Art/Kit/IconArrowLeft" : "Art/Kit/IconArrowRight";
    Bind(IconButton(bar, "btnPrevious", Reading(Placement::TopLeft({8, 20}, {88, 88}), rightToLeft), backArrow), screen,
         &CollectSticker::OnPreviousStrip);
    Bind(IconButton(bar, "btnNext", Reading(Placement::TopRight({8, 20}, {88, 88}), rightToLeft), onArrow), screen,
         &CollectSticker::OnNextStrip);

    engine::GameObject& hint = game::rewards::Picture(bar, "stickerHint", "Art/Kit/PointingHand", {100, 100},
                                                      {ReadingX(-330, rightToLeft), 40});
    hint.SetActive(false);
    screen.stickerHint = &hint;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/GamePlayAnimation/CollectSticker", &BuildCollectSticker);

}  // namespace

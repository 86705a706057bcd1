// The gift-box template "Prefabs/GamePlayAnimation/GiftBox": the title that slides down, the box (its button opens
// it) and the toy hidden inside, and the hand that taps on the box.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/rewards/CollectToy.h"
#include "game/flow/rewards/RewardMascotPlace.h"
#include "game/flow/rewards/RewardRabbit.h"
#include "game/flow/rewards/RewardScreen.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds the object tree and fills in the references that CollectToy works through. Siblings added
// later are drawn over earlier ones, so the order of the calls below matters.
engine::GameObject& BuildGiftBox(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("GiftBox", parent);
    engine::Place(root, Placement::Stretch());
    auto& screen = root.AddComponent<CollectToy>();
    game::rewards::PlaceMascot(root, true);
    engine::GameObject& mode = engine::AddUIObject(root, "ModeGameplay", Placement::Stretch());
    engine::GameObject& board = engine::AddUIObject(mode, "Main-Board", Placement::Centre({1000, 640}));

    // Opening moves this to an anchored y of -60 and OpenBox sends it to 200; both numbers depend
    // on the anchoring chosen here.
    engine::GameObject& header = engine::AddUIObject(root, "Header", Placement::Top(-200, {620, 110}));
    Art(header, art::kTile, art::kTileBorder).SetColor(kSun);
    LocalisedLabel(header, "txtGiftTitle", "txtGiftTitle", "A present for you!", 44, Placement::Stretch(20, 10, 20, 10))
        .SetRaycastTarget(false);
    screen.Header = &header;

    engine::GameObject& body = engine::AddUIObject(board, "GiftBox", Placement::Stretch());
    // Added before the button, so the toy lies behind the box. The box covers y from -260 to 80;
    // once RevealToy has raised the toy to 150 it spans 20 to 280, leaving its upper 200 units
    // clear.
    engine::GameObject& toyParent = engine::AddUIObject(body, "Toy_Parent", Placement::Centre({260, 260}, {0, 0}));
    engine::GameObject& toy = engine::AddUIObject(toyParent, "Toy", Placement::Centre({260, 260}));
    // Only a first picture: Opening replaces it with the drawn toy's.
    auto& toyImage = Art(toy, "Texture/Toys/26");
    toyImage.SetRaycastTarget(false);
    screen.ToyObj = &toyImage;
    screen.ToyParent = &toyParent;
    engine::GameObject& button = engine::AddUIObject(body, "gift_box_button", Placement::Centre({340, 340}, {0, -90}));
    engine::GameObject& box = engine::AddUIObject(button, "gift_box_anim_rect", Placement::Stretch());
    auto& boxImage = Art(box, "Art/Rewards/GiftBox", {}, true);
    screen.Box = &boxImage;
    // The button sits on the object that carries the box's image. OpenBox turns off that image's
    // raycast target, which also ends the taps.
    Bind(box.AddComponent<engine::Button>(), screen, &CollectToy::OpenBox);

    // She stands right of the box and skates off to the left. The track counts her way in the template's units,
    // one and a half canvas units each, so her skate crosses the screen.
    engine::GameObject& track =
        engine::AddUIObject(root, "TikkoTrack", Placement{{1, 0}, {1, 0}, {0.5f, 0}, {-170, 110}, {10, 10}});
    // CollectToy's -720 thus becomes 1080 canvas units, and its -900 on notched devices 1350.
    constexpr float kTrackUnit = 1.5f;
    track.transform().SetLocalScale({kTrackUnit, kTrackUnit, 1});
    if (engine::SkeletonGraphic* rabbit =
            game::rewards::AddRabbit(track, Placement{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {260, 380}})) {
        // Dividing by the track's scale cancels it, so she appears at kRabbitScale while her local
        // x still counts in track units.
        const float size = game::rewards::kRabbitScale / kTrackUnit;
        rabbit->transform().SetLocalScale({size, size, 1});
        // OnRabbitCompleted has no follow-up for this name, so she idles until Skate plays the
        // skating loop.
        rabbit->startingAnimation = "Idle";
        rabbit->startingLoop = true;
        screen.RabbitSpineSkeletonAnimation = rabbit;
    }
    screen.GiftConfitteSound = game::audio::LoadClip("Sounds/LevelComplete/Glitter", "GiftBox");
    screen.GiftHappySound = game::audio::LoadClip("Sounds/Menu/RabbitLaugh", "GiftBox");
    auto& source = root.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    screen.audioSource = &source;

    // Added last to lie over the box. Opening shows it only while the kGiftHint preference is 0,
    // and OpenBox destroys it.
    engine::GameObject& hint =
        game::rewards::Picture(body, "ClickHint", "Art/Kit/PointingHand", {110, 110}, {90, -170});
    hint.SetActive(false);
    screen.ClickHint = &hint;
    return root;
}

// Constructing this object is what registers the builder; nothing refers to it by name. The path
// is the key of the template.
const engine::TemplateRegistrar registrar("Prefabs/GamePlayAnimation/GiftBox", &BuildGiftBox);

}  // namespace

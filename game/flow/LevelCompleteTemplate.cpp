// The screen template "Prefabs/UIScreens/LevelComplete": the flash behind the wooden board, the board with its
// heading and the finished picture in a frame, the dimming of the first-use hint and the landing glitter. Touches
// go through to the gameplay screen below (its Next button).
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RawImage.h"
#include "game/core/audio/OneShotClips.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/LevelComplete.h"
#include "game/flow/LevelCompleteLayers.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Children are added in drawing order: dimming, flash, board, and last the layers' strip. The
// dimming, flash and board start inactive, and LevelComplete receives references to them so that
// it can show them when their turn comes.
engine::GameObject& BuildLevelComplete(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("LevelComplete", parent);
    engine::Place(root, Placement::Stretch());
    auto& screen = root.AddComponent<LevelComplete>();
    screen.GlitterSound = game::audio::LoadClip("Sounds/LevelComplete/Glitter", "LevelComplete");

    engine::GameObject& dim = engine::AddUIObject(root, "Black_Bg", Placement::Stretch());
    Fill(dim, {0, 0, 0, 0.45f}).SetRaycastTarget(false);
    dim.SetActive(false);
    screen.Black_Bg = &dim;

    engine::GameObject& flash = engine::AddUIObject(root, "Flash", Placement::Centre({980, 980}, {0, -10}));
    Art(flash, "Art/Rewards/Flash").SetRaycastTarget(false);
    flash.SetActive(false);
    screen.Flash = &flash;

    engine::GameObject& gameplay = engine::AddUIObject(root, "ModeGameplay", Placement::Stretch());
    engine::GameObject& board = engine::AddUIObject(gameplay, "Main-Board", Placement::Centre({760, 540}, {0, -30}));
    engine::GameObject& wood = board;
    Art(wood, "Art/Rewards/WoodenBoard").SetRaycastTarget(false);
    LocalisedLabel(wood, "txtTitle", "txtLevelCompleteTitle", "Well done!", 46, Placement::Top(78, {620, 64}))
        .SetRaycastTarget(false);
    // The frame's left edge lies (760 - 440) / 2 = 160 from the board's, just right of the column
    // at 0.19 * 760 = 144.4 where LevelCompleteLayers cuts. A frame wider than about 471 would
    // lose its left edge during the flight, because the strip repeats the board without its
    // children.
    engine::GameObject& frame = engine::AddUIObject(wood, "PictureCompleted", Placement::Centre({440, 305}, {0, -50}));
    Art(frame, "Art/Rewards/PictureFrame").SetRaycastTarget(false);
    engine::GameObject& picture = engine::AddUIObject(frame, "Image", Placement::Centre({370, 246}));
    // No texture is set here; the screen reaches this image through RegionImg.
    auto& raw = picture.AddComponent<engine::RawImage>();
    raw.SetColor({1, 1, 1, 1});
    raw.SetRaycastTarget(false);
    board.SetActive(false);
    // Comes after the flash and board are built, because Add copies their placement. The art names
    // must match those used above, or the strip would show another picture left of the column.
    LevelCompleteLayers::Add(root, {&flash, "Art/Rewards/Flash"}, {&board, "Art/Rewards/WoodenBoard"});
    screen.MainBoard = &board;
    screen.objPictureCompleted = &frame;
    screen.RegionImg = &raw;
    return root;
}

// Constructed during static initialisation, which ties the builder to the template's path without
// a call from elsewhere.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/LevelComplete", &BuildLevelComplete);

}  // namespace

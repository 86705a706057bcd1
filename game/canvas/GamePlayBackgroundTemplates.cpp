// The board backgrounds behind the painting: "Background-1" for pictures (the meadow with the art-gallery board in
// its corner, the way into the art gallery) and "Background-GoodJob" for the rewards (the meadow under a sky of
// confetti). Each has "bg-Pattern" (as wide as one slide) holding its board.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/ArtGalleryButton.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& Pattern(engine::GameObject& root) {
    return engine::AddUIObject(root, "bg-Pattern", Placement::Stretch());
}

engine::GameObject& BuildPictureBackground(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "Background-1");
    engine::GameObject& pattern = Pattern(root);
    // The board peeks out behind the slide-to-leave track, which changes sides on a mirrored screen.
    engine::GameObject& board =
        engine::AddUIObject(pattern, "board", GamePlayUI::GalleryBoardPlace(GamePlayUI::ScreenMirrored()));
    Art(board, "Art/Rewards/GalleryBoard", {}, true);
    auto& gallery = board.AddComponent<ArtGalleryButton>();
    Bind(board.AddComponent<engine::Button>(), gallery, &ArtGalleryButton::OnArtGalleryButtonPressed);
    return root;
}

engine::GameObject& BuildRewardBackground(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "Background-GoodJob");
    engine::GameObject& pattern = Pattern(root);
    const float xs[] = {-900, -300, 300, 900};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& confetti =
            engine::AddUIObject(pattern, "Confetti", Placement::Top(10 + (i % 2) * 40, {600, 260}));
        engine::Place(confetti, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {xs[i], -10.0f - (i % 2) * 40}, {600, 260}});
        Art(confetti, "Art/Rewards/Confetti");
    }
    return root;
}

const engine::TemplateRegistrar picture("Prefabs/GamePlayBackground/Background-1", &BuildPictureBackground);
const engine::TemplateRegistrar reward("Prefabs/GamePlayBackground/Background-GoodJob", &BuildRewardBackground);

}  // namespace

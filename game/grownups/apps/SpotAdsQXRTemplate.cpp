// "SpotAdsQXR": the small popup naming the team behind the game, opened from the star on the app pages; the
// game's logo, the team's line and the close cross.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/screens/FitCardToScreen.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/apps/SpotAdsQXR.h"

using game::FitCardToScreen;

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildSpotAdsQXR(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, "SpotAdsQXR", {620, 400}, card);
    auto& panel = root.AddComponent<SpotAdsQXR>();
    engine::GameObject& logo = engine::AddUIObject(*card, "Logo", Placement::Top(44, {300, 150}));
    Art(logo, "Art/Menu/Logo").SetPreserveAspect(true);
    engine::Text& team = Label(*card, "txtTeamName", "", 30, Placement::Bottom(50, {540, 150}));
    team.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    team.SetResizeTextForBestFit(true);
    team.SetResizeTextMaxSize(30);
    team.SetResizeTextMinSize(16);
    panel.teamName = &team;
    engine::Button& close = CloseButton(*card);
    Bind(close, panel, &SpotAdsQXR::OnCloseButtonPressed);
    card->AddComponent<FitCardToScreen>();
    root.AddComponent<WindowTransition>().WindowContent = card;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/SpotAdsQXR", &BuildSpotAdsQXR);

}  // namespace

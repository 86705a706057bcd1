// The screen template "Prefabs/UIScreens/Setting_YoutubeScreen": a popup card with its title, the button to the
// maker's video channel and two rows of four video pictures with their captions; the close cross on the corner.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/videos/Setting_YoutubeScreen.h"

namespace {

using engine::Placement;
using namespace screenkit;

engine::GameObject& BuildSettingYoutubeScreen(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, "Setting_YoutubeScreen", {1040, 560}, card);
    auto& screen = root.AddComponent<Setting_YoutubeScreen>();
    LocalisedLabel(*card, "Title", "txtVideosTitle", "Videos", 40, Placement::Top(18, {800, 56}));
    Bind(CloseButton(*card), screen, &Setting_YoutubeScreen::OnCloseButtonClick);

    for (int i = 0; i < 8; ++i) {
        const Setting_YoutubeScreen::Video& video = Setting_YoutubeScreen::kVideos[i];
        const float x = -375.0f + (i % 4) * 250;
        const float y = 120.0f - (i / 4) * 200;
        engine::GameObject& tile = engine::AddUIObject(*card, video.button, Placement::Centre({230, 156}, {x, y}));
        Art(tile, video.art, {}, true).SetPreserveAspect(true);
        Bind(tile.AddComponent<engine::Button>(), screen, &Setting_YoutubeScreen::OnVideosButtonClick);
        LocalisedLabel(tile, "Caption", video.title, 22, Placement::Bottom(-34, {240, 32})).SetRaycastTarget(false);
    }
    engine::Button& visit =
        TextButton(*card, "btnVisitChannel", Placement::Bottom(26, {380, 66}), "", "txtVisitChannel");
    Bind(visit, screen, &Setting_YoutubeScreen::OnVisitButtonClick);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/Setting_YoutubeScreen", &BuildSettingYoutubeScreen);

}  // namespace

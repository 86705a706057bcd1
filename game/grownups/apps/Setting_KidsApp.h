// The settings panel's two other-apps tabs: the kids' apps (`Setting_KidsApp`) and the parents' apps
// (`Setting_Parents`). Showing a tab clears its more-apps badge; an app button selects the app on the tab's banner
// page.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/grownups/PreferenceKeys.h"

namespace game {
class OtherAppsTab : public engine::Component {
  public:
    std::string CurrentActiveGame;

    void onGameIconButtonClick(engine::GameObject* app);
    void OpenApplication();
    void OnEnable() override;

  protected:
    virtual std::string_view BadgeKey() const = 0;
};
}  // namespace game

class Setting_KidsApp : public game::OtherAppsTab {
  protected:
    std::string_view BadgeKey() const override { return game::prefs::kBadgeForMoreAppChild; }
};

class Setting_Parents : public game::OtherAppsTab {
  protected:
    std::string_view BadgeKey() const override { return game::prefs::kBadgeForMoreAppParent; }
};

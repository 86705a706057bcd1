// The settings panel's two other-apps tabs: the kids' apps (`Setting_KidsApp`) and the parents' apps
// (`Setting_Parents`). Showing a tab clears its more-apps badge; an app button selects the app on the tab's banner
// page.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class OtherAppsTab : public engine::Component {
  public:
    std::string CurrentActiveGame;

    void onGameIconButtonClick(engine::GameObject* app);
    void OpenApplication();
    void OnEnable() override;

  protected:
    virtual const char* BadgeKey() const = 0;
};

class Setting_KidsApp : public OtherAppsTab {
  protected:
    const char* BadgeKey() const override { return "BadgeForMoreAppChild"; }
};

class Setting_Parents : public OtherAppsTab {
  protected:
    const char* BadgeKey() const override { return "BadgeForMoreAppParent"; }
};

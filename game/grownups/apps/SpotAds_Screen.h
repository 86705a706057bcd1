// A banner page of the maker's other apps (the kids' and the parents' tabs of the settings panel): a row of app
// buttons, the selected app's large banner from the banner bundle, and one button that plays the app when the
// device has it and offers its download when not.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class SpotAds_Screen : public engine::Component {
  public:
    static inline engine::Ref<SpotAds_Screen> Instance;  // the page started last

    engine::Ref<engine::GameObject> CurrentActiveGame;
    engine::Ref<engine::GameObject> selectedImage;
    engine::Ref<engine::GameObject> btnDownload;  // its child "Text" holds the caption
    engine::Ref<engine::GameObject> appButtonPanel;
    engine::Ref<engine::GameObject> BigBaneerPanel;  // a banner per app key, "imgAds", "btnPlay", "NoInternet"
    engine::Ref<engine::CanvasGroup> CanvasBigBaneerPanel;
    std::string DownloadNowTxtID = "txt_apps_download";
    std::string PlayNowTxtID = "txt_apps_play";
    std::string defaultApp;  // the key selected when the page shows
    bool isParentSection = false;
    std::string TextValue;

    // Every page that exists, so a banner bundle that arrives fills them all.
    static std::vector<SpotAds_Screen*> LivePages();

    void SetBannerImages();
    void onGameClick(engine::GameObject* app);
    void BottomButtonActive(const std::string& gameName);
    void onDownloadOrPlayButtonClick(engine::GameObject* button);
    void OpenApplication();
    // The star at the page's corner: opens "SpotAdsQXR", the popup naming the team behind the game.
    void OnTeamButtonClick(engine::GameObject* button);
    void ManagePosition();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void FadeIn(float fromScale);
    engine::GameObject* Child(engine::GameObject* parent, const std::string& path) const;
    bool started_ = false;
};

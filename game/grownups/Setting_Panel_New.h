// The tabbed settings panel "Setting_Panel": which tab it shows, the header buttons and their press animation,
// the tab records it opens and closes, the close button and back key that come home before closing, the opening
// count with its rating checks, and the click sound and click ring its tab pages share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Setting_Panel_New : public engine::Component {
  public:
    static constexpr const char* kScreenName = "Setting_Panel";
    static inline engine::Ref<Setting_Panel_New> Instance;

    enum class ScreenList {
        Home = 0,
        Settings = 1,
        Shop = 2,
        Youtube = 3,
        KidsApp = 4,
        ParentApps = 5,
        Worksheets = 6
    };

    // One tab's objects: a "tab_" header, a "bg_" background and the page objects shown with the tab.
    struct scrrenWisePanel {
        std::string ScreenName;  // compared with a ScreenList member's name, ignoring case
        std::vector<engine::Ref<engine::GameObject>> lstCurrentPanel;
    };

    ScreenList currentActiveScreen = ScreenList::Home;
    bool AllowInput = true;     // false while a header button's press animation runs
    bool isDefaultOpen = true;  // the next header switch happens at once
    bool isRequestedForDownloadBanner = false;
    int NextDisplayShopCount = 0;
    int TotalTimeShowShopCount = 2;
    std::string PanelName;
    bool allowReview = true;

    std::vector<scrrenWisePanel> lstScreenViseObject;
    engine::Ref<engine::GameObject> ButtonHome, ButtonSetting, ButtonParent, ButttonWorksheet;
    engine::Ref<engine::GameObject> HomeContent, SettingContent, ParentContent, WorkSheetContent;
    engine::Ref<engine::GameObject> BtnAd;
    engine::Ref<engine::GameObject> MainSelectionPanel;
    engine::Ref<engine::GameObject> ClickRingAnimation;  // the click ring's template, kept hidden
    std::shared_ptr<const engine::AudioClip> topPanelClick;
    engine::Ref<engine::AudioSource> clickSource;

    // The tab's name as the template spells it ("Home", "ParentApps").
    static std::string TabName(ScreenList tab);
    // A tab by name, ignoring case; a name that is no tab reads as Home.
    static ScreenList ParseTab(const std::string& name);
    // The title colour of a tab header by the first tab word its name contains; grey for any other.
    static engine::Color PanelColorCode(const std::string& name);
    static engine::Color ClickRingColorCode(ScreenList tab);

    void HeaderButtonClick(engine::GameObject* button);
    void TapOnTopObjectToScreenChanges(engine::GameObject* tabObject);
    void selectDisplayTab(ScreenList tab);
    void onCloseButtonPressed(engine::GameObject* button);
    void Close();
    // The back key while another tab than Home shows: Home comes back, with the press animation.
    void DeviceBackCall();
    void BtnClickRingParticle();
    void onButtonClickSoundForSetting();
    void ShowNativeReviewAfterDelay(float seconds);
    void CheckReviewConditions();
    void showRateUsAutoLaunch(float seconds);
    // Opens or closes a tab's record, animated unless `isDefault`.
    void OpenCloseTabSelectionDetails(ScreenList tab, bool open, bool isDefault);
    // Asks for the other-apps banner bundle unless it is loaded or asked for (offline only when fetched before).
    void RequestForDownloadBannerBundle();
    // A banner bundle request ended: the flag clears, and a loaded bundle fills every banner page.
    void OnBannerBundleDownloaded(bool downloaded);
    // The keyboard's column: the headers, the close cross and the controls of the tab shown, the tab's header
    // taking the first focus. Filled again whenever a tab opens.
    void FillKeyboardList();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void PressThenSwitch(engine::GameObject& button);
    void SwitchTo(engine::GameObject* button);
    void TopPanelHightLightAnimation(engine::GameObject& header, bool open, bool isDefault);
    void DisplayOtherPopupOnScreen();
    bool OnTop() const;
};

// The language-pack download popup "DownloadingLanguage": shows the progress of the pack of "LocaleCodeDownloading"
// (worked out when it opens), offers a close button after 10 s, hands over to the slow-download popup during the
// first launch, and closes when the download queue reports that pack ended, whatever its status. Only a finished
// download or its close button let the screen stack close it; giving up pops it directly.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/content/AssetInfo.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

class DownloadingLanguage : public engine::Component {
  public:
    // The popup created first; a destroyed popup counts as none.
    static inline engine::Ref<DownloadingLanguage> Instance;
    // Raised when the popup gives up; the language list restores the language.
    static inline engine::Event<> DownloadPopClose;

    static constexpr float kCloseButtonDelay = 10.0f;  // seconds before the close button shows
    static constexpr float kReofferDelay = 10.0f;      // seconds from Wait to the second slow-download offer

    engine::Ref<engine::Text> txt_progres;
    engine::Ref<engine::Text> Txt_content;
    engine::Ref<engine::GameObject> btn_close;
    bool IsEventInvoke = false;          // the stack may close the popup
    bool IscloseDuetoInterntet = false;  // the popup gave up
    std::string DeviceLanguage = "EN";   // the language the popup speaks
    std::shared_ptr<engine::Font> requiredFont;
    // The pack the popup follows and closes on: that of "LocaleCodeDownloading", worked out when it opens.
    std::string folderName;
    bool IsDownloadingStart = false;

    void EnableCloseButton();
    // Offers continue-in-English again, without Wait, 10 s from now.
    void WaitLanguagePackDownloadScreen();
    void ShowContinueInEnglish();
    void AutoCloseScreen();
    // Gives up: a late pack no longer switches the language, the list restores it, and the popup is popped.
    void OnInternetClose();
    void ChangeDownloadingText();
    void OnClosebuttonClicked(engine::GameObject* button);
    // The stack's close query.
    bool OnBackButton() const { return IsEventInvoke; }
    void RemoveSelectLangugaePopup();
    void CallIntialHelp();

    void AssetDownloadProgress(const std::shared_ptr<AssetInfo>& request);
    void OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& request);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowMessage(const std::string& txtID);
    bool FirstLaunchDetection() const;

    engine::Subscription finished_, progress_;
};

/*
 * Follows the download of one language pack and shows its percentage until the pack ends or the
 * popup is closed. Enabling fixes the pack's name, subscribes to the downloader's two events and
 * schedules the close button; the handlers drop events about other bundles. Both ways out leave
 * through ScreenPress, and OnDisable then tidies up according to the screen on top at that moment.
 * IscloseDuetoInterntet tells it which way was taken, so that flag has to be set before the popup
 * is popped.
 */
#include "game/content/screens/DownloadingLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/screens/LanguageText.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/content/screens/SlowInternetConnectionErrorPopup.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenPress.h"

using game::LanguageText;
using game::MyAssetBundleStatusName;
using game::ScreenPress;

using engine::PlayerPrefs;

namespace {
constexpr const char* kSlowPopup = "SlowInternetConnectionErrorPopup";
}

void DownloadingLanguage::Awake() {
    // A popup on its way out (destroyed at the end of this frame) counts as none already.
    if (!Instance || Instance->gameObject().pendingDestroy())
        Instance = this;
    // Invoke and CancelInvoke refer to these methods by the same strings, so a rename has to reach
    // them all.
    RegisterMessage("EnableCloseButton", [this] { EnableCloseButton(); });
    RegisterMessage("ShowContinueInEnglish", [this] { ShowContinueInEnglish(); });
}

bool DownloadingLanguage::FirstLaunchDetection() const {
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    return registry && registry->isFirstLaunchDetection;
}

void DownloadingLanguage::OnEnable() {
    // Emptied before subscribing, so that a name left from an earlier enable cannot match an event
    // before the new one is set.
    folderName.clear();
    finished_ = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                     [this](const std::shared_ptr<AssetInfo>& r) { OnDownloadedAssetBundle(r); });
    progress_ = engine::Subscription(AssetBundleDownloader::AssetDownloadProgress,
                                     [this](const std::shared_ptr<AssetInfo>& r) { AssetDownloadProgress(r); });
    if (ScreenPress::KeyboardMode())
        if (engine::EventSystem* events = engine::EventSystem::current())
            events->SetSendNavigationEvents(false);
    // The stored code wins; the current DeviceLanguage is only the default when none is stored.
    const std::string downloading =
        engine::ToUpperAscii(PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading, DeviceLanguage));
    DeviceLanguage = downloading;
    // The pack this popup is about, fixed now: other bundles' progress and ends are not its business.
    folderName = LanguageText::PackName(downloading);
    // OnInternetClose raises this flag, so each newly enabled popup lowers it again.
    if (AssetBundleManager* registry = AssetBundleManager::Instance.get())
        registry->isDownloadingCanceledForcefully = false;
    if (txt_progres)
        txt_progres->SetText("0%");
    Invoke("EnableCloseButton", kCloseButtonDelay);

    // ShowMessage writes this element itself, so the element's own localising component is
    // switched off first.
    if (Txt_content)
        if (auto* localised = Txt_content->gameObject().GetComponent<LocaleText_uGUI>())
            localised->SetEnabled(false);
    // The pack's name is already fixed above, so this changes the language and font of the
    // messages, not the pack being followed. On a first launch they stay in the pack's language.
    if (!FirstLaunchDetection())
        DeviceLanguage = LanguageText::InterfaceCode();
    ShowMessage("txtReadyBundle");
}

void DownloadingLanguage::OnDisable() {
    CancelInvoke("EnableCloseButton");
    CancelInvoke("ShowContinueInEnglish");
    // When the download ended by itself, the language selection beneath goes too; a close through
    // OnInternetClose leaves it open.
    if (!IscloseDuetoInterntet && ScreenPress::Top() == "SelectLanguagePopup")
        RemoveSelectLangugaePopup();
    // Asked after the removal above, because taking the selection away can bring the main screen
    // to the top.
    if (ScreenPress::Top() == "MainScreen")
        CallIntialHelp();
    finished_.reset();
    progress_.reset();
    if (ScreenPress::Top() == kSlowPopup)
        ScreenPress::Back();
}

void DownloadingLanguage::ShowMessage(const std::string& txtID) {
    requiredFont = LanguageText::FontOf(DeviceLanguage);
    const std::string text = LanguageText::FromTable(txtID, DeviceLanguage);
    LanguageText::Show(Txt_content.get(), text, requiredFont, LanguageText::RtlFor(DeviceLanguage));
}

void DownloadingLanguage::ChangeDownloadingText() {
    ShowMessage("txtDownloadingBundle");
}

void DownloadingLanguage::EnableCloseButton() {
    if (btn_close)
        btn_close->SetActive(true);
    // The close button is the popup's only control: in keyboard mode it takes the focus as it shows.
    if (ScreenPress::KeyboardMode())
        if (auto* navigator = GetComponent<ExplicitKeyboardNavigation>())
            navigator->SelectFirstSelectable();
    // On a first launch the slow-connection popup opens along with the close button, provided the
    // delay runs out before OnDisable cancels the call.
    if (FirstLaunchDetection())
        ScreenPress::Open(kSlowPopup);
}

void DownloadingLanguage::WaitLanguagePackDownloadScreen() {
    Invoke("ShowContinueInEnglish", kReofferDelay);
}

void DownloadingLanguage::ShowContinueInEnglish() {
    if (!FirstLaunchDetection())
        return;
    // This later offer sets isHideWaitBtn, which the first one from EnableCloseButton does not.
    if (engine::GameObject* slow = ScreenPress::Open(kSlowPopup))
        if (auto* popup = slow->GetComponent<SlowInternetConnectionErrorPopup>())
            popup->isHideWaitBtn = true;
}

void DownloadingLanguage::AssetDownloadProgress(const std::shared_ptr<AssetInfo>& request) {
    if (!request || request->Category() != AssetCategory::LanguagePack || request->Name != folderName)
        return;
    // The cast drops the fraction, so 99.9 shows as 99%.
    if (txt_progres)
        txt_progres->SetText(std::to_string(static_cast<int>(request->Progress)) + "%");
    // The first matching progress event replaces the ready message; the flag spares later ones
    // from setting the same text again.
    if (!IsDownloadingStart)
        ChangeDownloadingText();
    IsDownloadingStart = true;
}

void DownloadingLanguage::OnDownloadedAssetBundle(const std::shared_ptr<AssetInfo>& request) {
    if (!request || request->Category() != AssetCategory::LanguagePack || request->Name != folderName)
        return;
    // The status is only logged: however the download ended, the popup closes the same way.
    engine::Log::Info("DownloadingLanguage", request->Name, "ended with", MyAssetBundleStatusName(request->Status));
    IsEventInvoke = true;
    // The slow-connection popup may lie over this one and has to go first, so that the second Back
    // reaches this popup.
    if (ScreenPress::Top() == kSlowPopup)
        ScreenPress::Back();
    ScreenPress::Back();
}

void DownloadingLanguage::OnClosebuttonClicked(engine::GameObject* button) {
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    IsEventInvoke = true;
    OnInternetClose();
}

void DownloadingLanguage::OnInternetClose() {
    // Set before the pop below, because OnDisable reads it to decide whether the language
    // selection stays.
    IscloseDuetoInterntet = true;
    if (AssetBundleManager* registry = AssetBundleManager::Instance.get())
        registry->isDownloadingCanceledForcefully = true;
    DownloadPopClose.Invoke();
    ScreenPress::PopAndDestroyTop();
}

void DownloadingLanguage::AutoCloseScreen() {
    // Raised before the close, so listeners of DownloadPopClose can already see that the download
    // was skipped.
    AssetBundleManager::isLanguageDownloadSkiped = true;
    OnInternetClose();
}

void DownloadingLanguage::RemoveSelectLangugaePopup() {
    ScreenPress::PopAndDestroyTop();
}

void DownloadingLanguage::CallIntialHelp() {
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->SetPrefsForSelectLanguageFlow();
}

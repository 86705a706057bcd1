/*
 * Words the two offers in the language of the first-launch download and turns a tap into a stored
 * choice that takes effect later. Wait and Skip only record that choice in the static
 * isLanguageDownloadSkiped and schedule the close. OnDisable then reads the flag and, after a
 * skip, restores the loaded pack's language and informs the screen underneath. The flag therefore
 * has to be set before the popup goes away.
 */
#include "game/content/screens/SlowInternetConnectionErrorPopup.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/ui/ScreenPress.h"

using game::LanguageText;
using game::ScreenPress;

namespace {

engine::Text* CaptionOf(engine::GameObject* button) {
    engine::Transform* child = button ? button->transform().Find("Text") : nullptr;
    return child ? child->gameObject().GetComponent<engine::Text>() : nullptr;
}

// Searching resumes behind the inserted value, so a value that contains the key is not replaced
// again. The key must not be empty, since an empty key matches at every position and the loop
// would not end.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

void SlowInternetConnectionErrorPopup::Awake() {
    // The names must match the strings given to Invoke and CancelInvoke below.
    RegisterMessage("onBackClick", [this] { onBackClick(); });
    RegisterMessage("AutoCloseScreen", [this] { AutoCloseScreen(); });
}

void SlowInternetConnectionErrorPopup::Start() {
    AssetBundleManager* registry = AssetBundleManager::Instance.get();
    // Without a bundle manager the texts fall back to English.
    const std::string code = registry ? registry->FirstLaunchDownloadingBundle() : std::string("EN");
    const auto font = LanguageText::FontOf(code);
    const LanguageText::Rtl rtl = LanguageText::RtlFor(code);
    LanguageText::Show(txt_Title.get(), LanguageText::FromTable("txtInternetIssue", code), font, rtl);
    LanguageText::Show(CaptionOf(btnWait.get()), LanguageText::FromTable("txt_wait", code), font, rtl);
    const std::string english = LanguageText::FromTable("txt_EnglishWord", code);
    LanguageText::Show(CaptionOf(btnSkip.get()),
                       ReplaceAll(LanguageText::FromTable("txt_ContinueIn", code), "###", english), font, rtl);
    // Read once here, so setting the flag after Start changes nothing. Only this branch starts the
    // timer.
    if (isHideWaitBtn) {
        if (btnWait)
            btnWait->SetActive(false);
        if (btnClose)
            btnClose->SetActive(true);
        Invoke("AutoCloseScreen", kAutoCloseDelay);
    }
}

void SlowInternetConnectionErrorPopup::OnWaitButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    AssetBundleManager::isLanguageDownloadSkiped = false;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Invoke("onBackClick", 0.4f);
    // The download screen is told at once, while this popup stays up for another 0.4 s.
    if (DownloadingLanguage* download = DownloadingLanguage::Instance.get())
        download->WaitLanguagePackDownloadScreen();
}

void SlowInternetConnectionErrorPopup::OnSkipButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    AssetBundleManager::isLanguageDownloadSkiped = true;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Invoke("onBackClick", 0.4f);
}

void SlowInternetConnectionErrorPopup::onBackClick() {
    ScreenPress::Back();
}

// Giving up is left to the download screen; without one, nothing happens here.
void SlowInternetConnectionErrorPopup::AutoCloseScreen() {
    if (DownloadingLanguage* download = DownloadingLanguage::Instance.get())
        download->AutoCloseScreen();
}

void SlowInternetConnectionErrorPopup::OnDisable() {
    if (ScreenPress::KeyboardMode())
        if (MainScreenNavigation* navigator = MainScreenNavigation::Instance.get())
            navigator->MainMenuSelectFirstSelectable();
    // Comes before the early return, so a pending give-up is dropped after Wait as well as after
    // Skip.
    CancelInvoke("AutoCloseScreen");
    if (!AssetBundleManager::isLanguageDownloadSkiped)
        return;
    // Back to the language of the pack that is loaded ("sound_fr" -> "FR").
    const std::string pack = engine::PlayerPrefs::GetString(game::prefs::kOtherLanguageName, "sound_en");
    const size_t underscore = pack.find('_');
    // Cuts between the first underscore and the next: "sound_pt_br" gives "pt_br" here and "pt"
    // below.
    const std::string loaded = underscore == std::string::npos ? std::string() : pack.substr(underscore + 1);
    if (LocaleManager* locales = LocaleManager::Existing())
        locales->ChangeLocale(LanguageText::Normalise(loaded.substr(0, loaded.find('_'))));
    if (ScreenPress::Top() == "DownloadingLanguage")
        if (DownloadingLanguage* download = DownloadingLanguage::Instance.get())
            download->OnInternetClose();
    // The top screen is asked for again, so a change made by OnInternetClose counts.
    if (ScreenPress::Top() == "MainScreen")
        if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
            flow->SetPrefsForSelectLanguageFlow();
}

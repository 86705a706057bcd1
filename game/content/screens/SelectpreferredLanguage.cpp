/*
 * Offers the device's language or English and records the choice in the preferences and the
 * language flow controller. Start settles the device language first, since the labels and the
 * download are both derived from it. Either button marks the flow as answered and then closes the
 * screen. OnDisable reads that mark to tell a choice from a screen that closed without one, and in
 * the latter case finishes the flow itself.
 */
#include "game/content/screens/SelectpreferredLanguage.h"

#include "engine/animation/Animator.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/content/screens/LanguageText.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/core/ui/ScreenPress.h"
#include "game/menu/MainScreen.h"

using game::LanguageText;
using game::ScreenPress;

using engine::PlayerPrefs;

namespace {

// Has to run before the screen is closed: OnDisable reads this flag, and without it would treat
// the closing as no choice made.
void MarkFlowButton() {
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->IsSelectLanguageFlowButtonClick = true;
}

// The button's "Pressed" trigger, when it is active and animated.
void Pressed(engine::GameObject* button) {
    if (!button || !button->activeInHierarchy())
        return;
    if (auto* animator = button->GetComponent<engine::Animator>())
        animator->SetTrigger("Pressed");
}

}  // namespace

void SelectpreferredLanguage::Start() {
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->IsSelectPreferedCalled = true;
    // A stored device language wins; the locale manager's value is only the fallback. It is saved
    // as the last locale code before any button is pressed.
    DeviceLanguage = PlayerPrefs::GetString(game::prefs::kGetDeviceSystemLanguage, LocaleManager::DeviceSystemLanguage);
    PlayerPrefs::SetString(game::prefs::kLastLocaleCode, DeviceLanguage);
    SetLanguageNameAndAssetName();
}

void SelectpreferredLanguage::SetLanguageNameAndAssetName() {
    const auto deviceFont = LanguageText::FontOf(DeviceLanguage);
    // The language's name is looked up by key, "fr" giving "txt_Lang_FR", in the table of the
    // interface language, whose reading direction it also takes.
    if (engine::Transform* label = btnOtherLanguage ? btnOtherLanguage->transform().Find("Text") : nullptr)
        LanguageText::Show(
            label->gameObject().GetComponent<engine::Text>(),
            LanguageText::FromTable("txt_Lang_" + engine::ToUpperAscii(DeviceLanguage), LanguageText::InterfaceCode()),
            deviceFont, LanguageText::RtlFor(LanguageText::InterfaceCode()));
    // The title, unlike the button, speaks the device language and follows its direction. For "EN"
    // it is left as it is.
    if (DeviceLanguage != "EN")
        LanguageText::Show(txt_Title.get(), LanguageText::FromTable("title_selectLanguage", DeviceLanguage), deviceFont,
                           LanguageText::RtlFor(DeviceLanguage));
}

void SelectpreferredLanguage::onOtherLanguageClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    // Checked before anything changes, so an offline press leaves the screen open, the flow
    // unmarked and the preferences untouched.
    if (!ScreenPress::Online()) {
        ScreenPress::Open("NoInternetConnectionErrorPopup");
        return;
    }
    MarkFlowButton();
    ScreenPress::Back(true);
    Pressed(button);
    ScreenPress::Click();
    // The download popup follows the pack of the language it is told about.
    PlayerPrefs::SetString(game::prefs::kLocaleCodeDownloading, DeviceLanguage);
    ScreenPress::Open("DownloadingLanguage");
    PlayerPrefs::SetString(game::prefs::kSelectedLanguageForDownload, DeviceLanguage);
    // The pack is queued last, once both preferences are written and the popup has been opened.
    // Without a downloader those steps still stand, but nothing is queued.
    if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->StartDownloadLanguageBundle(std::make_shared<AssetInfo>(LanguageText::PackName(DeviceLanguage)));
}

void SelectpreferredLanguage::onEnglishLanguageClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    MarkFlowButton();
    ScreenPress::Back(true);
    Pressed(button);
    if (AssetBundleManager* registry = AssetBundleManager::Instance.get())
        registry->LoadEnglishBundle();
    // The flow's preferences are set here directly, because OnDisable skips them once a button has
    // been marked.
    if (PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get())
        flow->SetPrefsForSelectLanguageFlow();
    ScreenPress::Click();
}

void SelectpreferredLanguage::OnDisable() {
    PreferedLangugaeController* flow = PreferedLangugaeController::Instance.get();
    if (!flow)
        return;
    // Cleared however the screen closes, while the flow's preferences are set only when neither
    // button was used.
    flow->isAppLaunchHelpShow = false;
    if (!flow->IsSelectLanguageFlowButtonClick)
        flow->SetPrefsForSelectLanguageFlow();
}

/*
 * Loads the tab's switches from the current child's values and the device preferences, stores what
 * the user changes and opens other screens by name through StackManager. OnSetDefaultSettings
 * fills the switches at Start and at each change of child, with isEnableToClick off so that the
 * handlers ignore the filling. The language texts are written on enabling and again on each locale
 * change. Subscriptions and the figures' timer start in OnEnable and end in OnDisable, so a hidden
 * tab does not react.
 */
#include "game/grownups/settings/Setting_Screen.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/rtl/RtlText.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/GateMenuSeam.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/gate/GateQuestion.h"
#include "game/grownups/settings/PreferenceKeys.h"

using game::GateMenuSeam;
using game::RtlLines;
using game::RtlText;

namespace {

// Seconds each phase lasts, waving or resting.
constexpr float kWaveEvery = 5.0f;

LocaleManager* Locales() {
    return LocaleManager::Existing();
}

// Falls back to "EN" while there is no locale manager or no current locale, so callers can compare
// codes without a null check.
std::string InterfaceLanguage() {
    LocaleManager* locales = Locales();
    return locales && locales->currentLocale ? locales->currentLocale->languageLocale : "EN";
}

// Ignores ASCII case, so "hi" and "HI" are the same language. The direct comparisons with "NE" or
// "EN" elsewhere do need upper case.
bool Same(const std::string& a, const std::string& b) {
    return engine::ToUpperAscii(a) == engine::ToUpperAscii(b);
}

bool IndicScript(const std::string& code) {
    return code == "NE" || code == "HI" || code == "MR";
}

// A composed text as a right-to-left language shows it: shaped, or the Hebrew line form fitted to the element.
void SetShown(engine::Text& element, const std::string& text) {
    RtlText::Show(element, text, InterfaceLanguage(), RtlLines::OneRun);
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->PlayButtonClickSound();
}

// A screen that cannot be spawned leaves only a warning in the log; without a stack nothing
// happens at all.
void OpenScreen(const char* name) {
    if (StackManager* stack = StackManager::Instance.get())
        if (!stack->SpawnUIScreen(name, false, true))
            engine::Log::Warning("Setting_Screen", "the screen", name, "is not there; nothing opens");
}

}  // namespace

// "Language" with the device text "Sprache" gives "Language (Sprache)"; with an empty device text
// it stays "Language".
std::string Setting_Screen::LanguageTitle(const std::string& interfaceText, const std::string& deviceText,
                                          bool sameLanguage) {
    // A device language without a string table has no text: no empty brackets then.
    if (sameLanguage || deviceText.empty())
        return interfaceText;
    return interfaceText + " (" + deviceText + ")";
}

// No space goes before the bracket, unlike in LanguageTitle: "Deutsch" and "German" give
// "Deutsch(German)".
std::string Setting_Screen::CurrentLanguageText(const std::string& title, const std::string& name, bool english) {
    if (english || name.empty())
        return title;
    return title + "(" + name + ")";
}

// The first instance keeps the place. OnDestroy clears it only for that same instance, so
// destroying a second one does not remove the first.
void Setting_Screen::Awake() {
    if (!instance)
        instance = this;
}

void Setting_Screen::OnDestroy() {
    if (instance.get() == this)
        instance = nullptr;
}

void Setting_Screen::OnEnable() {
    // Set before SetLanguageTexts below, which compares the interface language with it, and in
    // upper case to match the locale codes.
    systemLanguage =
        LocaleManager::DeviceSystemLanguage.empty() ? "EN" : engine::ToUpperAscii(LocaleManager::DeviceSystemLanguage);
    Invoke("FatherMotherPosUpdate", 0.5f, [this] { Wave(true); });
    childChanged_ = engine::Subscription(MultiUserController::onCurrentChildChange, [this] { OnSetDefaultSettings(); });
    screenChanged_ =
        engine::Subscription(StackManager::OnScreenStatusUpdatedEvent, [this](bool, std::string) { Focus(); });
    localeChanged_ = engine::Subscription(LocaleManager::OnLocaleChangedEvent, [this](const Locale&) {
        SetPaintTexts();
        SetLanguageTexts();
    });
    // The locale may have changed while the tab was disabled and unsubscribed, so the texts are
    // written again here.
    SetLanguageTexts();
}

void Setting_Screen::OnDisable() {
    childChanged_.reset();
    screenChanged_.reset();
    localeChanged_.reset();
    // Wave alternates between these two timer names, so either one may be pending; both are
    // cancelled, or the cycle would go on and OnEnable would start a second one.
    CancelInvoke("FatherMotherPosUpdate");
    CancelInvoke("Reset");
}

void Setting_Screen::Start() {
    SetPaintTexts();
    OnSetDefaultSettings();
    if (engine::GameObject* clear = clearArtGallery.get()) {
        GameUIController* central = GameUIController::Instance.get();
        // The button to clear the gallery is offered only once some image is completed, and stays
        // hidden without a GameUIController.
        clear->SetActive(central && central->CheckIfAnyimageCompleted());
    }
    // A preference that was never stored counts as video support; only a stored 0 swaps the title
    // for "NovideoPanel".
    if (engine::GameObject* video = Video.get();
        video && engine::PlayerPrefs::GetInt(game::prefs::kIsDeviceSupportVideo, 1) == 0) {
        if (engine::Transform* title = video->transform().Find("txt_title"))
            title->gameObject().SetActive(false);
        if (engine::Transform* reading = video->transform().Find("NovideoPanel"))
            reading->gameObject().SetActive(true);
    }
}

void Setting_Screen::SetPaintTexts() {
    const std::string code = InterfaceLanguage();
    LocaleManager* locales = Locales();
    if (txt_paint && locales) {
        // For these three languages the string is shown as it comes; for the others the brackets
        // are added here, and an empty string leaves the label as it was instead of showing "()".
        if (IndicScript(code))
            SetShown(*txt_paint, locales->GetTextFromID("txt_fillcolorsbraces"));
        else if (const std::string hint = locales->GetTextFromID("txt_fillcolors"); !hint.empty())
            SetShown(*txt_paint, "(" + hint + ")");
    }
    if (Paint && code == "NE" && locales)
        SetShown(*Paint, locales->GetTextFromID("text_paintoutsideborder"));
}

void Setting_Screen::SetLanguageTexts() {
    LocaleManager* locales = Locales();
    if (!locales)
        return;
    const std::string code = InterfaceLanguage();
    // OnEnable calls only SetLanguageTexts, so the paint texts of these languages are refreshed
    // from here. On a locale change they are written twice, with the same result.
    if (IndicScript(code))
        SetPaintTexts();
    if (textSelectLangTitle) {
        const std::string here = locales->GetTextFromID("txt_Select_Languages");
        const bool same = Same(code, systemLanguage);
        // The second lookup is needed only when the languages differ: interface "HI" on an "EN"
        // device shows the "HI" title with the "EN" one in brackets.
        const std::string device =
            same ? "" : locales->GetTextFromIDByLocaleCode("txt_Select_Languages", systemLanguage);
        SetShown(*textSelectLangTitle, LanguageTitle(here, device, same));
        locales->ChangeFontForText(textSelectLangTitle.get(), false, code == "NE");
    }
    if (textCurrentLang && locales->currentLocale) {
        const bool english = code == "EN";
        SetShown(*textCurrentLang, CurrentLanguageText(locales->currentLocale->languageTitle,
                                                       locales->currentLocale->languageName, english));
        if (!english)
            locales->ChangeFontForText(textCurrentLang.get(), false, false);
    }
}

void Setting_Screen::OnSetDefaultSettings() {
    // Off while the switches are filled, so a handler that runs meanwhile stops at Clickable and
    // neither clicks nor stores anything.
    isEnableToClick = false;
    MultiUserController* profiles = MultiUserController::Instance.get();
    // For these two keys a stored 0 means on, despite the "Enabled" in their names, and any other
    // value off. Without a profile controller both switches show on.
    auto childOn = [profiles](const char* key) { return !profiles || profiles->GetCurrentChildValueInt(key) == 0; };
    if (toggle_Music)
        toggle_Music->SetIsOnWithoutNotify(childOn("isMusicEnabled"));
    if (toggle_Sound)
        toggle_Sound->SetIsOnWithoutNotify(childOn("isSoundEnabled"));
    // The device preferences count the other way round, with 1 for on. The intro defaults to on,
    // painting outside the border to off.
    if (toggle_CharacterIntro)
        toggle_CharacterIntro->SetIsOnWithoutNotify(
            engine::PlayerPrefs::GetInt(game::prefs::kIsShowCharIntroOnLaunch, 1) == 1);
    if (toggle_paintBorderline)
        toggle_paintBorderline->SetIsOnWithoutNotify(
            engine::PlayerPrefs::GetInt(game::prefs::kAllowpaintOutsideBorderLine, 0) == 1);
    InputController::Instance()->EnableInput();
    isEnableToClick = true;
}

// The switches ask for both conditions; the buttons further down check canInput alone.
bool Setting_Screen::Clickable() const {
    return InputController::canInput() && isEnableToClick;
}

// --- Switches ---------------------------------------------------------------------------------------------------

void Setting_Screen::onMusicClick(bool isOn) {
    if (!Clickable())
        return;
    ClickSound();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->SetMusicStatus(isOn);
}

void Setting_Screen::onSoundClick(bool isOn) {
    if (!Clickable())
        return;
    ClickSound();
    if (AudioManager* audio = AudioManager::Instance.get())
        audio->SetSoundStatus(isOn);
}

void Setting_Screen::onCharacterIntroClick(bool isOn) {
    if (!Clickable())
        return;
    ClickSound();
    engine::PlayerPrefs::SetInt(game::prefs::kIsShowCharIntroOnLaunch, isOn ? 1 : 0);
}

void Setting_Screen::onAllowpaintOutsideBorderlineClicked(bool isOn) {
    if (!Clickable())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    engine::PlayerPrefs::SetInt(game::prefs::kAllowpaintOutsideBorderLine, isOn ? 1 : 0);
}

// --- Buttons ----------------------------------------------------------------------------------------------------

void Setting_Screen::onSelectLanguageClick(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    // The popup comes 0.4 s after the press, still inside the 0.5 s input hold, so no other press
    // gets in between.
    Invoke("OpenLanguages", 0.4f, [] {
        StackManager* stack = StackManager::Instance.get();
        // Checked when the timer fires, not at the press, because the stack may have changed
        // meanwhile: with no screen on it, or with the popup already on top, nothing opens.
        if (!stack || stack->GetPeekScreenName().empty() || stack->GetPeekScreenName() == "SelectLanguagePopup")
            return;
        OpenScreen("SelectLanguagePopup");
    });
}

void Setting_Screen::onVisibleModeClick(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    Invoke("OpenVisibleMode", 0.4f, [] { OpenScreen("VisibleMode"); });
}

void Setting_Screen::spawnHideMainScreenButtonPopUp() {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    OpenScreen("HideMainScreenButtons");
}

void Setting_Screen::spawnGrownUPScreenModifyPopUp() {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    OpenScreen("ModifyGrownUpScreen");
}

void Setting_Screen::onClearArtGalleryClicked(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    // Only asks for confirmation; nothing is cleared in this handler.
    OpenScreen("ConfirmationPopup");
}

void Setting_Screen::OnVideoButtonPressed(engine::GameObject*) {
    if (!InputController::canInput())
        return;
    ClickSound();
    InputController::Instance()->DisableInputForDelay(0.5f);
    StackManager* stack = StackManager::Instance.get();
    if (!stack)
        return;
    // Without video support the button leads to the About page instead: back step first, then the
    // flag, then the resolution hook if one is set.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsDeviceSupportVideo, 1) == 0) {
        stack->OnBackButtonPressed(true);
        GateMenuSeam::AboutOpenedFromSettings = true;  // its share then needs no second gate
        if (GateMenuSeam::UpdateResolution)
            GateMenuSeam::UpdateResolution();
        return;
    }
    OurStoryDownloadController* videos = OurStoryDownloadController::Instance.get();
    const bool downloaded = videos && videos->isVideoDownloadAtPath();
    // A downloaded video opens without a connection; otherwise the network must be reachable. The
    // back step is taken only when the video can open, so the no-connection popup appears with the
    // settings still in place.
    if (downloaded || engine::Reachability::IsReachable()) {
        stack->OnBackButtonPressed(true);
        OpenScreen("OurStory_Video");
    } else {
        OpenScreen("NoInternetConnectionErrorPopup");
    }
}

// --- Focus and figures ------------------------------------------------------------------------------------------

void Setting_Screen::Focus() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    // Only with the panel on top: a popup just opened over it keeps its own focus.
    StackManager* stack = StackManager::Instance.get();
    if (!stack || stack->GetPeekScreenName() != Setting_Panel_New::kScreenName)
        return;
    if (Setting_Panel_New* panel = Setting_Panel_New::Instance.get())
        if (auto* navigation = panel->gameObject().GetComponent<ExplicitKeyboardNavigation>())
            navigation->SelectFirstSelectable();
}

// Sets both figures and schedules the opposite phase. From OnEnable they wave at 0.5 s, rest at
// 5.5 s and wave again at 10.5 s.
void Setting_Screen::Wave(bool up) {
    for (engine::GameObject* figure : {Father.get(), Mother.get()}) {
        // The animator sits on the first child, so a figure without children must be skipped
        // before GetChild(0).
        if (!figure || !figure->activeInHierarchy() || figure->transform().childCount() == 0)
            continue;
        if (auto* animator = figure->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>())
            animator->SetBool("Hi_Anim", up);
    }
    // Scheduled even if both figures were skipped, so one that becomes active later joins at the
    // next phase.
    Invoke(up ? "Reset" : "FatherMotherPosUpdate", kWaveEvery, [this, up] { Wave(!up); });
}

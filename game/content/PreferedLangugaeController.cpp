/*
 * Counts launches and decides which help or language screen meets the user, or whether the menu's
 * intro animation plays. Start raises the count and then runs InitialHelp, directly or after the
 * keyboard help. On a first launch that leads to a coroutine which either offers languages suited
 * to the country or falls back to the onboarding popup. Stored preferences carry the progress
 * between launches, so a finished step is not shown again.
 */
#include "game/content/PreferedLangugaeController.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/screens/StackManager.h"
#include "game/grownups/ShopController.h"
#include "game/menu/MainScreen.h"

using engine::PlayerPrefs;

namespace {

constexpr const char* kLabel = "LanguageFlow";

bool KeyboardMode() {
    return KeyboardNavigationController::Instance && KeyboardNavigationController::isKeyBoardNavigation;
}

// Empty without a screen stack, so it equals no screen name.
std::string TopScreen() {
    StackManager* stack = StackManager::Instance.get();
    return stack ? stack->GetPeekScreenName() : std::string();
}

void OpenScreen(const std::string& name) {
    if (StackManager* stack = StackManager::Instance.get())
        stack->SpawnUIScreen(name, false, true);
}

// Empty when there is no shop controller; SuggestedLanguageCount then returns 0 and no language
// screen is offered.
std::string DeviceCountry() {
    ShopController* shop = ShopController::Instance.get();
    return shop ? engine::ToUpperAscii(shop->detectedCountryCode) : std::string();
}

}  // namespace

void PreferedLangugaeController::Awake() {
    if (!Instance)
        Instance = this;
}

void PreferedLangugaeController::Start() {
    // Nothing stored reads as 0, so the first launch counts as 1. The new count is stored before
    // InitialHelp runs, because OnDisable reads it back from the preferences.
    LaunchCountForInitalHelp = PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForInitalHelp, 0) + 1;
    PlayerPrefs::SetInt(game::prefs::kCurrentLaunchCountForInitalHelp, LaunchCountForInitalHelp);
    engine::Log::Info(kLabel, "launch", LaunchCountForInitalHelp);
    if (KeyboardMode()) {
        // The keyboard help's closing runs InitialHelp.
        Invoke("CallKeyboardIntialHelp", kKeyboardHelpDelay, [this] { CallKeyboardIntialHelp(); });
        // Going on would run InitialHelp now and again when the keyboard help closes.
        return;
    }
    InitialHelp(false);
}

void PreferedLangugaeController::OnDisable() {
    // A first launch that ends early is never repeated.
    if (PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 0) == 0)
        PlayerPrefs::SetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 1);
    // Moves the help state from 1 to 2 only during the first launch, which lets the second launch
    // take its own branch in InitialHelp. If the onboarding step already stored 2, nothing
    // changes.
    if (PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1) == 1 &&
        PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForInitalHelp, 0) == 1)
        PlayerPrefs::SetInt(game::prefs::kAppLaunchCountForHelp, 2);
}

void PreferedLangugaeController::InitialHelp(bool isKeyboardHelpShowing) {
    engine::Log::Info("InitialHelp isKeyboardHelpShowing:", isKeyboardHelpShowing);
    // Both tests are needed: the flag alone would let a later launch start the detection, the
    // count alone would repeat it within the first. Setting isCalledAnyAnimation holds back the
    // intro below.
    if (PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 0) == 0 && LaunchCountForInitalHelp == 1) {
        isCalledAnyAnimation = true;
        StartCoroutine(SystemLanguageDetectFlow(isKeyboardHelpShowing));
    } else if (PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1) == 2 && LaunchCountForInitalHelp == 2) {
        // The second launch only moves the state from 2 to 3; the intro can still play.
        PlayerPrefs::SetInt(game::prefs::kAppLaunchCountForHelp, 3);
    } else if (LaunchCountForInitalHelp == 5) {
        // On the fifth launch the intro is held back only while both story preferences are still
        // 0.
        if (PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForOurHelpStory, 0) == 0 &&
            PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForOurHelpStoryVideo, 0) == 0)
            isCalledAnyAnimation = true;
    } else if (KeyboardMode() && MainScreenNavigation::Instance) {
        MainScreenNavigation::Instance->Invoke("MainMenuSelectFirstSelectable", kSelectFirstDelay);
    }
    if (!isCalledAnyAnimation)
        Invoke("CallMainScreenAnimationAfterSometime", kIntroDelay, [this] { CallMainScreenAnimationAfterSometime(); });
}

// Counts languages, not regions, ignoring case: if one locale lists IN and US and another lists
// IN, "in" gives 2. An empty code or no locale manager gives 0.
int PreferedLangugaeController::SuggestedLanguageCount(const std::string& countryCode) {
    LocaleManager* locales = LocaleManager::Existing();
    if (!locales || countryCode.empty())
        return 0;
    int count = 0;
    for (const Locale& locale : locales->locales)
        for (const LangaugeRegion& region : locale.regionData)
            if (engine::EqualsIgnoreAsciiCase(region.regionId, countryCode)) {
                ++count;
                // One match is enough; without the break a locale listing the region twice would
                // count twice.
                break;
            }
    return count;
}

engine::Routine PreferedLangugaeController::SystemLanguageDetectFlow(bool /*IsKeyboardShowing*/) {
    co_await engine::WaitForSeconds(kDetectDelay);
    if (InternetConnectionController::Instance()->IsInternetAvailable()) {
        std::string device =
            PlayerPrefs::GetString(game::prefs::kGetDeviceSystemLanguage, LocaleManager::DeviceSystemLanguage);
        // The test against "EN" below is case-sensitive, so a stored "en" must be raised first.
        device = engine::ToUpperAscii(device);
        const std::string country = DeviceCountry();
        const int suggested = SuggestedLanguageCount(country);
        engine::Log::Info(kLabel, "device language", device, "country", country, "suggested", suggested);
        if (suggested > 0) {
            // With two suggested languages, device "HI" opens InitialLanguageSelect and "EN" opens
            // SelectLanguagePopup.
            OpenScreen(device != "EN" ? "InitialLanguageSelect" : "SelectLanguagePopup");
            // Leaves before the onboarding popup, which would otherwise be spawned in the same
            // step as the language screen.
            co_return;
        }
    }
    // Reached when the device is offline, the country is unknown or no locale lists it.
    InvokeSpawnChangeLanguageInitialHelp();
}

void PreferedLangugaeController::InvokeSpawnChangeLanguageInitialHelp() {
    // An unstored state reads as 1, meaning the onboarding popup is still due.
    if (PlayerPrefs::GetInt(game::prefs::kAppLaunchCountForHelp, 1) != 1)
        return;
    // Stored before the screen checks, so the step is spent even when another screen is on top and
    // no popup opens.
    PlayerPrefs::SetInt(game::prefs::kAppLaunchCountForHelp, 2);
    StackManager* stack = StackManager::Instance.get();
    if (!stack)
        return;
    // Closed first, since the next test reads the top screen again and opens the popup only over
    // the main menu.
    if (stack->GetPeekScreenName() == "NoInternetConnectionErrorPopup")
        stack->OnBackButtonPressed(true);
    if (stack->GetPeekScreenName() == "MainScreen")
        stack->SpawnUIScreen("OnBoardingHelpPopup", false, true);
}

// While SelectLanguagePopup is on top the flag stays 0, so a later call can still finish the flow.
// Otherwise the flag is set once and the onboarding popup follows.
void PreferedLangugaeController::SetPrefsForSelectLanguageFlow() {
    if (PlayerPrefs::GetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 0) != 0 ||
        TopScreen() == "SelectLanguagePopup")
        return;
    PlayerPrefs::SetInt(game::prefs::kIsSystemLanguageDetectFlowShow, 1);
    InvokeSpawnChangeLanguageInitialHelp();
}

void PreferedLangugaeController::CallKeyboardIntialHelp() {
    OpenScreen("KeyBoardIntialHelp");
}

void PreferedLangugaeController::CallMainScreenAnimationAfterSometime() {
    // The menu may be gone once the delay has passed; then no intro plays.
    if (MainScreen* menu = MainScreen::Instance.get())
        menu->EnableChracterIntroFlow();
}

// The main menu's badges (recomputed from the preferences at every showing and screen change), the shop entry's
// look, and its three hints: the settings-button hand, the language-button help and the language-ready popup.
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/PreferenceKeys.h"
#include "game/core/ui/HoldLoading.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/PreferenceKeys.h"
#include "game/grownups/PreferenceKeys.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/CharacterIntroController.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

using game::ScreenPress;

namespace {

using engine::PlayerPrefs;

// Switches both ways and skips an empty Ref, so a menu laid out without some badge needs no check
// in the callers.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get())
        o->SetActive(shown);
}

// The language controller's live count wins over the stored one; with neither, the result is 0,
// which the hand conditions below treat as an even launch.
int LaunchCount() {
    PreferedLangugaeController* language = PreferedLangugaeController::Instance.get();
    return language ? language->LaunchCountForInitalHelp
                    : PlayerPrefs::GetInt(game::prefs::kCurrentLaunchCountForInitalHelp, 0);
}

// Re-arms the rating hints. With nothing stored the threshold is 2, so launch 1 changes nothing
// and launch 2 resets them, provided the profile controller exists and allows rating and there has
// been at most one dislike.
void ResetRatingHints(int launchCount) {
    MultiUserController* profiles = MultiUserController::Instance.get();
    const bool ratingAllowed = profiles && profiles->IsRateUsFlowEnable();
    if (PlayerPrefs::GetInt(game::prefs::kDisLikeCounter, 0) <= 1 &&
        launchCount >= PlayerPrefs::GetInt(game::prefs::kShowEnjoyingGamePopupInSettingScreen, 2) && ratingAllowed) {
        PlayerPrefs::SetInt(game::prefs::kIsDislikeHandRateUs, 0);
        PlayerPrefs::SetInt(game::prefs::kIsRateUsHandShow, 0);
        // Five stored stars give 1; four, or no rating at all, give 0.
        PlayerPrefs::SetInt(game::prefs::kShowRateUsPopupInSettingScreen,
                            PlayerPrefs::GetInt(game::prefs::kGivenStarForRateUs, 0) == 5 ? 1 : 0);
    }
}

// Counterpart of the stop call in MainScreen::OnDisable.
void BeginIntros() {
    if (CharacterIntroController* intros = CharacterIntroController::Instance.get())
        intros->StartAnimationFromMainScreen();
}

}  // namespace

// The first two badges are only ever hidden here, so they must start out visible in the scene; the
// pixel tag is set both ways.
void MainScreen::SetBadgeAnimation() {
    if (WhyItsFreeBtn && PlayerPrefs::GetInt(game::prefs::kBadgeForWhyItsFree, 0) == 1)
        if (engine::Transform* badge = WhyItsFreeBtn->transform().Find("badge"))
            badge->gameObject().SetActive(false);
    // Both parts default to 1, so the sum starts at 2. With one part at 0 the sum is 1 and the
    // badge stays; it goes only when both are 0.
    if (MoreAppBadge && PlayerPrefs::GetInt(game::prefs::kBadgeForMoreAppChild, 1) +
                                PlayerPrefs::GetInt(game::prefs::kBadgeForMoreAppParent, 1) <=
                            0)
        MoreAppBadge->SetActive(false);
    DisablePixeltag();
}

// Despite its name it also shows the tag: a stored 1 turns it on, any other value turns it off.
void MainScreen::DisablePixeltag() {
    Show(PixelModeTag, PlayerPrefs::GetInt(game::prefs::kIsNumberShow, 0) == 1);
}

// A badge shows while its preference is 0 or absent. OnModeButtonPressed writes the 1 and then
// calls this, so the badge goes out with the press itself.
void MainScreen::SetModeBadgeAnimation() {
    Show(WaterWowMainScreenBadge, PlayerPrefs::GetInt(game::prefs::kWaterWowMainsScreenAlertICon, 0) == 0);
    Show(PaintModeBadge, PlayerPrefs::GetInt(game::prefs::kPaintModeBadgeAlertICon, 0) == 0);
    Show(FillModeBadge, PlayerPrefs::GetInt(game::prefs::kFillModeBadgeAlertICon, 0) == 0);
}

void MainScreen::BadgeShowCase() {
    Show(showCase_badge, PlayerPrefs::GetInt(game::prefs::kIsToyEvent, 0) == 0);
}

void MainScreen::StylusIconTurnOn() {
    for (const auto& icon : stylusIcon)
        Show(icon, true);
}

void MainScreen::ShopButtonSelection() {
    if (!MoreAppButton)
        return;
    // The wooden-toy shop is never offered, so the plain shop drawing is the button's picture.
    GameUIController::WoodenToyButtonVisibility();
    engine::Transform& shop = MoreAppButton->transform();
    if (engine::Transform* t = shop.Find("Toy_IOS"))
        t->gameObject().SetActive(false);
    if (engine::Transform* t = shop.Find("Toy_Amazone"))
        t->gameObject().SetActive(false);
    engine::Transform* plain = shop.Find("Shop_Non_Amazon");
    if (!plain)
        return;
    plain->gameObject().SetActive(true);
    // The button's target graphic has to be the drawing that is now visible, as the other two have
    // just been hidden.
    if (auto* button = MoreAppButton->GetComponent<engine::Button>())
        if (auto* image = plain->gameObject().GetComponent<engine::Image>())
            button->SetTargetGraphic(image);
}

void MainScreen::EnableChracterIntroFlow() {
    engine::Log::Info("MainScreen", "character intros start");
    BeginIntros();
    const int launches = LaunchCount();
    ResetRatingHints(launches);
    // The hand is due on even launches only, while there is no dislike, no finished rating and no
    // visit to the settings: launch 2 shows it, launch 3 does not. Nothing is hidden here when it
    // is not due.
    const bool handDue = PlayerPrefs::GetInt(game::prefs::kDisLikeCounter, 0) == 0 &&
                         PlayerPrefs::GetInt(game::prefs::kRateUsDone, 0) == 0 &&
                         PlayerPrefs::GetInt(game::prefs::kIsSettingScreenOpenAnyTime, 0) == 0 && launches % 2 == 0;
    if (handDue)
        Show(SettingScreenHandClick, true);
}

// Same steps as EnableChracterIntroFlow, except that the rating hints are written before the
// intros begin. The hand's condition is repeated, so a change to one belongs in both.
void MainScreen::CallOtherSpineAnim() {
    const int launches = LaunchCount();
    ResetRatingHints(launches);
    BeginIntros();
    const bool handDue = PlayerPrefs::GetInt(game::prefs::kDisLikeCounter, 0) == 0 &&
                         PlayerPrefs::GetInt(game::prefs::kRateUsDone, 0) == 0 &&
                         PlayerPrefs::GetInt(game::prefs::kIsSettingScreenOpenAnyTime, 0) == 0 && launches % 2 == 0;
    if (handDue)
        Show(SettingScreenHandClick, true);
}

// Waits 1.5 s and then judges the situation afresh, as another screen, the settings hand or the
// loading overlay may have appeared meanwhile. OnScreenStatusUpdatedEventFire may stop it during
// either wait.
engine::Routine MainScreen::LanguageButtonHelp(bool eventNamedMainScreen) {
    const int count = PlayerPrefs::GetInt(game::prefs::kLangugageHelpCount, 0);
    co_await engine::WaitForSeconds(1.5f);
    const std::string top = ScreenPress::Top();
    // With an empty stack the event's own name decides whether the menu counts as being on top.
    const bool menuOnTop = top == "MainScreen" || (top.empty() && eventNamedMainScreen);
    const bool handHidden = !SettingScreenHandClick || !SettingScreenHandClick->activeSelf();
    // Counts 0, 1 and 2 pass and are stored as 1, 2 and 3; from 3 on the help no longer runs.
    if (count > 2 || PlayerPrefs::GetInt(game::prefs::kShowChangeLanguageButtonHelp, 0) != 1 || !menuOnTop ||
        !handHidden || HoldLoading::Instance.get())
        co_return;
    // Stored before the second wait, so a run stopped in that half second still uses up one of the
    // three.
    PlayerPrefs::SetInt(game::prefs::kLangugageHelpCount, count + 1);
    co_await engine::WaitForSeconds(0.5f);
    IsSelectPreferedCalled = false;
}

// Started by nearly every screen event, so the launch count and the stored popup key do the
// filtering. The top screen is read after the 0.3 s, not at the event.
engine::Routine MainScreen::LanguageReadyCheck() {
    co_await engine::WaitForSeconds(0.3f);
    if (LaunchCount() == 1 && IsShowLanguageReadyPopup())
        ScreenPress::Open("PreferedLangugaeDownloadedPopup");
}

bool MainScreen::IsShowLanguageReadyPopup() {
    AssetBundleManager* bundles = AssetBundleManager::Instance.get();
    if (!bundles)
        return false;
    std::string code = bundles->FirstLaunchDownloadingBundle();
    // The code is lowered before the bundle lookup, "EN" to "en". The cast to unsigned char
    // matters because std::tolower is undefined for negative values other than EOF.
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string bundle = LocaleManager::Instance()->GetAssetBundleNameFromCountryCode(code);
    // The key is built per bundle and its value must equal that bundle's name; the popup is also
    // held back while another screen lies over the menu.
    return PlayerPrefs::GetString(game::prefs::ShowPopupinmainmenuKey(bundle), "") == bundle &&
           ScreenPress::Top() == "MainScreen";
}

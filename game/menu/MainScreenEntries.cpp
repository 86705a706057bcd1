// The main menu's entries: the grown-ups gate with the pending action each one records, the sticker board, the
// videos popup, the shop pages, the language choice, the art gallery and the colour-pages chooser.
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/content/PreferedLangugaeController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/ArtGalleryButton.h"
#include "game/grownups/ParentSectionScript.h"
#include "game/grownups/ShopController.h"
#include "game/menu/MainScreen.h"
#include "game/menu/PreferenceKeys.h"

using game::ScreenPress;

namespace {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

constexpr const char* kLabel = "MainScreen";
// Kept below the 0.5 for which the presses close the gate, so the delayed action has its turn
// before another press is accepted.
constexpr float kEntryDelay = 0.4f;

// Stores on the shared controller what should follow the grown-ups gate. Without a controller the
// action is dropped.
void SetPending(Pending action) {
    if (GameUIController* central = GameUIController::Instance.get())
        central->NextOpen_ParentShareScreen = action;
}

// The usual press: the gate open, then closed for `seconds`, the click and the central press bounce.
bool TakePress(engine::GameObject* button, float seconds) {
    // On false nothing has happened yet, neither sound nor bounce nor a new gate time, and the
    // caller must stop there.
    if (!ScreenPress::GateOpen())
        return false;
    ScreenPress::CloseGate(seconds);
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    return true;
}

void OpenGrownUpsGate() {
    if (!ScreenPress::Open(ParentSectionScript::kScreenName))
        engine::Log::Warning(kLabel, "the grown-ups gate did not open");
}

}  // namespace

void MainScreen::onSettingPressed(engine::GameObject* button) {
    if (!TakePress(button, 0.5f))
        return;
    SetPending(Pending::Home);
    Invoke("onSetting", kEntryDelay, [this] { onSetting(); });
}

void MainScreen::onSetting() {
    // Recorded again although the press already did so, which keeps a direct call to onSetting
    // correct as well.
    SetPending(Pending::Home);
    engine::GameObject* gate = ScreenPress::Open(ParentSectionScript::kScreenName);
    if (!gate) {
        engine::Log::Warning(kLabel, "the grown-ups gate did not open");
        return;
    }
    // The text belongs to a component on the opened gate, so it can be set only after Open has
    // returned the screen.
    if (auto* script = gate->GetComponent<ParentSectionScript>())
        script->txtCurrentOpenScreen = "SettingScreen";
}

void MainScreen::onYoutubePressed(engine::GameObject* button) {
    if (TakePress(button, 0.5f))
        Invoke("onSettingForYoutube", kEntryDelay, [this] { onSettingForYoutube(); });
}

void MainScreen::onSettingForYoutube() {
    ScreenPress::Open("YoutubePopup");
}

void MainScreen::onShowCasePressed(engine::GameObject* button) {
    if (TakePress(button, 0.5f))
        Invoke("onShowCase", kEntryDelay, [this] { onShowCase(); });
}

void MainScreen::onShowCase() {
    ScreenPress::Open("StickerScreen");
}

void MainScreen::onWhyItsFreePressed(engine::GameObject* button) {
    if (!TakePress(button, 0.5f))
        return;
    SetPending(Pending::SettingScreen);
    Invoke("UpdateResolution", kEntryDelay, [this] { UpdateResolution(); });
}

// Despite its name, this opens the ForParents screen and returns it. The first call also stores 1
// in the badge preference and hides the badge; later calls find the 1 and skip that step.
engine::GameObject* MainScreen::UpdateResolution() {
    if (engine::PlayerPrefs::GetInt(game::prefs::kBadgeForWhyItsFree, 0) == 0) {
        engine::PlayerPrefs::SetInt(game::prefs::kBadgeForWhyItsFree, 1);
        if (WhyItsFreeBadge)
            WhyItsFreeBadge->SetActive(false);
    }
    return ScreenPress::Open("ForParents");
}

void MainScreen::OnZumpoAndFrinedsPressed(engine::GameObject* button) {
    if (!TakePress(button, 0.5f))
        return;
    SetPending(Pending::ZumpoAndFrineds);
    // The 0.35 delay ends inside the 0.5 for which the gate is closed. The lambda captures
    // nothing, as it needs no state of the menu.
    Invoke("OpenShopPage", 0.35f, [] { ScreenPress::Open("ShopPopUp"); });
}

void MainScreen::OnShopButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.9f);
    ScreenPress::Bounce(button);
    ScreenPress::Click();
    Invoke("OpenMainShop", 0.35f, [] { ScreenPress::Open("ShopInMainScreenPopup"); });
}

// The pending action is recorded in the callback, directly before the gate opens, and not at the
// press. The callback uses just the shared controller and ScreenPress, so it does not depend on
// this menu still existing.
void MainScreen::OnSelectLanguageButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::CloseGate(1.5f);
    ScreenPress::Bounce(button);
    GameUIController* central = GameUIController::Instance.get();
    if (!central)
        return;
    central->Popup_Open_Delay(button, 0.3f, [](bool) {
        SetPending(Pending::SelectLangugage);
        OpenGrownUpsGate();
    });
}

// Unlike the neighbouring entries, this opens its popup at once, without waiting for the bounce.
void MainScreen::OnLanguageButtonclicked(engine::GameObject* button) {
    if (TakePress(button, 0.5f))
        ScreenPress::Open("SelectLanguagePopup");
}

void MainScreen::onConnectionErrorButtonClick() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    ScreenPress::Click();
    ScreenPress::Open("NoInternetConnectionErrorPopup");
}

void MainScreen::OnArtGalleryButtonClick(engine::GameObject* button) {
    // The gallery button's own component takes the press (its first press also ends the level-complete hint).
    if (auto* gallery = button ? button->GetComponent<::ArtGalleryButton>() : nullptr)
        gallery->OnArtGalleryButtonPressed(button);
}

// Stores the button's object name as the current mode type before the chooser opens, so the
// chooser can already read it. The animation is triggered only on a button active in the
// hierarchy.
void MainScreen::OnColorPageButtonClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::CloseGate(0.5f);
    MainButtonClickSound();
    if (button && button->activeInHierarchy())
        if (auto* animator = button->GetComponent<engine::Animator>())
            animator->SetTrigger("Pressed");
    if (GameUIController* central = GameUIController::Instance.get(); central && button)
        central->CurrentModeType = button->name();
    ScreenPress::Open("SelectPictureZumpoPages");
}

void MainScreen::OpenShop(const std::string& url) {
    // The call runs half a second later, when the caller's string may be gone, so the lambda holds
    // its own copy of the address.
    const std::string address = url;
    Invoke("OpenShop", 0.5f, [address] { ShopController::OpenExternalURL(address); });
}

// The gift entry follows isEnableShowCase of the profiles controller, and is hidden when there is
// no such controller.
void MainScreen::onShowGiftButton() {
    MultiUserController* profiles = MultiUserController::Instance.get();
    if (engine::Transform* gift = transform().Find("SafeArea/btnShowCase"))
        gift->gameObject().SetActive(profiles && profiles->isEnableShowCase);
}

void MainScreen::OnNewZumpoAndFriendsButtonClicked() {
    // The friends screen shows shop and store pages: never on a car display.
    if (AndroidAutoDetection::isRunningOnAutomotiveOS || AndroidAutoDetection::isRunningOnAndroidAuto) {
        engine::Log::Info("MainScreen", "no friends screen on a car display");
        return;
    }
    ScreenPress::Open("NewZumpoFriendsmainscreen");
}

void MainScreen::ONTestButtonclick() {
    ScreenPress::Open("testPrefab");
}

// Compares the full menu width with that of the safe area. A menu 2400 wide with a safe area of
// 2300 differs by 100 and raises the flag; a difference of 10 or less in either direction does
// not. The flag is raised here but not lowered again.
void MainScreen::GetNotchInfo() {
    engine::RectTransform* menu = gameObject().rectTransform();
    engine::Transform* safe = transform().Find("SafeArea");
    if (!menu || !safe || !safe->gameObject().rectTransform())
        return;
    const float difference = menu->rect().width - safe->gameObject().rectTransform()->rect().width;
    if (difference > 10 || difference < -10)
        GameUIController::isNotchDevice = true;
}

// Wipes all preferences and the contents of the persistent folder, then quits. The folder itself
// is kept.
void MainScreen::TempButtonFormac() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    // A missing runtime counts as a release build, so the wipe needs positive proof of a
    // development build.
    if (!runtime || !runtime->options().developmentBuild) {
        engine::Log::Warning(kLabel, "the developer reset exists in development builds only; nothing is wiped");
        return;
    }
    engine::PlayerPrefs::DeleteAll();
    std::error_code failed;
    std::vector<std::filesystem::path> contents;
    // The paths are collected first and removed afterwards, so that the folder does not change
    // beneath the running iterator.
    for (const auto& entry : std::filesystem::directory_iterator(GameUIController::PersistentPath(), failed))
        contents.push_back(entry.path());
    for (const auto& path : contents)
        std::filesystem::remove_all(path, failed);
    if (failed)
        engine::Log::Error(kLabel, "the developer reset could not empty the data folder:", failed.message());
    engine::Application::Quit();
}

void MainScreen::showInitialHelpPopupConditions() {
    if (initialHelpShown_)
        return;
    // Raised before the call, so a repeated or nested call returns at once.
    initialHelpShown_ = true;
    if (PreferedLangugaeController* language = PreferedLangugaeController::Instance.get())
        language->InitialHelp();
}

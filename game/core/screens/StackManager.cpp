/*
 * Keeps the open screens in a vector whose last entry is the top, and carries out opening, closing
 * and the back step on it. Placed screens are found by object name and switched on again, while
 * other names are built from a template at each opening. Leaving a full screen takes two steps:
 * OnBackButtonPressed starts the transition, and MainScreenEnable, run after a delay, hides that
 * screen and reopens the one below by name. Overlays are popped and destroyed instead. Listeners
 * follow all this through one static event, so the order of pops, pushes and raises matters.
 * Object names drive the lookups and the back protocol, so renaming a screen changes its
 * behaviour.
 */
#include "game/core/screens/StackManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/UnusedAssets.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/content/screens/DownloadingLanguage.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/helpers/ExtentionMenthods.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/MainScreenNavigation.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/PreferenceKeys.h"
#include "game/flow/ClaerGalleryConfirmationPopup.h"
#include "game/flow/LevelComplete.h"
#include "game/flow/SelectPicturePopup.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/ShopController.h"
#include "game/grownups/review/PreferenceKeys.h"
#include "game/menu/MainScreen.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/PreferenceKeys.h"
#include "game/modes/PixelManager.h"
#include "game/modes/ShapeColorManager.h"
#include "game/modes/ZumpoWorkSheetMode.h"
#include "game/rooms/FreindsRoomAnimations.h"
#include "game/rooms/ZumpoRoomAnimations.h"
#include "game/rooms/older/Zumpo_Room.h"

using game::LanguageText;

namespace {

// Compared with object names and also used for a scene search, so the placed object must bear
// exactly this name.
constexpr const char* kOnBoarding = "OnBoardingHelpPopup";

// Asks the screen's component of kind T; a screen without one lets the default step run.
template <class T>
bool Ask(engine::GameObject& window) {
    T* screen = window.GetComponent<T>();
    if (!screen) {
        engine::Log::Warning("StackManager", "no", window.name(), "component to ask about the back step");
        return true;
    }
    return screen->OnBackButton();
}

}  // namespace

// --- Life cycle -------------------------------------------------------------------------------------

void StackManager::Awake() {
    // The first manager to wake keeps the slot; another one takes it only when the reference is
    // empty.
    if (!Instance)
        Instance = this;
    // The web client negotiates TLS 1.2 or newer by itself; there is nothing to switch here.
}

void StackManager::OnEnable() {
    // The handler captures `this`, so the subscription is held in a member and given up in
    // OnDisable.
    backKey_ = engine::Subscription(InputController::OnBackButtonPressedEvent,
                                    [this](bool ignoreTouch) { OnBackButtonPressed(ignoreTouch); });
    if (engine::GameObject* intro = CharacterIntro.get())
        intro->SetActive(true);
}

void StackManager::OnDisable() {
    backKey_.reset();
}

void StackManager::Start() {
    // The onboarding pages exist only until they have been closed once.
    if (engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount, 0) > 1) {
        // The scene is searched by name only when the reference was not set or its object is gone.
        engine::GameObject* onboarding =
            onBoardingScreen ? onBoardingScreen.get() : engine::GameObject::Find(kOnBoarding);
        if (onboarding)
            engine::Destroy(onboarding);
    }
}

// --- Stack operations -------------------------------------------------------------------------------

bool StackManager::IsOnStack(const engine::GameObject* obj) const {
    // A null argument is never on the stack. Entries whose object is gone read as null, so they
    // cannot match a live screen either.
    return obj && std::any_of(GameWindowStack.begin(), GameWindowStack.end(),
                              [obj](const engine::Ref<engine::GameObject>& s) { return s.get() == obj; });
}

void StackManager::PushScreen(engine::GameObject* obj) {
    // A screen already on the stack keeps its place and is not moved to the top: with [A, B],
    // pushing A leaves [A, B] but still announces A.
    if (!IsOnStack(obj))
        GameWindowStack.emplace_back(obj);
    // Raised also when the screen was on the stack already; the onboarding pages never announce themselves.
    if (obj && obj->name() != kOnBoarding)
        OnScreenStatusUpdatedEvent.Invoke(true, obj->name());
}

// The event raised here carries the name of the screen just removed, not of the new top. Callers
// that want the new top announced raise a second event themselves.
engine::GameObject* StackManager::PopScreeen() {
    if (GameWindowStack.empty())
        return nullptr;
    engine::GameObject* top = GameWindowStack.back().get();
    GameWindowStack.pop_back();
    // An entry whose object is already gone is still removed, but without an event, and the caller
    // gets null just as for an empty stack.
    if (top)
        OnScreenStatusUpdatedEvent.Invoke(true, top->name());
    return top;
}

// Null has two meanings here: an empty stack, or a top whose object no longer exists. Code that
// must tell them apart checks GameWindowStack.empty() as well.
engine::GameObject* StackManager::PeekScreen() const {
    return GameWindowStack.empty() ? nullptr : GameWindowStack.back().get();
}

std::string StackManager::GetPeekScreenName() const {
    engine::GameObject* top = PeekScreen();
    return top ? top->name() : std::string();
}

// Matches by object and not by name, so a screen made from a template has no record even if it
// shares a placed screen's name. The back protocol treats a screen without a record as an overlay.
std::optional<PrespawedScreen> StackManager::GetPrespawnedScreenData(const engine::GameObject* obj) const {
    if (!obj)
        return std::nullopt;
    for (const PrespawedScreen& record : prespawedScreens)
        if (record.screenObject.get() == obj)
            return record;
    return std::nullopt;
}

void StackManager::RaiseForTop(bool isStatus) {
    if (engine::GameObject* top = PeekScreen())
        OnScreenStatusUpdatedEvent.Invoke(isStatus, top->name());
}

// Listeners hear two events in order: the removed screen's name from PopScreeen, then the new
// top's name.
void StackManager::DestroyScreen() {
    if (engine::GameObject* removed = PopScreeen())
        engine::Destroy(removed);
    engine::GameObject* top = PeekScreen();
    // When the onboarding pages are uncovered, the flag is set before the event below, so
    // listeners already see it.
    if (top && top->name() == kOnBoarding)
        InputController::Instance()->IsIntialHelpEnable = true;
    if (top)
        OnScreenStatusUpdatedEvent.Invoke(true, top->name());
}

// Unlike DestroyScreen, this leaves the new top unannounced; the callers follow it with
// RaiseForTop and choose the status themselves.
void StackManager::PopAndDestroyTop() {
    if (engine::GameObject* removed = PopScreeen())
        engine::Destroy(removed);
}

engine::GameObject* StackManager::SpawnUIScreen(const std::string& screenName, bool /*doRequireLoading*/,
                                                bool setUIParent) {
    // Logged before opening, so the line names the screen that was on top until now.
    engine::Log::Info("StackManager", "top", GetPeekScreenName(), "opening", screenName);
    return SpawnUIScreen(screenName, false, 0.0f, setUIParent);
}

engine::GameObject* StackManager::SpawnUIScreen(const std::string& screenName, bool /*doRequireLoading*/,
                                                float /*loadTime*/, bool setUIParent) {
    // The placed onboarding pages are reused, drawn on top of everything.
    if (screenName == kOnBoarding && onBoardingScreen) {
        // This path returns before SpawingScreenData is reset, so that field keeps the record of
        // an earlier opening. PushScreen raises no event for these pages.
        engine::GameObject* onboarding = onBoardingScreen.get();
        onboarding->SetActive(true);
        onboarding->transform().SetAsLastSibling();
        if (auto* popup = onboarding->GetComponent<OnBoardingHelpPopup>())
            popup->SetEnabled(true);
        if (!IsOnStack(onboarding))
            PushScreen(onboarding);
        return onboarding;
    }

    // The loop runs to its end, so when two records share a name the last one wins. Records whose
    // object is gone are skipped.
    SpawingScreenData.reset();
    for (const PrespawedScreen& record : prespawedScreens)
        if (record.screenObject && record.screenName() == screenName)
            SpawingScreenData = record;
    if (SpawingScreenData && SpawingScreenData->screenObject) {
        engine::GameObject* placed = SpawingScreenData->screenObject.get();
        placed->SetActive(true);
        // The stack check matters when MainScreenEnable reopens the screen that is already on top:
        // PeekScreen would then return `placed` itself, and it would be hidden right after being
        // switched on. The peek must also come before the push, while the old top is still last.
        if (SpawingScreenData->isScreen && !IsOnStack(placed))
            if (engine::GameObject* below = PeekScreen())
                below->SetActive(false);
        // For a screen already on the stack this adds no second entry and only raises the event.
        PushScreen(placed);
        return placed;
    }

    // For example, "QuitConfirmPopup" becomes "Prefabs/UIScreens/QuitConfirmPopup".
    std::string path = kScreenTemplateFolder + screenName;
    if (!engine::TemplateRegistry::Has(path)) {
        engine::Log::Error("StackManager", "no placed screen and no template named", screenName);
        return nullptr;
    }
    // A missing canvas does not stop the opening: the parent stays null and the screen is made at
    // the root, with a warning.
    engine::Transform* parent = nullptr;
    if (setUIParent) {
        GameUIController* controller = GameUIController::Instance.get();
        if (controller && controller->UICanvas)
            parent = &controller->UICanvas->transform();
        else
            engine::Log::Warning("StackManager", "no UI canvas for", screenName, "- opened at the root");
    }
    engine::GameObject* made = engine::TemplateRegistry::Instantiate(path, parent);
    if (!made)
        return nullptr;
    // The object takes the requested name whatever its template called it, because the back
    // protocol and the events identify screens by name.
    made->SetName(screenName);
    made->transform().SetLocalScale(engine::Vector3::one());
    ExtentionMenthods::ResetRectTransform(made);
    made->SetActive(true);
    made->transform().SetAsLastSibling();
    ExtentionMenthods::OnWindowSpawned(made);
    // A screen made from a template is laid over the others: nothing below is hidden.
    PushScreen(made);
    return made;
}

void StackManager::MainScreenEnable() {
    if (GameWindowStack.empty())
        return;
    // The screen is hidden and not destroyed, so a placed one can be opened again later. It must
    // be hidden before the pop, while it is still the top.
    if (engine::GameObject* top = PeekScreen())
        top->SetActive(false);
    PopScreeen();
    if (GameWindowStack.empty())
        return;
    std::string below = GetPeekScreenName();
    if (below.empty())
        return;
    // A placed screen below is still on the stack, so this switches it on and announces it without
    // a new entry. With [MainScreen, X], X is hidden and popped, MainScreen is switched on again,
    // and the stack ends as [MainScreen].
    SpawnUIScreen(below, false, 0.0f, true);
    if (KeyboardNavigationController::isKeyBoardNavigation)
        if (MainScreenNavigation* navigation = MainScreenNavigation::Instance.get())
            navigation->MainMenuSelectFirstSelectable();
    if (below == "MainScreen")
        if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
            music->MainMenuBackgroundMusic();
}

// --- Back protocol ----------------------------------------------------------------------------------

bool StackManager::doAllowPerformBack(engine::GameObject* window) {
    if (!window)
        return true;
    // The name picks which component is asked, so both must fit: a screen with an unlisted name is
    // never asked and its default step runs.
    const std::string& name = window->name();
    if (name == "ZumpoWorkSheetModule")
        return Ask<ZumpoWorkSheetMode>(*window);
    if (name == "MainScreen")
        return Ask<MainScreen>(*window);
    if (name == "GamePlay")
        return Ask<GamePlayUI>(*window);
    if (name == "DownloadingLanguage")
        return Ask<DownloadingLanguage>(*window);
    if (name == "SelectPicturePopup")
        return Ask<SelectPicturePopup>(*window);
    if (name == "LevelComplete")
        return Ask<LevelComplete>(*window);
    if (name == "ConfirmationPopup")
        return Ask<ClaerGalleryConfirmationPopup>(*window);
    if (name == "PixelColor")
        return Ask<PixelManager>(*window);
    if (name == "ColorRainMode")
        return Ask<ShapeColorManager>(*window);
    return true;
}

void StackManager::OnBackButtonPressed(bool ignoreTouch) {
    if (!InputController::canInput() && !ignoreTouch)
        return;
    // Both fields are refreshed at each accepted press, before any branch can change the stack.
    currentScreen = PeekScreen();
    removingScreenData = GetPrespawnedScreenData(currentScreen.get());
    engine::GameObject* top = currentScreen.get();
    if (!top)
        return;
    // A copy, because doAllowPerformBack may run the screen's own closing code before the name is
    // compared again further down.
    const std::string name = top->name();

    // Tested before the names below, so a placed full screen always leaves by this path, whatever
    // it is called.
    if (removingScreenData && removingScreenData->isScreen) {
        if (!doAllowPerformBack(top))
            return;
        // The main menu is not left by the back step; the quit question is laid over it and the
        // menu stays on the stack.
        if (name == "MainScreen") {
            SpawnUIScreen("QuitConfirmPopup", false, true);
        } else {
            // Leave behind the rainbow: input stays closed across the change of screen.
            if (GameUIController* controller = GameUIController::Instance.get())
                controller->StartCoroutine(controller->RainBowAnimation(false));
            // Longer than the 1.2 s wait below, so by these figures input stays closed for 0.5 s
            // after the screens have changed.
            InputController::Instance()->DisableInputForDelay(1.7f);
            // Only the screen being left goes: a close sequence that took it off the stack meanwhile (a hosted
            // mode's close) must not cost the screen below it.
            engine::Ref<engine::GameObject> leaving = top;
            // The screen is captured as a reference and not as a pointer, since it may be
            // destroyed during the wait; the reference then tests false and nothing is popped.
            Invoke("MainScreenEnable", 1.2f, [this, leaving] {
                if (leaving && PeekScreen() == leaving.get())
                    MainScreenEnable();
                else
                    engine::Log::Info("StackManager", "the screen left behind the rainbow is already gone; top",
                                      GetPeekScreenName());
            });
        }
        // The delayed change has not happened yet, so this announces the screen being left, or the
        // quit popup when the main menu was on top.
        RaiseForTop(true);
        return;
    }

    if (name == "Setting_Panel") {
        if (KeyboardNavigationController::isKeyBoardNavigation)
            if (KeyboardNavigationController* keyboard = KeyboardNavigationController::Instance.get())
                keyboard->ResetHighlightImageProperties();
        // On an inner page the press goes to the panel and the stack stays as it is. The panel is
        // closed only from its Home page, or when no panel instance exists.
        Setting_Panel_New* panel = Setting_Panel_New::Instance.get();
        if (panel && panel->currentActiveScreen != Setting_Panel_New::ScreenList::Home) {
            panel->DeviceBackCall();
            return;
        }
        PopAndDestroyTop();
        RaiseForTop(true);
        return;
    }

    // Must stay ahead of the next test, which looks at the name alone and would take the older
    // room for the hub.
    if (name == "ZumpoRoomRewamp" && top->GetComponent<Zumpo_Room>()) {
        // The older room shares the hub's name; it closes itself by a back request.
        PopAndDestroyTop();
        RaiseForTop(false);
        return;
    }
    if (name == "ZumpoRoomRewamp") {
        // A dance of the friends room plays to its end; the back key waits for it too.
        if (FreindsRoomAnimations::FriendsIDleCoroutineRunning)
            return;
        ZumpoRoomAnimations* room = ZumpoRoomAnimations::Instance.get();
        if (!room)
            return;
        // Only the hub's own room is popped here; from the others the press is passed to the
        // room's close handler.
        if (ZumpoRoomAnimations::ZumpoState == PresentRoom::ZumpoRoom) {
            PopAndDestroyTop();
            RaiseForTop(false);
        } else {
            room->OnCloseButtonPressed(nullptr);
        }
        return;
    }

    // What remains are overlays: each may refuse the step, and otherwise it is destroyed, with
    // "PixelColor" waiting one second first.
    if (!doAllowPerformBack(top))
        return;
    if (name == "PixelColor")
        Invoke("DestroyScreen", 1.0f, [this] { DestroyScreen(); });
    else
        DestroyScreen();
}

// --- Shared services --------------------------------------------------------------------------------

engine::Routine StackManager::OnselectPicBack() {
    co_await engine::WaitForSeconds(1.0f);
    // Stops at the main menu, or when the top reads as null. With [MainScreen, GamePlay,
    // LevelComplete], LevelComplete is destroyed, GamePlay is hidden, and the loop ends with
    // MainScreen on top.
    while (engine::GameObject* top = PeekScreen()) {
        if (top->name() == "MainScreen")
            break;
        std::string name = top->name();
        PopScreeen();
        // These three popups are destroyed; other screens are only hidden and can be switched on
        // again.
        if (name == "SelectPicturePopup" || name == "LevelComplete" || name == "ConfirmationPopup")
            engine::Destroy(top);
        else
            top->SetActive(false);
    }
    // Only switched on: the pops above announced the removed screens, but no event is raised here
    // for the menu.
    if (engine::GameObject* top = PeekScreen())
        top->SetActive(true);
}

void StackManager::SetAlphaOfTheOtherScreen(float alpha) {
    for (const auto& entry : GameWindowStack) {
        engine::GameObject* screen = entry.get();
        if (!screen || screen->name() == "ArtGalleryPopup")
            continue;
        // Screens without a canvas group are passed over; for the gameplay screen that also leaves
        // its close control unchanged.
        auto* group = screen->GetComponent<engine::CanvasGroup>();
        if (!group)
            continue;
        group->SetAlpha(alpha);
        if (screen->name() == "GamePlay")
            if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
                if (engine::GameObject* close = gameplay->gameplayCloseTransform.get())
                    close->SetActive(alpha == 1);
    }
}

namespace {

// Both places are anchored positions. In the table below they share the same x for each button, so
// the slide is purely vertical.
struct CornerButton {
    engine::Ref<engine::GameObject> button;
    engine::Vector2 parked;
    engine::Vector2 shown;
};

// Built anew at each call, because one place depends on whether the more-apps button is active at
// that moment.
std::vector<CornerButton> CornerButtons(const MainScreen& menu) {
    bool moreApps = menu.MoreAppButton && menu.MoreAppButton->activeSelf();
    // With the more-apps button shown at x 104, this button moves out to 301 to make room; without
    // it, it sits at 80.
    float whyX = moreApps ? 301.0f : 80.0f;
    return {
        {menu.MoreAppButton, {104, -500}, {104, 30}},  {menu.WhyItsFreeBtn, {whyX, -500}, {whyX, 50}},
        {menu.btn_Language, {-325, -500}, {-325, 53}}, {menu.buttonSettings, {-55, -500}, {-55, 53}},
        {menu.btn_showCase, {-162, -500}, {-162, 53}}, {menu.ArtGalleryButton, {-150, 500}, {-150, -25}},
    };
}

// The places above are distances from the side edge each button hangs on in a left-to-right menu. A right-to-left
// menu hangs the buttons from the other edge, so the same distance is kept from that one.
engine::Vector2 FromItsEdge(const engine::RectTransform& r, engine::Vector2 place) {
    // An x of -325 stays for a button anchored at the right edge, but becomes 325 once it hangs on
    // the left. Anchors at the middle, 0.5, match neither test and leave the place as it is.
    const bool fromLeft = r.anchorMax().x<0.5f, fromRight = r.anchorMin().x> 0.5f;
    if ((fromLeft && place.x < 0) || (fromRight && place.x > 0))
        place.x = -place.x;
    return place;
}

}  // namespace

void StackManager::MainScreenButtonsAnimtionOnDisable() {
    MainScreen* menu = MainScreen::Instance.get();
    if (!menu)
        return;
    // Set at once, without a tween; buttons that are missing or have no rectangle are skipped.
    for (const CornerButton& corner : CornerButtons(*menu))
        if (engine::GameObject* b = corner.button.get(); b && b->rectTransform())
            b->rectTransform()->SetAnchoredPosition(FromItsEdge(*b->rectTransform(), corner.parked));
}

void StackManager::MainScreenButtonsAnimtionOnEnable() {
    MainScreen* menu = MainScreen::Instance.get();
    if (!menu)
        return;
    for (const CornerButton& corner : CornerButtons(*menu)) {
        engine::GameObject* b = corner.button.get();
        if (!b || !b->rectTransform())
            continue;
        // Held as a reference for the callback, since the button may be destroyed during the 0.4 s
        // slide.
        engine::Ref<engine::GameObject> button = b;
        // The slide starts from wherever the button is now, so it comes in from off screen only if
        // the buttons were parked first.
        engine::tween::AnchorPos(*b->rectTransform(), FromItsEdge(*b->rectTransform(), corner.shown), 0.4f)
            .SetEase(engine::Ease::Linear)
            .OnComplete([button] {
                if (GameUIController* controller = GameUIController::Instance.get())
                    controller->Object_Scale_Animation(button.get(), 0);
            });
    }
}

bool StackManager::isInternetAvailable() const {
    return engine::Reachability::IsReachable();
}

void StackManager::ShowReportTranslationToast(bool isNetworkError) {
    GameUIController* central = GameUIController::Instance.get();
    engine::GameObject* toast = central ? central->ReportTranslationToast.get() : nullptr;
    if (!toast) {
        engine::Log::Warning("StackManager", "no translation-report toast to show");
        return;
    }
    // The label is found by its child name; a toast without a "Text" child is still shown, with
    // its text unchanged.
    if (engine::Transform* label = toast->transform().Find("Text")) {
        auto* text = label->gameObject().GetComponent<engine::Text>();
        const std::string code = GameUIController::CurrentLanguageCode();
        LanguageText::ShowFromTable(text, isNetworkError ? "txt_ConnectionError" : "txt_PostSuccess", code);
        // For these three codes the font is changed after the text is set, and only if a locale
        // manager already exists.
        if (code == "NE" || code == "HI" || code == "MR")
            if (LocaleManager* locales = LocaleManager::Existing())
                locales->ChangeFontForText(text, false, false);
    }
    toast->transform().SetAsLastSibling();  // over the screen that asked for it
    toast->SetActive(true);
    Invoke("DisableReportTranslationToast", 0.85f, [this] { DisableReportTranslationToast(); });
}

void StackManager::DisableReportTranslationToast() {
    // The controller is looked up again, because this runs after a delay during which it may have
    // gone.
    GameUIController* central = GameUIController::Instance.get();
    if (engine::GameObject* toast = central ? central->ReportTranslationToast.get() : nullptr)
        toast->SetActive(false);
}

void StackManager::ReleaseAllMemeory() {
    // Objects are freed as they are destroyed; what stays behind is what the caches keep for assets nobody uses.
    std::string freed;
    // Each cache adds its name and count, so the whole release ends up in one log line.
    for (const auto& [cache, count] : engine::UnusedAssets::ReleaseAll())
        freed += " " + cache + " " + std::to_string(count);
    engine::Log::Info("StackManager", "released unused:" + freed);
}

void StackManager::OpenRateUS() {
    MultiUserController* profiles = MultiUserController::Instance.get();
    // Without a profile controller the flow counts as not allowed, so nothing is marked and no
    // page opens.
    if (!profiles || !profiles->IsRateUsFlowEnable())
        return;
    // Both marks are written before the store page opens, so they record that the player was sent
    // there, not that a rating was given.
    engine::PlayerPrefs::SetInt(game::prefs::kRateUsDone, 1);
    engine::PlayerPrefs::SetInt(game::prefs::kIsReviewFlowCompleted, 1);
    ShopController::OpenExternalURL(GameUIController::RateUsURL);
}

// The object made here is not pushed on the stack, so the back protocol does not see it and the
// caller must remove it.
engine::GameObject* StackManager::SpawnPrefabFromResources(const std::string& path, bool setUIParent,
                                                           engine::Transform* localTransform, bool SpawnIfDuplicate) {
    if (!SpawnIfDuplicate) {
        // For "Prefabs/ToastMessage" the search is for "ToastMessage"; a path without a slash is
        // searched whole. A null result can therefore mean a duplicate as well as a failed
        // creation.
        size_t slash = path.rfind('/');
        std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
        if (engine::GameObject::Find(last))
            return nullptr;
    }
    engine::GameObject* made = engine::TemplateRegistry::Instantiate(path, setUIParent ? localTransform : nullptr);
    if (!made)
        return nullptr;
    std::string name = made->name();
    constexpr std::string_view kClone = "(Clone)";
    // Strips the suffix, so "ToastMessage(Clone)" becomes "ToastMessage" and the duplicate search
    // above can find it next time. The length is tested first because the subtraction would wrap
    // round on a shorter name and compare would throw.
    if (name.size() >= kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0)
        made->SetName(name.substr(0, name.size() - kClone.size()));
    // Without `setUIParent` the object is left as its template made it: not rescaled, not switched
    // on and not moved to the front.
    if (setUIParent) {
        // Covers a template that did not put its object under the parent it was given.
        if (localTransform && made->transform().parent() != localTransform)
            made->transform().SetParent(localTransform, false);
        made->transform().SetLocalScale(engine::Vector3::one());
        ExtentionMenthods::ResetRectTransform(made);
        made->SetActive(true);
        made->transform().SetAsLastSibling();
    }
    return made;
}

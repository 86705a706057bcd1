/*
 * Builds the object trees of the main and the start-up scene in code. The main scene is one canvas
 * with the menu, gameplay and onboarding screens under it, followed by controller objects that
 * stay switched off. The controllers are wired to the screens while still off, then handed as an
 * ordered list to InitController. The start-up scene only needs the locale manager and a loading
 * screen.
 */
#include "game/core/MainScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/canvas/GamePlayUI.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/CommonAnimationController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ScreenSetup.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/KeyboardNavigationScene.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/startup/InitController.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainScreen.h"
#include "game/menu/OnBoardingHelpPopup.h"

namespace game {
namespace {

// Anchors at the parent's corners with a zero size delta make the screen exactly as large as its
// parent, and it follows when the parent is resized: under a 1600 by 900 parent it is 1600 by 900.
engine::GameObject& StretchedScreen(const std::string& name, engine::Transform& parent) {
    engine::GameObject& screen = engine::GameObject::CreateUI(name, &parent);
    screen.rectTransform()->SetAnchors({0, 0}, {1, 1});
    screen.rectTransform()->SetSizeDelta({0, 0});
    return screen;
}

// A controller object, switched off until its turn in the start-up order.
template <class T>
T& Controller(const std::string& name) {
    // The object is switched off before the component goes on, so the controller is never active
    // while the scene is still being wired.
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

void BuildMainScene() {
    engine::GameObject& canvas = engine::GameObject::CreateUI("UICanvas");
    canvas.AddComponent<engine::Canvas>();
    AddCanvasScaling(canvas);
    AddKeyboardNavigation(canvas);

    engine::GameObject& menu = StretchedScreen("MainScreen", canvas.transform());
    auto& mainScreen = menu.AddComponent<MainScreen>();
    mainScreen.mainmenuCanvasGroup = &menu.AddComponent<engine::CanvasGroup>();
    engine::GameObject& safeArea = StretchedScreen("SafeArea", menu.transform());
    // The safe area has its own group inside the menu's, so its content can be faded apart from
    // the whole menu.
    mainScreen.safeareaCanvasGroup = &safeArea.AddComponent<engine::CanvasGroup>();

    engine::GameObject& gameplay = StretchedScreen("GamePlay", canvas.transform());
    // Gameplay and onboarding are switched off before their components are added; the menu is the
    // one screen left on.
    gameplay.SetActive(false);
    gameplay.AddComponent<engine::CanvasGroup>();
    auto& gameplayScreen = gameplay.AddComponent<GamePlayUI>();
    engine::GameObject& gameplayClose = engine::GameObject::CreateUI("gameplayCloseTransform", &gameplay.transform());
    gameplayScreen.gameplayCloseTransform = &gameplayClose;

    engine::GameObject& onboarding = StretchedScreen("OnBoardingHelpPopup", canvas.transform());
    onboarding.SetActive(false);
    onboarding.AddComponent<OnBoardingHelpPopup>();
    AddScreenDetectors(canvas);

    // The start-up order: the central controller first; child profiles, audio and the music controller join
    // after it, in that order.
    auto& central = Controller<GameUIController>("GameUIController");
    central.UICanvas = &canvas;
    auto& profiles = Controller<MultiUserController>("MultiUserController");
    auto& input = Controller<InputController>("InputController");
    auto& stack = Controller<StackManager>("StackManager");
    // The stack gets the very objects built above, so they must exist before this line. Onboarding
    // is passed separately, not in this list.
    stack.prespawedScreens = {{&menu, true}, {&gameplay, true}};
    stack.onBoardingScreen = &onboarding;
    auto& animation = Controller<CommonAnimationController>("CommonAnimationController");

    // The direction switch of the right-to-left layout components of this scene.
    engine::GameObject::Create("ArabicLanguageController").AddComponent<ArabicLanguageController>();

    engine::GameObject& sequencer = engine::GameObject::Create("InitController");
    auto& init = sequencer.AddComponent<InitController>();
    // The list runs in start-up order, so a new controller made with Controller() needs a place
    // here too, after those it depends on.
    init.AllController = {&central.gameObject(), &profiles.gameObject(), &input.gameObject(), &stack.gameObject(),
                          &animation.gameObject()};
}

void BuildStartupScene() {
    // The languages are loaded first: the locale manager lives for the whole run.
    LocaleManager::Instance();
    // Created after the locale manager, so the loading screen can already rely on it.
    engine::GameObject& root = engine::GameObject::Create("LoadingScreen");
    root.AddComponent<LoadingScreen>();
}

}  // namespace game

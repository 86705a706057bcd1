// The screen stack: opens screens by name (a screen placed in the scene or one made from the templates under
// "Prefabs/UIScreens/"), tells everyone when the top changes, and runs the back protocol shared by the device back
// key and every close button. A few services many screens share live here too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/screens/PrespawedScreen.h"

class StackManager : public engine::Component {
  public:
    static inline engine::Ref<StackManager> Instance;
    // The screen-changed event: (isStatus, screen name).
    static inline engine::Event<bool, std::string> OnScreenStatusUpdatedEvent;

    static constexpr const char* kScreenTemplateFolder = "Prefabs/UIScreens/";

    std::vector<engine::Ref<engine::GameObject>> GameWindowStack;  // the open screens, top last
    std::vector<PrespawedScreen> prespawedScreens;                 // the screens placed in the scene
    engine::Ref<engine::GameObject> CharacterIntro;                // switched on when the stack is enabled
    engine::Ref<engine::GameObject> onBoardingScreen;              // the placed "OnBoardingHelpPopup"

    // Working fields of the last open and of the back protocol.
    std::optional<PrespawedScreen> SpawingScreenData;
    engine::Ref<engine::GameObject> currentScreen;
    std::optional<PrespawedScreen> removingScreenData;

    // --- Stack operations ------------------------------------------------------------------------
    // Opens a screen by name; the loading flag and time have no effect. None when the name has neither a
    // placed screen nor a template.
    engine::GameObject* SpawnUIScreen(const std::string& screenName, bool doRequireLoading, bool setUIParent);
    engine::GameObject* SpawnUIScreen(const std::string& screenName, bool doRequireLoading, float loadTime,
                                      bool setUIParent);
    void PushScreen(engine::GameObject* obj);
    // Removes the top and returns it; the caller destroys or hides it. None when the stack is empty.
    engine::GameObject* PopScreeen();
    engine::GameObject* PeekScreen() const;
    // The top's name; empty when the stack is empty or its top no longer exists.
    std::string GetPeekScreenName() const;
    std::optional<PrespawedScreen> GetPrespawnedScreenData(const engine::GameObject* obj) const;
    // Pops and destroys the top and announces the new top.
    void DestroyScreen();
    // The second half of leaving a full screen: hides and pops it, and opens the screen below again by name.
    void MainScreenEnable();
    // The back protocol; without `ignoreTouch` it does nothing while the input gate is closed.
    void OnBackButtonPressed(bool ignoreTouch);
    // Asks the screen whether the default back step may run; false when the screen has taken over.
    bool doAllowPerformBack(engine::GameObject* window);

    // --- Shared services -------------------------------------------------------------------------
    // Unwinds the stack to the main menu after 1 s of game time.
    engine::Routine OnselectPicBack();
    // Sets the canvas-group opacity of every screen on the stack but the art gallery; the gameplay screen's close
    // control shows only at full opacity.
    void SetAlphaOfTheOtherScreen(float alpha);
    // Parks the main menu's six corner buttons off screen, and slides them back in over 0.4 s.
    void MainScreenButtonsAnimtionOnDisable();
    void MainScreenButtonsAnimtionOnEnable();
    // True when the device reaches a network by carrier data or locally; no server is contacted.
    bool isInternetAvailable() const;
    // Shows the central controller's translation-report toast with "txt_ConnectionError" (true) or
    // "txt_PostSuccess" (false) and hides it again 0.85 s later.
    void ShowReportTranslationToast(bool isNetworkError);
    void DisableReportTranslationToast();
    // Frees what the caches keep for assets nothing uses any more (pooled render targets, decoded sounds, ...).
    void ReleaseAllMemeory();
    // When the rating flow is allowed: marks the rating and review as done and opens the store's page of the app.
    void OpenRateUS();
    // Creates the template at `path` (any template path). Unless `SpawnIfDuplicate`, none when an active object
    // bears the path's last segment. With `setUIParent` it goes under `localTransform`, reset to fill it, on top.
    engine::GameObject* SpawnPrefabFromResources(const std::string& path, bool setUIParent,
                                                 engine::Transform* localTransform, bool SpawnIfDuplicate);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    bool IsOnStack(const engine::GameObject* obj) const;
    void RaiseForTop(bool isStatus);
    void PopAndDestroyTop();

    engine::Subscription backKey_;
};

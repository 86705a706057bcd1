// The gameplay screen "GamePlay" of the painting modes: its answer to the back key (a first press only warns with
// the exit toast) and the controls other screens reach.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class GamePlayUI : public engine::Component {
  public:
    static inline engine::Ref<GamePlayUI> Instance;

    engine::Ref<engine::GameObject> gameplayCloseTransform;  // the close control, hidden while screens are dimmed
    engine::Ref<engine::GameObject> LionCanvas;              // the mascot's layer
    engine::Ref<engine::GameObject> ExitToast;               // "press back again to leave"
    engine::Ref<engine::GameObject> currentGameMode;         // the tool panel of the mode being played
    bool isReportGenerate = false;

    // --- Board slides and the reward cycle (see GamePlayUIRewards.cpp) ---
    static inline engine::Event<> OnNextClickedEvent;  // Next pressed
    static inline engine::Event<> onMusicChangeEvent;  // halfway through a board slide
    static inline engine::Event<> OnGameStartEvent;    // a slide to a good-job screen or a new picture ended
    engine::Ref<engine::GameObject> ArtGalleryButton;  // the board of the current background
    engine::Ref<engine::GameObject> NextButton;
    float XpositionMove = 1136;
    bool IsSelectPictureCalled = false;
    bool IslevelCompletedCalled = false;
    bool IsMoveCurrentBgCalled = false;
    // Slides the reward screen `NextScreen` in over the outgoing board (the level-complete screen or a panel).
    void MoveCurrentMode(const std::string& NextScreen);
    void MoveColorPagesMode(const std::string& NextScreen);
    // One off "GamePlayCount" while a collectable reward is shown (`decrement`), one back when it is taken.
    void UpdateSpecialScreenCount(bool decrement);
    // Shows the Next button (slides it up, then pulses it).
    void OnNextButtonEnable();
    void StartGamePlay();
    void onMusicChangeCalled();

    // The back veto: false after showing the exit toast; true (the stack may leave the screen) on a second press
    // within 2 s or when the back came from the close slider.
    bool OnBackButton();
    // Shows the toast and hides it again after 2 s.
    void ShowExitToast();
    void HideExitToast();
    bool isExitToastShown() const { return exitToastShown_; }

    // Opens the current mode's tool panel and lets the painting canvas load the selected picture (timed; start it
    // on this component).
    engine::Routine StartGameMode();

    // Shows the gameplay buttons of a new picture, the eraser too unless told not to (the buttons come with the
    // screen's panels).
    void EnableGameplayButtons(bool doShowEraserButton);
    // Takes the mascot's lion canvas away (when it is shown); `IsLionNo`: after a "no"; `IsDisabled`: at once.
    void DisableLionCanvas(bool IsFromLevelComplete, bool IsDisabled, bool IsLionNo);
    // Hides both rabbit canvases with `IsFalseBoth`, else the board rabbit (`IsBordTikko`) or the plain one.
    void DisableTikkoCanvas(bool IsBordTikko, bool IsFalseBoth);

    void Awake() override;

  private:
    bool exitToastShown_ = false;
};

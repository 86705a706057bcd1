// The gameplay screen "GamePlay" on which every painting mode is played: the mode start (the mode's tool panel,
// or the picture chooser after a picture), the Next sequence that saves the picture and leads on, the back key's
// exit toast, the mascot's and rabbit's layers, the Next, eraser and undo buttons, and the three events the tool
// panel, the level-complete screen and the reward screens follow.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/UIPlacement.h"

class CanvasController;

class GamePlayUI : public engine::Component {
  public:
    static inline engine::Ref<GamePlayUI> Instance;
    static inline engine::Event<> OnNextClickedEvent;  // Next was pressed
    static inline engine::Event<> onMusicChangeEvent;  // halfway through a board slide
    static inline engine::Event<> OnGameStartEvent;    // a board slide to a good-job screen or a new picture ended

    engine::Ref<engine::GameObject> Gameplay_Background;     // the board under the paint (on its own canvas)
    engine::Ref<engine::GameObject> BoardCanvas;             // that canvas, shown with the screen
    engine::Ref<engine::GameObject> LionCanvas;              // the mascot's layer
    engine::Ref<engine::GameObject> ExitToast;               // "press back again to leave"
    engine::Ref<engine::GameObject> TikkoCanvas;             // the rabbit beside the mascot
    engine::Ref<engine::GameObject> Board_tikkocanvas;       // the rabbit on the board
    engine::Ref<engine::GameObject> gameplayCloseTransform;  // the close panel; has a child "Slider"
    engine::Ref<engine::GameObject> nextButtonTransform;     // Next; its first child is the image that pulses
    engine::Ref<engine::GameObject> Eraserbutton, Undobutton;
    float XpositionMove = 1136;                       // the distance of a board slide
    engine::Ref<engine::GameObject> currentGameMode;  // the mode's panel (or the reward screen that replaced it)
    bool IsSelectPictureCalled = false;               // the chooser was opened from here for this start
    bool IslevelCompletedCalled = false;              // a finished picture's level-complete screen is up
    bool IsMoveCurrentBgCalled = false;               // a board slide to a reward screen has started
    engine::Ref<engine::GameObject> ArtGalleryButton;
    bool IsNextClicked = false;               // Next pressed in a mode whose picture is tested; the save clears it
    engine::Ref<engine::GameObject> Pinselo;  // the canvas root when this screen made it (water reveal)
    engine::Ref<CanvasController> Canvas;     // the canvas this screen loads in water reveal
    float ZumpoMovePos = -60;                 // the mascot layer's resting x
    bool IsSelectPictureScreenSpawn = false;  // this start opens the chooser instead of a panel
    bool isReportGenerate = false;

    // --- mode start --------------------------------------------------------------------------------------------
    // The mode start (timed; start it on this component): the chooser after a picture, else the mode's panel.
    engine::Routine StartGameMode();
    engine::Routine SpawnSelectPictureScreen();
    // Water reveal: this screen makes and loads the canvas itself.
    engine::Routine setPinselo();
    // The template of a mode's panel; empty for the modes that bring their own screen or none.
    static std::string PanelTemplateFor(const std::string& mode);
    // The screen of `mode` stands mirrored now: a right-to-left language is in force and the mode's tool panel
    // mirrors with the close controls and the picture's place.
    static bool MirroredFor(const std::string& mode);
    // Flips `object` horizontally while `mirrored` (everything under it stands mirrored about its centre line,
    // its movements included), and unflips it otherwise.
    static void FaceReadingDirection(engine::Transform& object, bool mirrored);
    // The screen stands mirrored at present (its mode started so); the picture's place and its board follow.
    bool StandsMirrored() const { return transform().localScale().x < 0; }
    // The same of the gameplay screen in the scene (false when there is none).
    static bool ScreenMirrored();
    // Where the art-gallery board peeks out of the picture's background: behind the slide-to-leave track.
    static engine::Placement GalleryBoardPlace(bool mirrored);

    // --- Next ----------------------------------------------------------------------------------------------------
    void OnNextButtonPressed(engine::GameObject* pressed);
    void OnNextButton();
    engine::Routine CloseCamera();
    engine::Routine OnChangeAndMoveBackground();

    // --- back key and exit toast ---------------------------------------------------------------------------------
    // False after showing the exit toast; true (the stack may leave) on a second press within 2 s or when the
    // back came from the close slider.
    bool OnBackButton();
    void ShowExitToast();
    void HideExitToast();
    bool isExitToastShown() const { return exitToastShown_; }
    void SetParentOfPinselo();

    // --- the close panel and the buttons -------------------------------------------------------------------------
    void EnableCloseButton();
    void DisableCloseButton();
    void DisableCloseSlider();
    // Shows Next, and the eraser and undo unless told not to or the mode has none.
    void EnableGameplayButtons(bool doShowEraserButton);
    void DisableGameplayButtons();
    void OnNextButtonEnable();
    // Slides the reward screen `NextScreen` in over the outgoing board (the level-complete screen or a panel)
    // (GamePlayUIRewards.cpp).
    void MoveCurrentMode(const std::string& NextScreen);
    void MoveColorPagesMode(const std::string& NextScreen);
    void AnimateGameplayNext();

    // --- mascot and rabbit layers --------------------------------------------------------------------------------
    void EnableLionCanvas(bool directEnabled, bool IsEnabled, bool IsNoAnim);
    // Takes the mascot away (when shown): `IsLionNo` after a "no"; `IsDisabled` at once.
    void DisableLionCanvas(bool IsFromLevelComplete, bool IsDisabled, bool IsLionNo);
    void DisableLionCanvasOnly();
    void SetLionCanvasPos();
    void EnableTikkoCanvas(bool IsBordTikko);
    // Hides both rabbit layers with `IsFalseBoth`, else the board rabbit (`IsBordTikko`) or the plain one.
    void DisableTikkoCanvas(bool IsBordTikko, bool IsFalseBoth);

    // --- the reward cycle ----------------------------------------------------------------------------------------
    // "GamePlayCount" one down while a reward screen holds its reward (`IsTrue`), one up again otherwise.
    static void UpdateSpecialScreenCount(bool IsTrue);
    void StartGamePlay();
    void onMusicChangeCalled();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ResetScreen();
    static void PulseNext(engine::GameObject& image);

    bool exitToastShown_ = false;
};

// Pixel art by numbers, the screen "PixelColor": chooses a picture, builds its coloured preview board, the numbered
// answer board and the swatch row, and runs the play on them (selecting a colour, filling by press and drag, the
// number and hint buttons, the hand demonstration, the completion replay and the next picture) and its answer to
// the back protocol. The boards are built in pixel/PixelManagerBoards.cpp, the play in pixel/PixelManagerPlay.cpp,
// the hand in pixel/PixelManagerHand.cpp and the completion in pixel/PixelManagerCompletion.cpp.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "game/modes/pixel/PixelPicture.h"

class cellInfo;
class ColorSwatch;
namespace game {
class PixelHand;
}  // namespace game

namespace game {
// A float colour as a map key, in the order colours were added (the swatch row follows it).
struct PixelColourEntry {
    engine::Color colour;
    int id = 0;
};
}  // namespace game

class PixelManager : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
  public:
    static constexpr const char* kScreenName = "PixelColor";
    static inline engine::Ref<PixelManager> instance;

    // Raised for the board's cells and swatches.
    static inline engine::Event<engine::Color> OnColorSelection;
    static inline engine::Event<> OnNumberPressedEvent;
    static inline engine::Event<> OnOutlineHideEvent;
    static inline engine::Event<> OnHintEvent;

    // --- Template data ------------------------------------------------------------------------------------------
    game::PixelPictureList _lstQuestionsTextures;
    std::string _preferredImages = "72,73,74,75,76,77,78,79,80,81";
    engine::Ref<engine::GameObject> _pixelQuestionBoard, _pixelAnswerBoard;  // grids of cells
    engine::Ref<engine::GameObject> _colorSwatchContainer;                   // the horizontal swatch row
    engine::Ref<engine::GameObject> _safeArea;                               // holds "LeftPanel" and "RightPanel"
    engine::Ref<engine::GameObject> _numberButton, _hintButton, nextButtonTransform;
    engine::Ref<engine::GameObject> _handHelp;  // with the child "hand_click"
    engine::Ref<engine::GameObject> _completeConfetti;
    engine::Ref<engine::AudioSource> _audioSource;
    std::shared_ptr<const engine::AudioClip> _tapSound, _completeSound;
    std::vector<std::shared_ptr<const engine::AudioClip>> _motivationSounds;
    bool isCalledFromResolution = false;
    // How often each clip (by name) has played on this screen: what the child heard.
    std::map<std::string, int> soundsPlayed;

    // --- The current picture ------------------------------------------------------------------------------------
    std::shared_ptr<const game::PixelPicture> QuestionTexture;
    std::vector<engine::Ref<cellInfo>> _cellInformation;  // numbered answer cells, then numbered preview cells
    std::vector<engine::Color32> _cellColors, _cellColorsForQuestion;
    std::vector<game::PixelColourEntry> Colors;   // colour to colour number, in insertion order
    int ID = 1;                                   // the next colour number
    std::map<int, std::vector<int>> PixelGroups;  // colour number to one entry per numbered cell
    std::map<int, int> FilledColorsCount;
    std::vector<engine::Ref<cellInfo>> _fillSequencePixels;
    std::vector<engine::Ref<ColorSwatch>> _colorSwatches;
    engine::Color selectedColor;
    bool isGameCompleted = false, isNumberActive = true, isSwatchUpdates = false;
    std::string _lastDragged;

    // --- Hand demonstration ---------------------------------------------------------------------------------------
    std::vector<engine::Ref<cellInfo>> _objectsForHint;
    int _animationObjectIndex = 0;
    engine::Vector3 positionOfFirstObject;

    // --- Picture choice and boards (pixel/PixelManagerBoards.cpp) ------------------------------------------------
    // Resets the flags, chooses the picture and builds the boards 0.1 s later.
    void StartGame();
    // Chooses the next picture and records it as shown; none (logged) when no picture can be played.
    std::shared_ptr<const game::PixelPicture> ChoosePicture();
    void calculateSpaceAvailable();
    void CalculateSpaceAvailableForQuestion();
    void FillSelectionPanel();
    void AdjustHorizontalSpacing(int childCount);
    void SetLightColorToText(engine::Color colour, engine::GameObject* go);
    void SetUI();
    void ResolutioNChange(engine::Vector2 size);
    // The colour number of a colour; 0 when the picture has no such colour.
    int ColourNumber(engine::Color colour) const;
    engine::GameObject* LeftPanel() const;
    engine::GameObject* RightPanel() const;

    // --- Play (pixel/PixelManagerPlay.cpp) ---------------------------------------------------------------------
    void OnColorClick(engine::GameObject* swatch, engine::Color32 colour, const std::string& swatchName);
    void OnNumberButtonPressed(engine::GameObject* btn);
    void OnHintButtonPressed(engine::GameObject* btn);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    // In keyboard mode: the focus goes to the first cell of the selected colour still to fill.
    void FocusNextCell();
    // A cell pressed from the keyboard (Enter on the focused cell): filled as a press would fill it.
    void OnCellKeyPressed(cellInfo& cell);
    void RemoveColorSwatch(engine::Color32 colour, cellInfo* pixel);
    void ResetColors();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);
    // The first answer cell named `name`; none for another name.
    cellInfo* AnswerCell(const std::string& name) const;

    // --- Hand demonstration (pixel/PixelManagerHand.cpp) ----------------------------------------------------------
    void CheckForHandHelp();
    void MakeHintIdleAndPlayMoveAnimation();
    void SetHelpPosition();
    void TakePixelsForHintAnimation(engine::Color colour);
    void ResetHintObjects();
    game::PixelHand* Hand() const;

    // --- Completion and next picture (pixel/PixelManagerCompletion.cpp) ---------------------------------------
    void OnComplete();
    engine::Routine AnimateCompletePixelBoard(std::vector<engine::Ref<cellInfo>> cells);
    void OnNextButtonEnable();
    void OnNextButtonClick(engine::GameObject* nextButton);
    void ResetGameData();
    // Leaves the screen as the close slider does (used when no picture can be played).
    void CloseFromSlider();

    // Marks pixel art in the central controller and answers with its two-press rule.
    bool OnBackButton();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void BuildBoard(engine::GameObject& board, bool isQuestion);
    void FitGrid(engine::GameObject& board) const;
    // The lines between the cells of both boards (gone on the finished picture).
    void ShowGridLines(bool shown);
    void FillCell(cellInfo* cell);
    // The id of the next button's endless pulse, so it ends with the button's press or the screen.
    std::string NextPulseId() const;

    engine::Subscription resolution_;
    bool nextShown_ = false;  // the next button takes one press per showing
    bool started_ = false;
    bool gridLinesShown_ = true;
    static constexpr float kGridLine = 1.2f;  // canvas units between two cells
    engine::Vector2 lastSize_;
};

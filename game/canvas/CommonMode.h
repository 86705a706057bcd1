// The tool panel of the painting modes: the tools and their rows of colours, patterns and stickers, the brush and
// sticker sizes, the eraser, and the link from the child's choices to the one painting canvas, whose drawing
// configuration (brush, paint colour and texture, scale, tool and mode) the panel writes. One class serves the
// tap, brush and blank-sheet template and the glow template; the mode flags tell them apart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/canvas/brush/Brush.h"

class CanvasController;
class ChangeColorOnClick;

class CommonMode : public engine::Component {
  public:
    using BrushPtr = std::shared_ptr<Pinselo::Tools::Brush>;

    // The panel created last; none once it is destroyed.
    static inline engine::Ref<CommonMode> Instance;

    // --- brushes (set by the template) ---------------------------------------------------------------------
    BrushPtr brush, EraserBrush, BrushWithoutRegion, StampBrush, BucketBrush, InkBrush;

    // --- objects of the template ---------------------------------------------------------------------------
    engine::Ref<engine::GameObject> Content;             // the sliding body: one container per tool
    engine::Ref<engine::GameObject> ParticleModeSelect;  // template of the sparkle on the chosen tool
    engine::Ref<engine::GameObject> Stickerparticle;     // template of the shine on the chosen sticker
    engine::Ref<engine::GameObject> GlowmodeParticle;    // template of the glow touch particle
    engine::Ref<engine::GameObject> EraserParticle;      // template of the shine on the eraser button
    engine::Ref<engine::GameObject> BrushSizeContent, BrushSizePoint, StickerSizeContent, StickerSizePoint;
    engine::Ref<engine::GameObject> PreviousButton;  // last pressed colour or sticker button
    engine::Ref<engine::GameObject> Top_ColorBox;    // the column of tool buttons
    engine::Ref<engine::GameObject> Arrow;           // points at the chosen tool's row (the glow colour in glow)
    // What keeps its own look when the screen stands mirrored: the stickers, the pens' numbers.
    std::vector<engine::Ref<engine::GameObject>> UprightWhenMirrored;
    engine::Ref<engine::GameObject> Selected_Bg;   // highlight behind the chosen tool
    engine::Ref<engine::GameObject> Eraserbutton;  // the close panel's eraser button, set by whoever builds it

    std::shared_ptr<engine::Material> Mat;   // the glow material whose main texture a glow colour replaces
    std::shared_ptr<engine::Texture> Green;  // its texture, restored on leaving the glow mode
    std::shared_ptr<const engine::AudioClip> ButtonTapSound;
    engine::Ref<CanvasController> Canvas;
    engine::Ref<engine::GameObject> CurrentSelectedMode;  // row of the current tool, named by the tool
    engine::Ref<engine::GameObject> StickerModeObj;       // the sticker row
    engine::Ref<engine::GameObject> ColorBox_BtnCrayon, ColorBox_BtnGlitter, ColorBox_BtnWater, ColorBox_BtnSticker,
        ColorBox_BtnPattern;
    std::vector<engine::Ref<engine::GameObject>> MyObj;  // buttons of the row the crayon animation moves
    engine::Ref<engine::GameObject> Sticker_Particle;    // the one shine of the sticker row
    engine::Ref<engine::GameObject> Pinselo;             // root of the canvas made from its template
    engine::Ref<engine::GameObject> ModePreviousButton;  // the tool pressed last
    engine::Ref<engine::GameObject> PreviousMode;        // the row being left
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<ChangeColorOnClick> changeColorOnClick;  // holder of the last pressed button that had one

    float defaultSize = 50;
    float defaultStickerSize = 65;
    float EraserSize = 50;
    int PressedIndex = 0, PreIndex = 6, LastIndex = 9;

    bool IsTapToFillMode = false, IsGlowMode = false, IsFillColorMode = false, Is123Mode = false,
         IsBlankSheetMode = false;
    bool IshelpPendig = false, IsAnyconditionCalled = false, isallowclick = false, IsModeHelpDone = false;
    bool eraserButtonActive = false;  // the eraser is the chosen tool; the canvas reads it when it saves

    bool IsEraserButtonActive() const { return eraserButtonActive; }

    // --- handlers bound to the template's buttons ------------------------------------------------------------
    void OnModeButtonClicked(engine::GameObject* PressedButton);
    void OnButtonClicked(engine::GameObject* PressedButton);
    void OnBrushSizeButtonUpdateClicked(engine::GameObject* PressedButton);
    void OnStickerSizeButtonUpdateClicked(engine::GameObject* PressedButton);
    void OnClearCanvasButtonPressed();
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip);

    // --- called by the gameplay screen and the canvas --------------------------------------------------------
    void OnEraserButtonPressed(bool doChangeScale, float value);
    void OnUndoButtonPressed();
    void OnNextButtonClicked();

    // --- colours and patterns ------------------------------------------------------------------------------
    // The paint texture of a pattern or textured colour of the current row; white paint, and no texture (logged)
    // when the resource is missing.
    void LoadPatternFromResources(const std::string& PatternName);
    void SetParticleColor(float ColorValue);
    void SetParticleDefaultColor();
    void SetPatternDefaultColor(int index);
    engine::Routine MoveColorPanelAnimation(engine::Ref<engine::GameObject> PressButton);

    // --- sizes and eraser ----------------------------------------------------------------------------------
    engine::Routine EnableBrushSizeContent(engine::Ref<engine::GameObject> PressdButton, std::string ModeName,
                                           bool IsFromButton);
    engine::Routine DisableBrushSizeContent(bool IsStickerDisabled, bool IsBrushDisabled);
    void resetBrushSize();
    void ChangeParticleSize(float defaultValue);
    void DisableSelectedColorPen();
    void DisableEraserParticle();

    // --- stickers ------------------------------------------------------------------------------------------
    void SetDefaultStickerParticle();

    // --- the canvas and the panel's life -------------------------------------------------------------------
    engine::Routine EnablePinselo(float Delay);
    void SetDefaultAnimation();
    engine::Routine ModePanelButtonAnimtion();
    engine::Routine StartSequence();

    // --- number pens (CommonModeNumbers.cpp) ---------------------------------------------------------------
    engine::Ref<engine::GameObject> ContentObj;                       // the pen column
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;             // its grid
    std::shared_ptr<const engine::AnimatorController> ColorByNumber;  // a pen's attention animation
    bool IsDestroy = false;
    // Builds the column from the canvas's number records (timed; the number mode only).
    engine::Routine SetSketpenData();
    // The canvas reports a wrong pen on an untouched area of number `DisplayNumber`.
    void DisplayNumberAnimation(int DisplayNumber);
    // Every area of number `i` is filled: the pen slides out and the column closes the gap.
    void RemovedSketchPen(int i);
    // The first pen whose label shows `i`; none when no pen does.
    engine::GameObject* GetPressedObj(int i) const;
    void ShowClickedNumnberAnimation();
    void CallDistroyAnimation();
    engine::Routine ReArrangeObj(engine::Ref<engine::GameObject> pen);

    // --- first-use help (CommonModeHelp.cpp) ---------------------------------------------------------------
    engine::Ref<engine::Animator> anim;  // the help hand's animator; none while no hand is held
    // Decides and starts the mode's colour hint; without a hand the hint is skipped and the gate opened.
    void SpwanHelpContent();
    // The colour press that answers the hint: records it, and the hand demonstrates on the picture.
    void CheckForHelp(engine::GameObject* PressedButton);
    void SetAnimationTrigger(engine::Animator& hand);
    // Before the colour hint: the row shows the colour the hint asks for and holds still.
    void SetColorPanelForHelp();
    void SetDefaultColorForHelp(engine::GameObject* PressedButton);
    // After the colour hint: the tool buttons come back and the gate opens (the tool and size hints need a hand).
    void EnableModeContent();
    // The tool hint: the hand walks down the tool column until a tool is pressed.
    engine::Routine ShowModeHelp();
    // The size hints: the hand walks the brush (or sticker) sizes while the blob on the picture grows to each;
    // `IsTrue` skips the first wait. They go round until a size is pressed.
    engine::Routine ShowObjectSizeHelp(bool IsTrue);
    engine::Routine ShowStickerSizeHelp(bool IsTrue);
    // Blob scale and sparkle size of the brush-size stop `i` (0..4; others change nothing).
    void SetScale(engine::GameObject& blob, int i);
    engine::Ref<engine::GameObject> BrushObj;     // the blob ("MaskObj" of the demonstration object)
    engine::Ref<engine::ParticleSystem> Help_ps;  // its sparkle
    engine::RoutineId ShowObjectSizeHelp_1 = 0;   // the running brush-size hint, 0 when none
    engine::RoutineId ShowStickerSizeHelp_1 = 0;  // the running sticker-size hint, 0 when none

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    std::string ModeName() const;
    // A tool pressed while the tool hint shows answers it; the tap mode's chain ends there.
    void AnswerToolHint(engine::GameObject& pressed);
    // A size pressed while a size hint shows answers it: the gate opens, the blob and the hand go.
    void AnswerSizeHint(bool stickers);
    // The demonstration object of the size hints, made beside the canvas when missing; none without a canvas.
    engine::GameObject* SizeHelpObject(bool stickers);
    void DestroySizeHelpObject();
    // Shows the hand (under the tool column) for a size hint and closes the gate.
    void ShowHandForSizes();
    // The size buttons a size hint walks, in order.
    std::vector<engine::GameObject*> SizeStops(bool stickers) const;
    const char* HelpColourName() const;  // the colour row's hint colour of this mode, or nullptr
    void SetRowScrolling(bool on);
    bool AllowOutsideLines() const;
    bool GateOpen() const;
    void CloseGate(float seconds) const;
    void ClickSound(bool swap) const;
    // The row named like `tool` inside the tool's container under Content, directly or in its scrolling holder.
    engine::GameObject* FindRow(const std::string& tool) const;
    engine::GameObject* ToolButton(const std::string& tool) const;
    engine::GameObject* RowButton(int index) const;
    std::string CurrentRowName() const;
    // Where the canvas keeps touch particles: the canvas object's parent.
    engine::Transform* ParticleHome() const;
    engine::GameObject* FindParticleCopy(const engine::GameObject& particleTemplate) const;
    engine::GameObject& MakeParticleCopy(const engine::GameObject& particleTemplate);
    void SetBrush(const BrushPtr& chosen);
    // Gives every brush a colour or tool press may choose the base size (s, s), so that the first dab of the
    // next stroke has the chosen size whichever of them paints it.
    void SizePaintBrushes(float s);
    void SetPaint(engine::Color colour, std::shared_ptr<engine::Texture> texture);
    void RecomputeInput(bool stickers);
    // The brush and paint of the current row's default again (what an undo while erasing brings back).
    void RestoreRowBrushAndPaint();
    void StickerPress(engine::GameObject& pressed);
    void PlaceMarker(engine::GameObject& marker, engine::GameObject& onButton, engine::Vector2 extra);
    std::shared_ptr<engine::Texture> StickerTexture(engine::GameObject& sticker) const;
    void StartPulse(engine::GameObject& image);
    void StopPulse(engine::GameObject& image);
    void UndoCanvasStroke();
    // The number branch of a pen press, after the common steps.
    void NumberPenPressed(engine::GameObject& pen);

    engine::Ref<engine::GameObject> lastPaintButton_;  // what a restore after the eraser paints with
};

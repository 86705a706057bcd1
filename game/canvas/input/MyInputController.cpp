/*
 * Carries a pointer's press, moves and release through BeginLine, ContinueLine and EndLine, which
 * find their stroke in the canvas's painter by line id. A press that BeginLine refuses leaves no
 * new stroke behind. Before painting, BeginLine may set two things aside: a copy of the paint,
 * which EndLine puts back on a discard, and an undo command holding the before-state. When the
 * last running line ends, that command moves from snapCommand to pendingSnapshot_ and is completed
 * a frame later, or sooner if a new stroke needs its own before-state. Tap fills and number taps
 * first look up the touched region by its colour in the region texture.
 */
#include "game/canvas/input/MyInputController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/pool/EffectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/CommonMode.h"
#include "game/canvas/GamePlayUI.h"
#include "game/canvas/brush/Brush.h"
#include "game/canvas/brush/BrushPainter.h"
#include "game/canvas/mascot/LionSpineAnimationController.h"
#include "game/canvas/pinselo/BackLayerController.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/utils/TextureUtil.h"
#include "game/core/audio/BackgroundMusicController.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/effects/ParticleSpawner.h"
#include "game/core/input/InputController.h"

using Config = Pinselo::Tools::LineConfig;

namespace {

constexpr float kShineSeconds = 0.6f;  // how long a tap shine shows before it goes back to the pool

// Exact match in all four channels, alpha included. Regions are identified by their colour in the
// region texture, so a near match must not count.
bool SameColour(engine::Color32 a, engine::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Empty without a controller, which matches none of the mode names compared in this code.
std::string CurrentMode() {
    const GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->CurrentModeType : std::string();
}

engine::GameObject* HelpHand() {
    const GameUIController* controller = GameUIController::Instance.get();
    return controller ? controller->HelpHand() : nullptr;
}

}  // namespace

void MyInputController::Awake() {
    // FinishHelp invokes this method by name after a delay, so the string here and the one there
    // must stay equal.
    RegisterMessage("TestInvokeClearCanvas", [this] { TestInvokeClearCanvas(); });
}

void MyInputController::OnDestroy() {
    // A step still waiting for its after-state is dropped and does not enter the history.
    pendingSnapshot_.reset();
}

engine::Camera* MyInputController::InputCamera() const {
    const CanvasController* canvas = Canvas.get();
    engine::GameObject* object = canvas ? canvas->screenCameraController.get() : nullptr;
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

// The context belongs to the painter and goes with its stroke, so look it up again for each event
// and do not keep the pointer.
Pinselo::Tools::BrushContext* MyInputController::ContextByLineId(int lineId) const {
    const CanvasController* canvas = Canvas.get();
    return canvas && canvas->Painter ? canvas->Painter->line(lineId) : nullptr;
}

size_t MyInputController::runningLines() const {
    const CanvasController* canvas = Canvas.get();
    return canvas && canvas->Painter ? canvas->Painter->activeLines() : 0;
}

// IsHelpDone opens the gate whatever the other flags say. Otherwise a pending help or blocked
// input refuses. The first stroke let through by IsHelpDone runs FinishHelp, which clears the
// pending flag and enables input, so later strokes pass by the second test.
bool MyInputController::HelpGateRefuses(const Config& config) const {
    return !config.IsHelpDone && (config.IsAnyHelpPending || !InputController::canInput());
}

bool MyInputController::IsEraser(const Config& config) const {
    return config.Brush && config.Brush->name == kEraserBrush;
}

bool MyInputController::WorldToPaintPixel(engine::Vector2 world, int& x, int& y) const {
    const CanvasController* canvas = Canvas.get();
    if (!canvas || canvas->Width <= 0 || canvas->Height <= 0)
        return false;
    // The brush engine lays the paint centred on the canvas object, one pixel a world unit.
    const engine::Vector3 centre = canvas->transform().position();
    // With a 1000 x 800 canvas centred on the origin, world (-500, -400) is pixel (0, 0) and x =
    // 499.5 is pixel 999, while x = 500 gives 1000 and is refused. The floor matters at the low
    // edge: -0.5 becomes -1 and is refused, where a plain cast to int would give pixel 0.
    const float px = std::floor(world.x - centre.x + canvas->Width / 2);
    const float py = std::floor(world.y - centre.y + canvas->Height / 2);
    if (px < 0 || py < 0 || px >= canvas->Width || py >= canvas->Height)
        return false;
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return true;
}

engine::GameObject* MyInputController::ReturnPatternClickedObject(engine::Vector2 screenPosition) {
    // Cleared first, so that a call without a camera does not leave the previous hit in this
    // public field.
    hitInfo = {};
    engine::Camera* camera = InputCamera();
    if (!camera)
        return nullptr;
    const engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    // The ray has no direction, so this asks what lies at the point itself.
    hitInfo = engine::Physics2D::Raycast(world.xy(), {0, 0});
    return hitInfo.collider ? &hitInfo.collider->gameObject() : nullptr;
}

void MyInputController::StoreStateBeforeSnapshot() {
    CanvasController* canvas = Canvas.get();
    if (!canvas || !canvas->UndoManager)
        return;
    // A stroke ended this frame is still waiting for its after-state: finish it first, or its step would be lost
    // and this stroke's before-state would be the state before it.
    FinishPendingSnapshot();
    // Replaces a command that an earlier stroke left unused, for instance one that ended without
    // drawing.
    snapCommand = std::make_shared<Pinselo::Canvas1::SnapshotCommand>(*canvas->UndoManager);
    snapCommand->BeforeCommand();
}

void MyInputController::CopyPaintForCancel() {
    CanvasController* canvas = Canvas.get();
    const std::shared_ptr<engine::RenderTexture> paint = canvas->PaintTexture();
    if (!paint)
        return;
    // The old target is handed in for reuse, so a stroke does not need a new texture while the
    // paint keeps its size. The size is held as floats, hence the trunc.
    beginLineTexture = Pinselo::Utils::TextureUtil::UpdateRenderTextureSize(
        beginLineTexture, std::trunc(canvas->RenderTextureSize.x), std::trunc(canvas->RenderTextureSize.y));
    engine::Status copied = engine::Graphics::CopyTexture(*paint, *beginLineTexture);
    // After a failed copy the texture may still hold an earlier stroke's paint. This flag keeps
    // DisCardStroke from restoring that.
    hasCancelCopy_ = copied.ok();
    if (!copied)
        engine::Log::Error("MyInputController", "the paint could not be kept for a cancel:", copied.error());
}

void MyInputController::DisCardStroke() {
    CanvasController* canvas = Canvas.get();
    const engine::Camera* camera =
        canvas->CanvasCameraController ? canvas->CanvasCameraController->Camera.get() : nullptr;
    // The paint camera's target comes first; the canvas's own paint texture is used when there is
    // no such camera. A camera without a target ends the restore at the next test.
    const std::shared_ptr<engine::RenderTexture> paint = camera ? camera->targetTexture() : canvas->PaintTexture();
    if (!paint || !beginLineTexture || !hasCancelCopy_)
        return;
    // Swatches of the cancelled stroke still queued for this frame go in first, so the copy covers them too.
    if (canvas->Painter)
        canvas->Painter->Render();
    if (engine::Status copied = engine::Graphics::CopyTexture(*beginLineTexture, *paint); !copied)
        engine::Log::Error("MyInputController", "the paint could not be restored after a cancel:", copied.error());
}

// Runs inside BeginLine, before the stroke is painted, and clears the flags that led here, so it
// does not run again until IsHelpDone is set anew.
void MyInputController::FinishHelp(Config& config) {
    if (engine::GameObject* hand = HelpHand())
        engine::Destroy(hand);
    // Without a live gate object the static flag is set directly, so input does not stay blocked
    // after the help.
    if (InputController* gate = InputController::Existing())
        gate->EnableInput();
    else
        InputController::_canInput = true;
    config.IsHelpDone = false;
    config.IsAnyHelpPending = false;
    // Practice paint is removed here unless the mode's help was already marked done. In
    // ColorsByNumbers the canvas is cleared at once, before the tap below is painted; in WaterWow
    // the clear follows 0.2 seconds later.
    if (!config.IsModeHelpDone) {
        if (config.ModeType == "ColorsByNumbers") {
            Canvas->ClearCanvs();
        } else if (config.ModeType == "WaterWow") {
            config.Color.SetAlpha(0);
            Invoke("TestInvokeClearCanvas", 0.2f);
        }
    }
    config.IsModeHelpDone = false;
}

void MyInputController::TestInvokeClearCanvas() {
    // The delayed call may come when the canvas is gone, so it is looked up anew.
    if (CanvasController* canvas = Canvas.get())
        canvas->ClearCanvs();
}

// The refusals come before anything is copied, stored or painted, so a refused press leaves the
// paint and the undo command as they were. The two static resets at the top happen even then.
// ContinueLine also calls this, with interactionTest false, to resume a line that had been ended.
void MyInputController::BeginLine(Config& config, int lineId, engine::Vector2 world, engine::Vector2 screen,
                                  bool interactionTest) {
    GameUIController::BrushReset = true;
    GameUIController::FrameSkipCounter = 0;
    CanvasController* canvas = Canvas.get();
    if (!canvas || !canvas->Painter)
        return;
    if (HelpGateRefuses(config) || !engine::EventSystem::current() || finalSnapshotInProgress)
        return;
    if (interactionTest && DontAllowInteraction(world))
        return;
    // Reset for each start: only TapFillBookkeeping sets it, so in the other modes the fill below
    // counts as a change.
    IsColorFilled = false;
    engine::GameObject* hit = ReturnPatternClickedObject(screen);
    if (!hit || hit->name() != kSurfaceName)
        return;

    canvas->SyncPainterState();
    // A number tap is booked (its label cleared) as it lands, so a cancel keeps its fill: nothing to restore.
    hasCancelCopy_ = false;
    if (config.ModeType != "ColorsByNumbers")
        CopyPaintForCancel();
    IsPatternMode = false;
    // Only the first of several simultaneous lines takes a before-state, so two fingers drawing
    // together make one undo step. WaterWow and ColorsByNumbers take none, and EndLine leaves out
    // the same two modes.
    if (runningLines() == 0 && config.ModeType != "WaterWow" && config.ModeType != "ColorsByNumbers")
        StoreStateBeforeSnapshot();
    if (config.SelectedMode == "PatternColorMode")
        IsPatternMode = true;
    if (GamePlayUI* gameplay = GamePlayUI::Instance.get())
        if (engine::Transform* clear = gameplay->transform().Find("ClearImageContent"))
            engine::Destroy(&clear->gameObject());
    if (config.IsHelpDone)
        FinishHelp(config);
    if (config.ModeType != "WaterWow")
        canvas->CancelLionAnimInvoking(false);

    if (config.ModeType == "ColorsByNumbers") {
        NumberTap(lineId, world);
    } else if (!canvas->isCoordWithinRect(world)) {
        if (engine::GameObject* particle = canvas->SelectedParticle.get())
            particle->SetActive(false);
    } else {
        // Has to run before the sound and the particle below, which both read IsColorFilled. The
        // stroke itself is painted even when the region already had the colour.
        if (config.ModeType == "TapToFill" && canvas->IsSpineAnimCalled && config.SelectedMode != "StickerMode")
            TapFillBookkeeping(config, world);
        const bool last = config.SelectedMode != "StickerMode" && config.ModeType != "WaterWow";
        Pinselo::Tools::BrushPainter& painter = *canvas->Painter;
        if (painter.line(lineId)) {
            // The line is already drawing: it stays, and this start paints its one point only.
            painter.Tap(world);
        } else {
            painter.BeginStroke(lineId, world, last);
            // The painter is asked again because the new context may not be there after
            // BeginStroke.
            if (Pinselo::Tools::BrushContext* context = painter.line(lineId))
                context->IspatternMode = IsPatternMode;
        }
        previousPosition = world;
        lineTerminated = false;
        const bool eraser = IsEraser(config);
        if (!eraser && config.ModeType == "TapToFill" && !IsColorFilled)
            if (BackgroundMusicController* music = BackgroundMusicController::Instance.get())
                music->PlayOtherClip(ColorFill);
        // Stays off for the eraser and for a tap that changed nothing. WaterWow also moves it to
        // the finger and turns emission on; EndLine sets the rate back to 0.
        if (engine::GameObject* particle = canvas->SelectedParticle.get(); particle && !eraser && !IsColorFilled) {
            if (config.ModeType == "WaterWow") {
                particle->transform().SetPosition({world.x, world.y, 0});
                if (auto* system = particle->GetComponent<engine::ParticleSystem>())
                    system->emission.rateOverTime = 20;
            }
            particle->SetActive(true);
        }
    }
    // WaterWow is left out at the press; its cursor appears with the first move, in ContinueLine.
    if (canvas->isCoordWithinRect(world) && config.ModeType != "WaterWow")
        setPositionofSelectedEraser(config, world);
}

// Updates the region's record only; BeginLine does the painting. IsColorFilled carries the result
// back: true means the tap hit no region or repeated what the region already had.
void MyInputController::TapFillBookkeeping(const Config& config, engine::Vector2 world) {
    CanvasController* canvas = Canvas.get();
    int x = 0, y = 0;
    RegionData* record = nullptr;
    if (canvas->RegionTexture && WorldToPaintPixel(world, x, y) && x < canvas->RegionTexture->width() &&
        y < canvas->RegionTexture->height()) {
        // The region texture works as a map: the pixel's colour is the key, compared with each
        // record's backcolor, and the first match wins.
        const engine::Color32 pixel = canvas->RegionTexture->GetPixel32(x, y);
        for (RegionData& region : canvas->regionDataList)
            if (SameColour(region.backcolor, pixel)) {
                record = &region;
                break;
            }
    }
    if (!record) {
        IsColorFilled = true;
        return;
    }
    const CommonMode* panel = CommonMode::Instance.get();
    const bool erasing = panel && panel->IsEraserButtonActive();
    // An erased region loses its mode and texture name, so a named texture put there afterwards
    // differs from the record and counts as a new fill.
    if (erasing) {
        record->FillColor = {0, 0, 0, 255};
        record->ColorModeType.clear();
        record->ColorName.clear();
    } else if (config.SelectedMode == "WaterColorMode") {
        // Tapping a region recorded as red with red again sets IsColorFilled, and no new colour is
        // written.
        const engine::Color32 wanted = engine::Color32::From(config.Color.Color());
        if (!SameColour(record->FillColor, wanted)) {
            record->FillColor = wanted;
            record->ColorModeType = config.SelectedMode;
        } else {
            IsColorFilled = true;
        }
    } else if (config.Texture) {
        const std::string name = config.Texture->name();
        if (record->ColorName != name) {
            record->ColorName = name;
            record->ColorModeType = config.SelectedMode;
        } else {
            IsColorFilled = true;
        }
    }
    // An equal colour or name is a repeat only if the recorded mode matches too. Red water colour,
    // then a pattern, then the same red finds FillColor unchanged, but the record holds the
    // pattern's mode, so the tap counts as a fill. A true repeat returns before the counter.
    if (record->ColorModeType != config.SelectedMode)
        IsColorFilled = false;
    else if (IsColorFilled)
        return;
    // The order of the tests matters: the counter goes up only with a panel present and the eraser
    // off. The fifth counted fill asks the mascot for its sound and restarts at 0, even when there
    // is no mascot.
    if (panel && !erasing && ++FilledRegionCount >= 5) {
        if (LionSpineAnimationController* mascot = LionSpineAnimationController::Instance.get())
            mascot->CallMotivationSound();
        FilledRegionCount = 0;
    }
}

// The touched pixel's colour finds the record, and the fill is then painted at the label's
// position, not under the finger. Nothing happens when the tap falls outside the region texture or
// on a colour without a record.
void MyInputController::NumberTap(int lineId, engine::Vector2 world) {
    CanvasController* canvas = Canvas.get();
    int x = 0, y = 0;
    if (!canvas->RegionTexture || !WorldToPaintPixel(world, x, y) || x >= canvas->RegionTexture->width() ||
        y >= canvas->RegionTexture->height())
        return;
    const engine::Color32 pixel = canvas->RegionTexture->GetPixel32(x, y);
    const JsonFileData* record = nullptr;
    for (const JsonFileData& data : canvas->MyjsonFileDataList)
        if (SameColour(data.MyColor, pixel)) {
            record = &data;
            break;
        }
    if (!record)
        return;
    // DisplayNumber is compared with the player's choice, while SequenceNumber names the label
    // object. With 3 selected, a region with sequence 12 and display 3 looks up the child "12";
    // with display 5 it reports (12, 5) as a wrong number.
    if (canvas->isCoordWithinRect(world) && record->DisplayNumber == canvas->SelectedNumber) {
        engine::Transform* label =
            canvas->MyObj ? canvas->MyObj->transform().Find(std::to_string(record->SequenceNumber)) : nullptr;
        const engine::SpriteRenderer* sprite =
            label ? label->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
        // A label that is missing or fully transparent has nothing left to fill, so a second tap
        // on a finished number ends here without a callback.
        if (!sprite || sprite->color().a <= 0)
            return;
        const engine::Vector3 at = label->position();
        Pinselo::Tools::BrushPainter& painter = *canvas->Painter;
        // Becomes true only for a new stroke whose last point is already marked as copied to the
        // canvas. A tap added to a running line leaves it false, so onNumberFilled is not called
        // for it.
        bool reached = false;
        if (painter.line(lineId)) {
            painter.Tap(at.xy());
        } else {
            painter.BeginStroke(lineId, at.xy(), true);
            if (Pinselo::Tools::BrushContext* context = painter.line(lineId)) {
                context->IspatternMode = IsPatternMode;
                reached = !context->Points.empty() && context->Points.back().Has(Pinselo::Tools::CopiedToCanvas);
            }
        }
        previousPosition = at.xy();
        lineTerminated = false;
        if (reached && onNumberFilled)
            onNumberFilled(record->SequenceNumber);
    } else if (onWrongNumber) {
        onWrongNumber(record->SequenceNumber, record->DisplayNumber);
    }
}

// Two sources of mode are in play: the controller's current mode for the early decisions, and the
// configuration the stroke was begun with for the rest. With boundsTest false the line may run on
// outside the canvas rectangle.
void MyInputController::ContinueLine(int lineId, engine::Vector2 world, engine::Vector2 screen, bool boundsTest) {
    CanvasController* canvas = Canvas.get();
    Pinselo::Tools::BrushContext* context = ContextByLineId(lineId);
    const std::string mode = CurrentMode();
    // With no stroke to continue, the two freehand modes record that the line was ended by force;
    // other modes ignore the move.
    if (!context || finalSnapshotInProgress) {
        if (mode == "BlankSheet" || mode == "GlowMode")
            GameUIController::wasForceFullyEnded = true;
        return;
    }
    Config& config = *context->LineConfig;
    if (mode == "TapToFill" && !IsEraser(config) && config.SelectedMode != "StickerMode")
        return;  // a tap fill does not follow the finger
    if (HelpGateRefuses(config))
        return;
    engine::GameObject* hit = ReturnPatternClickedObject(screen);
    if (!hit || hit->name() != kSurfaceName) {
        // AllowForceEnd works as a latch. The first move off the surface ends the line at its last
        // good point and clears the flag; the next move that hits the surface sets it again.
        if (GameUIController::AllowForceEnd && mode == "BlankSheet") {
            lineTerminated = true;
            GameUIController::AllowForceEnd = false;
            EndLine(lineId, previousPosition, false);
        }
        return;
    }
    GameUIController::AllowForceEnd = true;
    const bool inside = canvas->isCoordWithinRect(world);
    if (boundsTest && !inside) {
        // The line was already closed at the edge, so further points outside must not end it
        // again.
        if (lineTerminated)
            return;
        // The point outside still closes the ended stroke (drawn once); nothing more follows it.
        EndLine(lineId, previousPosition, false);
        lineTerminated = true;
        previousPosition = world;
        return;
    }
    // Back inside after such an end, the line starts anew under the same id. The interaction test
    // is skipped because this is the same press going on.
    if (boundsTest && lineTerminated) {
        BeginLine(config, lineId, world, screen, false);
        return;
    }
    canvas->Painter->MoveStroke(lineId, world);
    if (engine::GameObject* particle = canvas->SelectedParticle.get())
        if (config.ModeType != "GlowMode" && config.ModeType != "BlankSheet" && config.ModeType != "WaterWow")
            particle->SetActive(false);
    // Kept up to date on each drawn move, because a forced end closes the stroke here and not at
    // the refused point.
    previousPosition = world;
    setPositionofSelectedEraser(config, world);
}

void MyInputController::EndLine(int lineId, engine::Vector2 world, bool discard) {
    CanvasController* canvas = Canvas.get();
    Pinselo::Tools::BrushContext* context = ContextByLineId(lineId);
    // A release whose press was refused finds no context and ends here.
    if (!context || finalSnapshotInProgress)
        return;
    // The context goes with the stroke; the configuration it drew with stays the canvas's.
    const std::shared_ptr<Config> config = context->LineConfig;
    const bool eraser = IsEraser(*config);
    if (!HelpGateRefuses(*config)) {
        if (config->ModeType == "WaterWow")
            config->Color.SetAlpha(0);
        // Must come before the runningLines test below, which counts the lines still left. With
        // two fingers down the first release leaves one and books no step; the second leaves none
        // and books the step for both.
        const bool drawn = canvas->Painter->EndStroke(lineId, world);
        if (discard) {
            DisCardStroke();
            // The paint is as before the stroke: no undo step (it would push a real one out of the ring).
            snapCommand.reset();
        } else if (runningLines() == 0 && drawn && config->ModeType != "WaterWow" &&
                   config->ModeType != "ColorsByNumbers" && snapCommand) {
            // Moved out before the coroutine starts, so snapCommand is free for the next stroke
            // while this step waits.
            pendingSnapshot_ = std::move(snapCommand);
            StartCoroutine(MakeSnapshot());
        }
        canvas->DoSaveChangesToDisk();
        if (engine::GameObject* particle = canvas->SelectedParticle.get()) {
            // WaterWow only stops the emission, so particles already in the air can live out their
            // time; the other modes hide the object at once.
            if (config->ModeType == "WaterWow") {
                if (auto* system = particle->GetComponent<engine::ParticleSystem>())
                    system->emission.rateOverTime = 0;
            } else {
                particle->SetActive(false);
            }
        }
    }
    IsPatternMode = false;
    if (!eraser && (config->ModeType == "ColorsByNumbers" || config->ModeType == "TapToFill"))
        ShowTapParticle(world);
    if (engine::GameObject* cursor = canvas->SelectedEraser.get())
        cursor->SetActive(false);
}

engine::Routine MyInputController::MakeSnapshot() {
    co_await engine::NextFrame{};  // the stroke's last swatches are rendered into the paint
    FinishPendingSnapshot();
}

void MyInputController::FinishPendingSnapshot() {
    // The move empties the member, so each step is completed once. If a new stroke has already
    // finished it, the coroutine finds nothing and returns.
    std::shared_ptr<Pinselo::Canvas1::SnapshotCommand> command = std::move(pendingSnapshot_);
    CanvasController* canvas = Canvas.get();
    if (!command || !canvas || !canvas->UndoManager)
        return;
    if (canvas->Painter)
        canvas->Painter->Render();  // anything still queued for the paint belongs to the ended stroke
    // While this is set, BeginLine, ContinueLine and EndLine all refuse, so no stroke can change
    // the paint between the after-state and the history entry.
    finalSnapshotInProgress = true;
    command->AfterCommand();
    canvas->UndoManager->AddNewCommandToHistory(command);
    finalSnapshotInProgress = false;
}

// WaterWow shows a black cursor at a fixed scale whatever the brush. Elsewhere only the eraser has
// one, in white and at the scale it already has, and not in the number and tap-fill modes, where a
// tap paints without following the finger.
void MyInputController::setPositionofSelectedEraser(const Config& config, engine::Vector2 world) {
    engine::GameObject* cursor = Canvas ? Canvas->SelectedEraser.get() : nullptr;
    if (!cursor)
        return;
    auto* sprite = cursor->GetComponent<engine::SpriteRenderer>();
    if (config.ModeType == "WaterWow") {
        cursor->transform().SetLocalScale({120, 120, 120});
        if (sprite)
            sprite->SetColor({0, 0, 0, 1});
        cursor->SetActive(true);
        cursor->transform().SetPosition({world.x, world.y, 1});
    } else if (IsEraser(config) && config.ModeType != "ColorsByNumbers" && config.ModeType != "TapToFill") {
        if (sprite)
            sprite->SetColor({1, 1, 1, 1});
        cursor->SetActive(true);
        cursor->transform().SetPosition({world.x, world.y, 1});
    } else {
        cursor->SetActive(false);
    }
}

void MyInputController::ShowTapParticle(engine::Vector2 world) {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    engine::EffectPool& pool = ParticleSpawner::Pool();
    if (!gameplay || !Canvas)
        return;
    // A sticker shine already on screen takes the place of the tap shine.
    if (engine::Transform* look = gameplay->transform().Find("Sticker_Shine");
        look && look->gameObject().activeInHierarchy())
        return;
    const std::string name = "touch_shine-" + std::to_string(engine::Random::Range(1, 5));
    engine::Transform* parent = Canvas->transform().parent();
    engine::GameObject* shine = pool.Spawn(name, parent);
    if (!shine)
        return;
    shine->SetName(name);
    // A UI transform is placed by its anchored position, a plain one by its local position; both
    // get the same coordinates.
    if (engine::RectTransform* rect = shine->transform().asRect())
        rect->SetAnchoredPosition3D({world.x, world.y, 1});
    else
        shine->transform().SetLocalPosition({world.x, world.y, 1});
    shine->transform().SetLocalScale({70, 70, 70});
    shine->SetActive(true);
    // The call returns at once and the shine goes back to the pool after the delay, so the object
    // must not be destroyed here.
    pool.Despawn(*shine, kShineSeconds);
}

// The stroke input of the painting canvas: turns pointer events (a line id per finger, 0 for the mouse) into
// strokes of the canvas's brush painter, with the undo steps around them, a copy of the paint for a cancelled
// stroke, and the mode rules (tap-fill records, the number tap, the eraser cursor, the fill sound, the tap
// shine). Abstract: the screen camera controller reads the devices and answers the interaction test.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/RenderTexture.h"
#include "game/canvas/brush/LineConfig.h"
#include "game/canvas/undo/SnapshotCommand.h"

class CanvasController;
namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace Pinselo::Tools {
class BrushContext;
}

class MyInputController : public engine::Component {
  public:
    static constexpr const char* kSurfaceName = "pattern_bg";
    static constexpr const char* kEraserBrush = "Eraser Tool";

    engine::Ref<CanvasController> Canvas;
    engine::Vector2 previousPosition{0, 0};
    bool IsPatternMode = false;
    std::shared_ptr<const engine::AudioClip> ColorFill;
    engine::RaycastHit2D hitInfo;
    bool IsColorFilled = false;  // the tapped region already had the colour, or no region was hit
    int FilledRegionCount = 0;   // tap fills since the last praise
    // The paint as it was when the current stroke began; one target, resized only with the paint.
    std::shared_ptr<engine::RenderTexture> beginLineTexture;
    bool hasCancelCopy_ = false;  // beginLineTexture holds the paint from before the line now drawing
    bool lineTerminated = false;
    std::shared_ptr<Pinselo::Canvas1::SnapshotCommand> snapCommand;
    bool finalSnapshotInProgress = false;

    // The number tap's outcomes, until the numbered-regions canvas operations take them: a right number whose
    // label fill reached the paint (the record's sequence number), and a tap on another number (sequence and
    // display number).
    std::function<void(int)> onNumberFilled;
    std::function<void(int, int)> onWrongNumber;

    // True refuses a stroke start that asks for the interaction test.
    virtual bool DontAllowInteraction(engine::Vector2 worldPosition) = 0;

    void BeginLine(Pinselo::Tools::LineConfig& config, int lineId, engine::Vector2 worldPosition,
                   engine::Vector2 screenPosition, bool interactionTest);
    void ContinueLine(int lineId, engine::Vector2 worldPosition, engine::Vector2 screenPosition, bool boundsTest);
    void EndLine(int lineId, engine::Vector2 worldPosition, bool discard);
    // Takes the before-state of a new undo step (when the canvas has an undo history).
    void StoreStateBeforeSnapshot();
    // The running stroke of `lineId`, or none.
    Pinselo::Tools::BrushContext* ContextByLineId(int lineId) const;
    size_t runningLines() const;
    void TestInvokeClearCanvas();

    // The paint pixel under world point `world` (through the canvas's place and size); false outside the paint.
    bool WorldToPaintPixel(engine::Vector2 world, int& x, int& y) const;
    // The hit test: the object under `screenPosition` through the screen camera, or none.
    engine::GameObject* ReturnPatternClickedObject(engine::Vector2 screenPosition);
    // The camera through which screen positions are read (the canvas's screen camera).
    virtual engine::Camera* InputCamera() const;

    void Awake() override;
    void OnDestroy() override;

  private:
    bool HelpGateRefuses(const Pinselo::Tools::LineConfig& config) const;
    bool IsEraser(const Pinselo::Tools::LineConfig& config) const;
    void CopyPaintForCancel();
    void DisCardStroke();
    void FinishHelp(Pinselo::Tools::LineConfig& config);
    void TapFillBookkeeping(const Pinselo::Tools::LineConfig& config, engine::Vector2 world);
    void NumberTap(int lineId, engine::Vector2 world);
    void setPositionofSelectedEraser(const Pinselo::Tools::LineConfig& config, engine::Vector2 world);
    void ShowTapParticle(engine::Vector2 world);
    // The ended stroke's step: after-state and history entry, once the last swatches are in the paint.
    void FinishPendingSnapshot();
    engine::Routine MakeSnapshot();

    std::shared_ptr<Pinselo::Canvas1::SnapshotCommand> pendingSnapshot_;
};

// The garden screen's scroll view: clamps the scroll, switches the child's own scrolling on and off, brings a
// just-entered toy into view, drops the draggable decor onto the depth bands, runs the back button, and re-creates
// the room hub once when the garden leaves the screen stack.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game::garden {

class BackGroundMoving : public engine::Component {
  public:
    static inline engine::Ref<engine::ScrollRect> scrollHandler;
    static inline engine::Ref<BackGroundMoving> Instance;

    engine::Ref<engine::ScrollRect> _ScrollRect;
    engine::Ref<engine::RectTransform> _Layer4RectTransform, _Layer2RectTransform, _Layer1RectTransform, bgLayer;
    engine::Ease LinearEaseType = engine::Ease::Linear;
    float MainCanvasHeight = 640;
    engine::Vector2 CanvasreferenceResolution{1136, 640};

    // The child's horizontal scrolling on or off.
    static void EnableDisbaleScrollHandle(bool IsEnable);
    // Keeps the horizontal position within [0, 1].
    void OnValueChanged(engine::Vector2 position);
    // Scrolls so a toy just entered is fully visible (alignLeft: it lies left of the screen's middle).
    void SnapObjectToScreenEdge(engine::RectTransform& objectRect, bool alignLeft);
    // Where a dropped decor settles: its anchored y and canvas order, from the band it falls on.
    void SetpositionAndLayer(engine::GameObject& decor);
    void OnBackButtonPressed();
    // Re-creates the room hub from its bundle and pushes it.
    void LoadZumpoRoom();
    // Whether leaving has asked for the hub already (once per garden).
    bool hubRequested() const { return hubRestored_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::UIEvent<engine::Vector2>::ListenerId listener_ = 0;
    bool hubRestored_ = false;
    bool OnStack() const;
};

// A decor object (the mushroom, the flower) the child may drag along the garden and drop onto a band.
class GardenDecor : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
  public:
    void Begin(engine::Vector2 screen);
    void Move(engine::Vector2 screen);
    void End();
    void OnBeginDrag(engine::PointerEventData& e) override { Begin(e.position); }
    void OnDrag(engine::PointerEventData& e) override {
        if (e.dragging)
            Move(e.position);
    }
    void OnEndDrag(engine::PointerEventData&) override { End(); }

  private:
    engine::Vector2 offset_{};
};

}  // namespace game::garden

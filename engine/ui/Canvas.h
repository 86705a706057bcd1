// The root of a UI tree: it places its rect transform over the whole screen (sized by the canvas scaler's
// scale factor) and draws its graphics over the camera output, in sorting order. A nested canvas draws in
// place inside its parent unless it overrides sorting, in which case it sorts with the root canvases.
// Overlay space is window pixels with the origin at the bottom left.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Camera;

// Only overlay drawing exists; the camera and world modes draw like overlays (kept for game code).
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // Canvas units to window pixels; set by the canvas scaler (root canvases only).
    float scaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    bool pixelPerfect() const { return pixelPerfect_; }
    void SetPixelPerfect(bool value) { pixelPerfect_ = value; }

    // True when no enabled canvas lies above this one.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting this one draws with: itself when root or overriding, else its parent's.
    Canvas* sortingCanvas();
    // The sorting order it draws with (its own, or the sorting canvas's).
    int effectiveSortingOrder() { return sortingCanvas()->sortingOrder_; }
    // The place of this canvas's batch in the last drawn frame (lower draws first), -1 before.
    int renderOrder() const { return renderOrder_; }
    // The screen rectangle in pixels.
    Rect pixelRect() const;

    // Brings every canvas's scale, layout and graphics up to date now (done each frame before drawing).
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // The nearest enabled canvas of an object or its ancestors.
    static Canvas* Of(const GameObject& object);

    // Sets a root canvas's rect transform to cover the screen at its scale factor.
    void FitRootToScreen();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UISystem;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool pixelPerfect_ = false;
    Ref<Camera> worldCamera_;
    int renderOrder_ = -1;
};

}  // namespace engine

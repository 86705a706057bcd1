// The root of a UI tree, drawn in one of three ways:
//  - overlay: it covers the whole screen (sized by the canvas scaler's scale factor) and draws over the
//    camera output, after every camera, in sorting order (sorting layer, then order in layer);
//  - screen space camera: it covers its camera's viewport and is drawn by that camera at planeDistance, so it
//    sorts with the camera's renderers by sorting layer, order and distance (without a camera: an overlay);
//  - world space: its rect transform sits in the world as the game placed it, and every camera whose
//    culling mask holds its object's layer draws it among its renderers.
// A nested canvas draws in place inside its parent unless it overrides sorting, in which case it sorts by
// its own layer and order. Overlay and camera canvases keep their rect transforms in target pixels with the
// origin at the bottom left (so layout and raycasts read the same in both); world canvases in world units.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Order within the sorting layer; lower draws first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) { sortingLayerID_ = id; }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    // How far in front of its camera a screen-space-camera canvas is drawn (it sorts by this distance).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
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
    // The camera that draws this canvas's tree among its renderers (a screen-space-camera root's camera), or
    // nullptr for overlays and world canvases.
    Camera* drawingCamera();
    // The render mode of the root canvas, as drawn (screen space camera without a camera draws as overlay).
    RenderMode effectiveRenderMode();
    // The place of this canvas's batch in the last drawn frame (lower draws first), -1 before.
    int renderOrder() const { return renderOrder_; }
    // The rectangle it covers in target pixels: the screen, or its camera's viewport.
    Rect pixelRect() const;

    // Brings every canvas's scale, layout and graphics up to date now (done each frame before drawing).
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // The nearest enabled canvas of an object or its ancestors.
    static Canvas* Of(const GameObject& object);

    // Sets a root canvas's rect transform to cover its pixel rect at its scale factor (world canvases stay as
    // they are).
    void FitRootToScreen();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UISystem;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerID_ = 0;
    float planeDistance_ = 100;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    bool pixelPerfect_ = false;
    Ref<Camera> worldCamera_;
    int renderOrder_ = -1;
};

}  // namespace engine

// The UI's per-runtime service: before input is handled and before the cameras draw each frame it fits root
// canvases to their screens, runs the layout of every canvas, updates the viewport watchers and lists the
// graphics in drawing order (canvases by camera, sorting layer and order, each in tree order) with the alpha
// of their canvas groups, the clip of their masks and the sprite shapes of shaped masks. Cameras draw the
// canvases assigned to them among their renderers; the overlay canvases are drawn over the finished cameras.
// It answers the raycasters from the list, and renders a UI subtree into a texture on request.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Result.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Image;
class QuadBatch;
class QuadBatchReplay;
class RectTransform;
class StencilPlane;
class Transform;
class RenderTexture;
class Runtime;
struct CameraLayerDraw;
struct PixelRect;

class UISystem {
  public:
    // A mask that clips to its image's sprite, not only to its box.
    struct MaskShape {
        Ref<Image> image;
    };
    using MaskShapes = std::shared_ptr<const std::vector<MaskShape>>;

    // One graphic as the last update listed it.
    struct Item {
        Ref<Graphic> graphic;
        Canvas* canvas = nullptr;         // the nearest enabled canvas (its raycaster answers for it)
        Canvas* sortingCanvas = nullptr;  // the canvas whose batch draws it
        float alpha = 1;                  // canvas groups
        std::optional<Rect> clip;         // the canvas's space (target pixels for screen canvases)
        MaskShapes shapes;                // shaped masks above it, outermost first (nullptr: none)
        bool visible = true;              // false for a mask's hidden graphic (still a raycast target)
    };

    explicit UISystem(Runtime& runtime);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    // The service of the current runtime, made on first use.
    static UISystem& Ensure();

    // Scales, lays out and lists every canvas now.
    void UpdateCanvases();
    // Graphics in drawing order, from the last update.
    const std::vector<Item>& items() const { return items_; }
    // Draws the overlay canvases into `target` (the frame compositor calls this after the cameras).
    void Draw(RenderTexture& target);
    int lastDrawCalls() const { return drawCalls_; }
    // Overlay frames copied from the last one because they drew exactly the same over the same picture.
    int replayedFrames() const;
    // Overlay frames redrawn only in the rows that changed.
    int partlyRedrawnFrames() const;
    // ... of those, the ones that started from the kept picture of the still draws under the changes.
    int redrawnFromStillFrames() const;

    // Renders the graphics of `subtree` (an object of a canvas, or a world canvas itself) into `target`: the
    // subtree's rectangle is mapped onto the whole target, which is first cleared to `clear`. Masks inside
    // the subtree clip as on screen; those above it do not. A target of no pixels is refused.
    Status RenderToTexture(RectTransform& subtree, RenderTexture& target, Color32 clear = Color32(0, 0, 0, 0));

  private:
    struct Batch;
    void Collect(Transform& node, Batch& batch, float alpha, std::optional<Rect> clip, MaskShapes shapes,
                 std::vector<Batch>& out, bool isBatchRoot);
    // Draws items [begin, end) with positions taken from canvas space by `toPixels`, inside `bounds`.
    void DrawItems(RenderTexture& target, size_t begin, size_t end, const Matrix4x4& toPixels,
                   std::optional<PixelRect> bounds, const std::vector<Item>& items, QuadBatchReplay* replay = nullptr);
    void AddCameraDraws(Camera& camera, std::vector<CameraLayerDraw>& out);

    // A listed batch of items drawn together: overlay batches after every camera, the others by a camera.
    struct Span {
        Canvas* canvas = nullptr;
        size_t begin = 0, end = 0;
        int layerValue = 0, order = 0;
    };

    Runtime& runtime_;
    int overlay_ = 0, beforeCameras_ = 0, cameraSource_ = 0;
    bool laidOutThisFrame_ = false;
    std::vector<Item> items_;
    std::vector<Span> spans_;
    size_t overlayBegin_ = 0;  // the overlay canvases' items are items_[overlayBegin_..]
    int drawCalls_ = 0;
    std::unique_ptr<QuadBatchReplay> overlayReplay_;
    // The last picture of each canvas a camera draws (kept while the canvas is listed).
    std::vector<std::pair<const Canvas*, std::unique_ptr<QuadBatchReplay>>> cameraReplays_;
    QuadBatchReplay& CameraReplayFor(const Canvas* canvas);
};

}  // namespace engine

// The UI's per-runtime service: before input is handled and before each frame is drawn it fits root
// canvases to the screen, runs the layout of every canvas, and lists the graphics in drawing order (root
// canvases and sorting-overriding canvases by sorting order, each in tree order) with the alpha of their
// canvas groups and the clip of their masks. It draws that list over the camera output and answers
// the raycasters from it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;
class Transform;
class RenderTexture;
class Runtime;

class UISystem {
  public:
    // One graphic as the last update listed it.
    struct Item {
        Ref<Graphic> graphic;
        Canvas* canvas = nullptr;         // the nearest enabled canvas (its raycaster answers for it)
        Canvas* sortingCanvas = nullptr;  // the canvas whose batch draws it
        float alpha = 1;                  // canvas groups
        std::optional<Rect> clip;         // window pixels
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
    // Draws the canvases into `target` (the frame compositor calls this after the cameras).
    void Draw(RenderTexture& target);
    int lastDrawCalls() const { return drawCalls_; }

  private:
    struct Batch;
    void Collect(Transform& node, Batch& batch, float alpha, std::optional<Rect> clip, std::vector<Batch>& out,
                 bool isBatchRoot);

    Runtime& runtime_;
    int overlay_ = 0;
    std::vector<Item> items_;
    int drawCalls_ = 0;
};

}  // namespace engine

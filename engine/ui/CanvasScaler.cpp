/*
 * Works out a root canvas's scale factor from its pixel rect and hands it to the canvas, then
 * refits it. Nested canvases are left alone.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 r) {
    // A zero side would make the scale infinite.
    reference_ = {r.x > 1e-5f ? r.x : 1e-5f, r.y > 1e-5f ? r.y : 1e-5f};
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return constantScale_;
        case ScaleMode::ConstantPhysicalSize:
            return 1.0f;  // the desktop's pixels are the layout's
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // An empty screen would give a zero ratio, which has no finite logarithm.
    if (screen.x <= 0 || screen.y <= 0)
        return 1;
    const float w = screen.x / reference_.x, h = screen.y / reference_.y;
    switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match
            // 0.5 give 1, where a plain average would give 1.25.
            float logW = std::log2(w), logH = std::log2(h);
            return std::pow(2.0f, Lerp(logW, logH, match_));
        }
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
    }
    return 1;
}

void CanvasScaler::Handle() {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas())
        return;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    if (canvas->renderMode() == RenderMode::WorldSpace)
        return;  // a world canvas keeps the size and scale the game gave it
    const Rect area = canvas->pixelRect();
    // The factor must be set before the fit, which divides the pixel size by it.
    canvas->SetScaleFactor(ComputeScaleFactor({area.width, area.height}));
    canvas->FitRootToScreen();
}

}  // namespace engine

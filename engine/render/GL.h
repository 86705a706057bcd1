// Matrix state for immediate drawing (a stack of modelview and projection pairs), clears and the viewport
// of the active target, in the style of the low-level graphics interfaces game code is written against.
#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GL {
  public:
    static void PushMatrix();
    // Restores the matrices saved by the matching PushMatrix (an unmatched pop logs a warning).
    static void PopMatrix();
    // Pixel projection over the active target: (0, 0) at its bottom-left corner, one unit a pixel.
    static void LoadPixelMatrix();
    // Orthographic projection with the given edges in units (y up); the modelview becomes identity.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    // Projection over (0..1, 0..1); the modelview becomes identity.
    static void LoadOrtho();
    static void LoadIdentity();  // the modelview
    static void LoadProjectionMatrix(const Matrix4x4& projection);
    static void MultMatrix(const Matrix4x4& matrix);  // modelview = modelview × matrix
    static const Matrix4x4& modelview();
    static const Matrix4x4& projection();
    // The pixel rectangle of the active target that immediate draws map onto (default: the whole target).
    static void Viewport(Rect pixels);
    static void ResetViewport();
    static std::optional<Rect> viewport();
    // Clears the active target's colour (depth is not kept by this renderer) inside the viewport.
    static void Clear(bool clearDepth, bool clearColor, Color background);
};

}  // namespace engine

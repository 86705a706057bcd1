/*
 * Sets the matrix pair and the viewport that Graphics::DrawMeshNow reads when it draws, and clears
 * the active target's colour. Everything sits in the one GraphicsState, so a setting stays in
 * force for later draws until it is replaced. The load calls overwrite a matrix, MultMatrix builds
 * on the current modelview, and a push and pop around them brings the earlier pair back.
 */
#include "engine/render/GL.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void GL::PushMatrix() {
    auto& s = GraphicsState::Get();
    // Copies both matrices but not the viewport, which a later PopMatrix therefore leaves as it
    // is.
    s.stack.push_back(s.matrices);
}

void GL::PopMatrix() {
    auto& s = GraphicsState::Get();
    if (s.stack.empty()) {
        Log::Warning("GL", "PopMatrix without PushMatrix");
        return;
    }
    s.matrices = s.stack.back();
    s.stack.pop_back();
}

void GL::LoadPixelMatrix() {
    RenderTexture* target = Graphics::activeTarget();
    // Without a target a size of 1 × 1 keeps the projection's opposite edges apart.
    float w = target ? static_cast<float>(target->width()) : 1, h = target ? static_cast<float>(target->height()) : 1;
    LoadPixelMatrix(0, w, 0, h);
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    auto& s = GraphicsState::Get();
    s.matrices.projection = Matrix4x4::Ortho(left, right, bottom, top, -1, 100);
    s.matrices.modelview = Matrix4x4::identity();
}

void GL::LoadOrtho() {
    LoadPixelMatrix(0, 1, 0, 1);
}

void GL::LoadIdentity() {
    GraphicsState::Get().matrices.modelview = Matrix4x4::identity();
}

void GL::LoadProjectionMatrix(const Matrix4x4& projection) {
    GraphicsState::Get().matrices.projection = projection;
}

void GL::MultMatrix(const Matrix4x4& matrix) {
    auto& m = GraphicsState::Get().matrices.modelview;
    // The newest matrix acts on the vertices first: a translation followed by a scale scales the
    // mesh, then moves it.
    m = m * matrix;
}

const Matrix4x4& GL::modelview() {
    return GraphicsState::Get().matrices.modelview;
}

const Matrix4x4& GL::projection() {
    return GraphicsState::Get().matrices.projection;
}

void GL::Viewport(Rect pixels) {
    GraphicsState::Get().viewport = pixels;
}

void GL::ResetViewport() {
    GraphicsState::Get().viewport.reset();
}

std::optional<Rect> GL::viewport() {
    return GraphicsState::Get().viewport;
}

void GL::Clear(bool clearDepth, bool clearColor, Color background) {
    (void)clearDepth;
    if (!clearColor)
        return;
    RenderTexture* target = Graphics::activeTarget();
    if (!target)
        return;
    auto vp = GraphicsState::Get().viewport;
    Color32 c = Color32::From(background);
    if (!vp) {
        target->Clear(c);
        return;
    }
    // Rounded outwards and cut to the target: x 10.5 with width 4 clears columns 10 to 14.
    int x0 = std::max(0, static_cast<int>(std::floor(vp->x))), y0 = std::max(0, static_cast<int>(std::floor(vp->y)));
    int x1 = std::min(target->width(), static_cast<int>(std::ceil(vp->xMax())));
    int y1 = std::min(target->height(), static_cast<int>(std::ceil(vp->yMax())));
    auto& data = target->mutablePixelData();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            data[static_cast<size_t>(y) * target->width() + x] = c;
    target->PixelsChanged();
}

}  // namespace engine

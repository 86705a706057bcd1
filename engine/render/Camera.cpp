/*
 * Draws an orthographic view into a render texture and converts points between world, viewport and
 * screen space. Render picks the target, clears its part of it, gathers draws from the frame
 * compositor, sorts them into one list and draws them back to front, with hooks before and after.
 * Viewport and projection are worked out from the target's current size at each call, so they
 * follow a resize. Cameras register with the compositor while enabled, and main() and allCameras()
 * read its list.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/CameraRenderListener.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/StencilPlane.h"

namespace engine {
namespace {

// One entry of the sorted draw list: either a mesh with its material, or an index into the layer
// draws with both pointers null. The pointers are borrowed, so what they point to must last until
// Render has drawn the list.
struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 matrix;
    int layerValue;
    int order;
    float distance;
    // Order of gathering; it settles ties between entries that sort alike.
    long long sequence;
    int layerDraw = -1;  // an index into the layer draws, in place of a mesh
    SpriteMaskInteraction mask = SpriteMaskInteraction::None;
};

// True when the mesh's bounds, taken to clip space by `mvp`, meet the view (-1..1 on x and y).
bool InView(const Mesh& mesh, const Matrix4x4& mvp) {
    const Bounds& b = mesh.bounds();
    const Vector3 lo = b.min(), hi = b.max();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // The bits of i pick the corner: 5 is binary 101, so hi.x, lo.y, hi.z. All eight are needed
    // because under rotation any of them may be the outermost.
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = mvp.MultiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    // Compares the box around the projected corners, so a rotated mesh just outside a corner of
    // the view may still count as in view. Touching an edge counts, and depth is not tested.
    return x1 >= -1 && x0 <= 1 && y1 >= -1 && y0 <= 1;
}

}  // namespace

void Camera::SetOrthographic(bool orthographic) {
    if (!orthographic)
        Log::Warning("Camera", name(), "perspective projection is not supported; staying orthographic");
}

Vector2 Camera::targetSize() const {
    if (target_)
        return {static_cast<float>(target_->width()), static_cast<float>(target_->height())};
    if (RenderTexture* screen = Graphics::screen())
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    // With neither a target nor a screen, pixelRect comes out empty and aspect falls back to 1.
    return {0, 0};
}

Rect Camera::pixelRect() const {
    Vector2 size = targetSize();
    // The edges are clamped, not the width: x -0.25 with width 0.75 ends at 0.5, so on a target
    // 800 wide the viewport runs from 0 to 400.
    float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect_.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect_.yMax(), 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

float Camera::aspect() const {
    // An aspect that was set wins over the viewport's shape, and the picture is then stretched to
    // fit.
    if (aspect_ > 0)
        return aspect_;
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    // orthographicSize_ is half the view's height: 5 at an aspect of 2 shows 10 units up and 20
    // across.
    float h = orthographicSize_, w = orthographicSize_ * aspect();
    return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The scale is fixed at 1, so a scaled parent does not zoom the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), {1, 1, 1}).inverse();
}

// Undoes the camera's position, then its rotation, and maps -w..w to 0..1: with w = 10, a local x
// of 5 gives 0.75. z stays the distance along the camera's forward axis in world units, which
// ViewportToWorldPoint needs to get back to the same point.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = transform().rotation().inverse() * (world - transform().position());
    float h = orthographicSize_, w = orthographicSize_ * aspect();
    return {(local.x / w + 1) * 0.5f, (local.y / h + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float h = orthographicSize_, w = orthographicSize_ * aspect();
    Vector3 local{(viewport.x * 2 - 1) * w, (viewport.y * 2 - 1) * h, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = pixelRect();
    // An empty viewport gives 0 rather than a division by zero.
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    // A shared copy, so the target lasts through the whole render even if a hook gives the camera
    // another one.
    std::shared_ptr<RenderTexture> target = target_;
    if (!target) {
        RenderTexture* screen = Graphics::screen();
        if (!screen)
            return;
        // The screen is shared by the frame compositor; keep it alive for the post-render hooks.
        if (auto* compositor = Runtime::Current().FindService<FrameCompositor>())
            target = compositor->framebuffer();
        if (!target)
            return;
    }
    if (target->width() <= 0 || target->height() <= 0) {
        if (!reportedEmptyTarget_)
            Log::Error("Camera", name(), "has a target of", target->width(), "x", target->height(),
                       "pixels; nothing is drawn");
        reportedEmptyTarget_ = true;
        return;
    }
    // Arms the message again: an empty target is logged once, and once more if it turns empty
    // after having been usable.
    reportedEmptyTarget_ = false;
    Rect viewport = pixelRect();
    // Rounds the edges rather than the size, so neighbouring viewports meet without gap or
    // overlap: halves of a target 101 wide meet at 50.5, rounded to 51, and become 51 and 50
    // pixels.
    PixelRect clip{static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                   static_cast<int>(std::lround(viewport.xMax())) - static_cast<int>(std::lround(viewport.x)),
                   static_cast<int>(std::lround(viewport.yMax())) - static_cast<int>(std::lround(viewport.y))};
    // The clear below writes rows straight into the pixel data, so the clip must lie inside the
    // target.
    clip = clip.Intersect({0, 0, target->width(), target->height()});
    if (clip.empty())
        return;

    // Collected once and used again for OnPostRender, so a listener that a hook disables in
    // between still gets its second call.
    std::vector<CameraRenderListener*> listeners;
    for (const auto& c : gameObject().components())
        if (auto* l = ComponentCast<CameraRenderListener>(c.get()); l && c->isActiveAndEnabled())
            listeners.push_back(l);
    for (auto* l : listeners)
        Guarded("OnPreRender", name(), [&] { l->OnPreRender(*this); });

    // Skybox is cleared to the background colour too. With other flags the pixels stay, so this
    // camera draws over what is there.
    if (clearFlags_ == CameraClearFlags::SolidColor || clearFlags_ == CameraClearFlags::Skybox) {
        Color32 c = Color32::From(background_);
        if (clip == PixelRect{0, 0, target->width(), target->height()}) {
            target->Clear(c);
        } else {
            // A row starts at y × width + clip.x: on a target 100 wide with clip.x 10, row 2
            // starts at index 210.
            auto& data = target->mutablePixelData();
            for (int y = clip.y; y < clip.yMax(); ++y)
                std::fill_n(data.begin() + static_cast<long>(y) * target->width() + clip.x, clip.width, c);
            // The pixels were written directly, so the texture has to be told.
            target->PixelsChanged();
        }
    }

    // Gather what this camera sees.
    const Matrix4x4 viewProjection = projectionMatrix() * worldToCameraMatrix();
    std::vector<DrawItem> items;
    std::vector<CameraLayerDraw> layerDraws;
    const Vector3 eye = transform().position();
    const Vector3 forward = transform().rotation() * Vector3{0, 0, 1};
    // Elements 12 to 14 of the matrix are its translation, so this is the depth of the object's
    // origin along the view direction, not of its nearest point. It is negative behind the camera.
    auto distance = [&](const Matrix4x4& m) { return Vector3::Dot(Vector3{m.m[12], m.m[13], m.m[14]} - eye, forward); };
    long long sequence = 0;
    auto* compositor = Runtime::Current().FindService<FrameCompositor>();
    // Without a compositor there is nothing to draw, but the clear and the hooks still happen.
    if (compositor) {
        for (Renderer* r : compositor->renderers()) {
            // The & 31 keeps the shift within the mask's 32 bits. Layer 5 tests bit value 32.
            if (!r->isActiveAndEnabled() || !(cullingMask_ & (1 << (r->gameObject().layer() & 31))))
                continue;
            Renderer::DrawData d;
            // Starts false, so a renderer whose GetDrawData does not run to its end is skipped.
            bool has = false;
            Guarded("Renderer", r->name(), [&] { has = r->GetDrawData(d); });
            if (!has || !d.mesh || !d.material)
                continue;
            // Decides only the visible mark; the item joins the list either way. The test covers
            // the main mesh, not the extra parts.
            if (InView(*d.mesh, viewProjection * d.objectToWorld))
                compositor->MarkVisible(r);
            const int layerValue = SortingLayer::GetLayerValueFromID(r->sortingLayerID());
            const float far = distance(d.objectToWorld);
            DrawItem item{d.mesh, d.material, d.objectToWorld, layerValue, r->sortingOrder(), far, sequence++};
            item.mask = d.maskInteraction;
            items.push_back(item);
            // Extra parts share the main mesh's sorting values and take the next sequence numbers,
            // so they are drawn right after it with nothing in between.
            for (const auto& [mesh, material] : d.more)
                if (mesh && material) {
                    DrawItem part{mesh, material, d.objectToWorld, layerValue, r->sortingOrder(), far, sequence++};
                    part.mask = d.maskInteraction;
                    items.push_back(part);
                }
        }
        for (const QueuedDraw& q : compositor->frameDraws()) {
            // The flag is separate from the reference, so a draw meant for one camera is dropped
            // when that camera is gone instead of showing in all of them.
            if (q.onlyCamera && q.camera.get() != this)
                continue;
            if (!(cullingMask_ & (1 << (q.layer & 31))))
                continue;
            // Queued draws have no sorting of their own: they go in at layer value 0 and order 0,
            // and only distance places them among others there.
            items.push_back({q.mesh.get(), q.material.get(), q.matrix, 0, 0, distance(q.matrix), sequence++});
        }
        compositor->CollectLayerDraws(*this, layerDraws);
        for (size_t i = 0; i < layerDraws.size(); ++i) {
            DrawItem item{nullptr,   nullptr, {}, layerDraws[i].layerValue, layerDraws[i].order, layerDraws[i].distance,
                          sequence++};
            item.layerDraw = static_cast<int>(i);
            items.push_back(item);
        }
    }
    // Layer value decides first, then order, then distance, then sequence. Within one layer and
    // order, an item at distance 10 is drawn before one at 4, which then paints over it.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layerValue != b.layerValue)
            return a.layerValue < b.layerValue;
        if (a.order != b.order)
            return a.order < b.order;
        if (a.distance != b.distance)
            return a.distance > b.distance;  // far first
        return a.sequence < b.sequence;
    });
    // Clip space onto the viewport, for draws that work in target pixels.
    Matrix4x4 toViewport =
        Matrix4x4::Translate({viewport.x + viewport.width / 2, viewport.y + viewport.height / 2, 0}) *
        Matrix4x4::Scale({viewport.width / 2, viewport.height / 2, 1});
    // toViewport scales by half the viewport and then moves to its centre: with x 100 and width
    // 200, clip x of -1, 0 and 1 land on 100, 200 and 300.
    const CameraPass pass{*this, *target, viewport, clip, viewProjection, toViewport * viewProjection};
    StencilPlane stencil;
    for (const DrawItem& item : items) {
        if (item.layerDraw >= 0) {
            const CameraLayerDraw& d = layerDraws[static_cast<size_t>(item.layerDraw)];
            Guarded("Camera layer draw", name(), [&] { d.draw(pass); });
            continue;
        }
        const std::uint8_t* stencilBytes = nullptr;
        if (item.mask != SpriteMaskInteraction::None) {
            // Rebuilt for each masked item, because which masks count depends on that item's layer
            // and order.
            stencil.Reset(target->width(), target->height());
            for (SpriteMask* mask : SpriteMask::all())
                if (mask->isActiveAndEnabled() && mask->Affects(item.layerValue, item.order))
                    mask->Stamp(pass.worldToPixels, stencil, clip);
            // Flipped only after the last stamp, so that overlapping masks act as one shape and
            // the item shows outside all of them.
            if (item.mask == SpriteMaskInteraction::VisibleOutsideMask)
                stencil.Invert();
            stencilBytes = stencil.data();
        }
        Graphics::DrawMesh(*target, viewport, clip, *item.mesh, viewProjection * item.matrix, *item.material,
                           stencilBytes);
    }

    // Post-render hooks see this camera's target as the active one.
    std::shared_ptr<RenderTexture> previous = Graphics::explicitActiveTarget();
    Graphics::SetActiveTarget(target);
    for (auto* l : listeners)
        Guarded("OnPostRender", name(), [&] { l->OnPostRender(*this); });
    Guarded("onPostRender", name(), [&] { onPostRender.Invoke(*this); });
    Guarded("onPostRenderAny", name(), [&] { onPostRenderAny().Invoke(*this); });
    // Puts back the target that was explicitly active before, so the hooks' target does not leak
    // into later drawing.
    Graphics::SetActiveTarget(previous);
}

Event<Camera&>& Camera::onPostRenderAny() {
    // One event for all cameras, made on first use and kept until the program ends, so it is not
    // tied to a single runtime.
    static Event<Camera&> event;
    return event;
}

Camera* Camera::main() {
    // The first match in the compositor's order wins when several cameras have the tag. A disabled
    // camera is not found, as it has left the list.
    for (Camera* c : allCameras())
        if (c->gameObject().tag() == "MainCamera")
            return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    // Can be called with no runtime; the list is then empty and main() answers null.
    Runtime* runtime = Runtime::TryCurrent();
    auto* compositor = runtime ? runtime->FindService<FrameCompositor>() : nullptr;
    return compositor ? compositor->camerasInOrder() : std::vector<Camera*>{};
}

void Camera::OnEnable() {
    Runtime::Current().Service<FrameCompositor>().Register(this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (!registered_)
        return;
    // Cleared first, so the second call that comes through OnDestroy returns early and the camera
    // is unregistered once.
    registered_ = false;
    // The compositor may already be gone; there is then no list to leave.
    if (auto* compositor = Runtime::Current().FindService<FrameCompositor>())
        compositor->Unregister(this);
}

void Camera::OnDestroy() {
    // Covers a camera destroyed while still registered, which would otherwise leave a dangling
    // pointer in the compositor's list.
    OnDisable();
}

}  // namespace engine

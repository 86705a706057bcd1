/*
 * Prepares what is needed to draw one sprite: a quad mesh, a material bound to the sprite's
 * texture and a matrix. Setters only store values and mark the quad dirty; GetDrawData does the
 * work, first refreshing art set by path, then rebuilding the quad if needed, then binding the
 * material. The order matters because a refresh can replace the sprite and so outdate the quad.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Screen pixels per world unit of the sharpest camera drawing the world (the main one first; 100 without one).
float ArtDensity() {
    auto densityOf = [](const Camera* camera) {
        // An orthographic size is half the visible height, so 1080 pixels at size 5 give 1080 / 10
        // = 108 pixels per unit.
        return camera->orthographicSize() > 0 ? camera->pixelHeight() / (2 * camera->orthographicSize()) : 0.0f;
    };
    if (Camera* camera = Camera::main(); camera && densityOf(camera) > 0)
        return densityOf(camera);
    float density = 0;
    for (const Camera* camera : Camera::allCameras())
        density = std::max(density, densityOf(camera));
    return density > 0 ? density : 100;
}

}  // namespace

void SpriteRenderer::SetArt(std::string path, Vector2 worldSize) {
    art_ = std::move(path);
    artWorldSize_ = worldSize;
    // Clearing the sprite and density makes the next GetDrawData fetch the new art.
    artDensity_ = 0;
    sprite_ = nullptr;
    dirty_ = true;
}

void SpriteRenderer::RefreshArt() {
    if (art_.empty() || !(artWorldSize_.x > 0 && artWorldSize_.y > 0))
        return;
    float density = ArtDensity();
    // While no sprite was obtained, the request is repeated on each call.
    if (density == artDensity_ && sprite_)
        return;
    // Rounds up to whole pixels, but 0.01 is taken off first so that float noise such as 200.0001
    // stays 200 instead of becoming 201.
    int w = static_cast<int>(std::ceil(artWorldSize_.x * density - 0.01f));
    int h = static_cast<int>(std::ceil(artWorldSize_.y * density - 0.01f));
    // The pixels per unit come from the rounded width, not the density: 2 units at 100.25 give 201
    // pixels and 100.5 per unit, so the quad stays exactly 2 units wide.
    sprite_ = Runtime::Current().Service<ArtService>().SpriteFor(art_, w, h, w / artWorldSize_.x);
    artDensity_ = density;
    dirty_ = true;
}

void SpriteRenderer::RebuildQuad() {
    // Cleared before building, so a failure is logged once per change and not on every draw.
    dirty_ = false;
    quad_.Clear();
    if (!sprite_)
        return;
    Bounds b = sprite_->bounds();
    Vector3 lo = b.min(), hi = b.max();
    Rect uv = sprite_->uvRect();
    float u0 = uv.x, u1 = uv.xMax(), v0 = uv.y, v1 = uv.yMax();
    if (flipX_)
        std::swap(u0, u1);
    if (flipY_)
        std::swap(v0, v1);
    quad_.SetVertices({{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
    quad_.SetColors({color_, color_, color_, color_});
    Status made = quad_.SetUVs(0, {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
    if (made)
        made = quad_.SetTriangles(std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    if (!made) {
        Log::Error("SpriteRenderer", name(), "cannot build its quad:", made.error());
        quad_.Clear();
    }
}

bool SpriteRenderer::GetDrawData(DrawData& out) {
    RefreshArt();
    if (!sprite_ || !sprite_->texture())
        return false;
    if (dirty_)
        RebuildQuad();
    if (quad_.triangles().empty())
        return false;
    if (material()) {
        // Copied so that setting the main texture leaves the renderer's own material untouched.
        // The pointers handed out belong to this renderer, and the material one may be replaced by
        // the next call.
        bound_ = std::make_unique<Material>(*material());
    } else if (!bound_ || bound_->shader() != Shader::Find("Sprites/Default")) {
        bound_ = std::make_unique<Material>(Shader::Find("Sprites/Default"));
    }
    bound_->SetMainTexture(sprite_->texture());
    out.mesh = &quad_;
    out.material = bound_.get();
    out.objectToWorld = transform().localToWorldMatrix();
    out.maskInteraction = maskInteraction_;
    return true;
}

std::unique_ptr<Component> SpriteRenderer::Clone() const {
    auto copy = std::make_unique<SpriteRenderer>();
    copy->SetMaterial(material());
    copy->SetSortingLayerID(sortingLayerID());
    copy->SetSortingOrder(sortingOrder());
    // Fields are set directly because SetSprite would clear the art path. The quad and bound
    // material are not copied; the clone starts dirty and builds its own.
    copy->sprite_ = sprite_;
    copy->art_ = art_;
    copy->artWorldSize_ = artWorldSize_;
    copy->artDensity_ = artDensity_;
    copy->color_ = color_;
    copy->flipX_ = flipX_;
    copy->flipY_ = flipY_;
    copy->maskInteraction_ = maskInteraction_;
    copy->SetEnabled(enabled());
    return copy;
}

}  // namespace engine

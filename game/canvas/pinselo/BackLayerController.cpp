#include "game/canvas/pinselo/BackLayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/CanvasPlane.h"

void BackLayerController::Init(CanvasController& owner) {
    engine::Log::Info("BackLayerController", "Init callled");
    canvas = &owner;
    engine::MeshRenderer* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer)
        renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    renderer->SetSortingOrder(game::pinselo::kBackLayerOrder);
    renderer_ = renderer;
    Build();
}

void BackLayerController::Resize() {
    Build();
}

void BackLayerController::Build() {
    CanvasController* owner = canvas.get();
    engine::MeshRenderer* renderer = renderer_.get();
    if (!owner || !renderer)
        return;
    const engine::Vector2 size = owner->RenderTextureSize;
    const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
    if (!RenderTexture || RenderTexture->width() != width || RenderTexture->height() != height) {
        RenderTexture = engine::RenderTexture::Create(width, height);
        RenderTexture->SetName("Paint");
        // The progress tests sample the paint at texel centres.
        RenderTexture->SetFilterMode(engine::FilterMode::Point);
    }
    renderer->SetMesh(game::pinselo::CanvasPlane(owner->Width, owner->Height));
    // Blended even over an opaque background: an opaque texel blends to itself, and the blended point-sampled draw
    // has the rasterizer's eight-pixel path, which the replacing one lacks (the plane is redrawn every frame, at
    // about a quarter of the cost).
    std::shared_ptr<engine::Material> material = engine::Material::Create("Unlit/Transparent");
    if (!material) {
        engine::Log::Error("BackLayerController", "the layer shader is missing; the paint is not shown");
        return;
    }
    material->SetMainTexture(RenderTexture);
    renderer->SetMaterial(std::move(material));
}

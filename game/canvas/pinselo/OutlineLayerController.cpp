/*
 * Puts the outline on a quad sorted above the paint. Init prepares the renderer and material, then
 * leaves the mesh and texture to Resize, which can be called alone when the size or outline
 * changes.
 */
#include "game/canvas/pinselo/OutlineLayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/pinselo/CanvasPlane.h"

void OutlineLayerController::Init(CanvasController& owner) {
    canvas = &owner;
    engine::MeshRenderer* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer)
        renderer = &gameObject().AddComponent<engine::MeshRenderer>();
    renderer->SetSortingOrder(game::pinselo::kOutlineOrder);
    // Stored before Resize runs, because Resize returns without setting a mesh when the canvas or
    // renderer reference is empty.
    renderer_ = renderer;
    material = engine::Material::Create("Unlit/Transparent");
    if (!material)
        engine::Log::Error("OutlineLayerController", "the layer shader is missing; the outline is not shown");
    renderer->SetMaterial(material);
    Resize();
}

void OutlineLayerController::Resize() {
    CanvasController* owner = canvas.get();
    engine::MeshRenderer* renderer = renderer_.get();
    if (!owner || !renderer)
        return;
    renderer->SetMesh(game::pinselo::CanvasPlane(owner->Width, owner->Height));
    // Without a material the plane is still refitted.
    if (material)
        material->SetMainTexture(owner->OutlineTexture);
}

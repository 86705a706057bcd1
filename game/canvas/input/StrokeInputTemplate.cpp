/*
 * Builds what stroke input needs on the canvas: the input component wired to its canvas, the box a
 * mouse press has to hit, the hidden eraser cursor and four tap effects. The effects register
 * themselves by name through static objects as the program starts, and are built when a template
 * of that name is asked for. The other parts are made by direct calls that are handed the object
 * or parent they belong to.
 */
#include "game/canvas/input/StrokeInputTemplate.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/pinselo/CanvasPlane.h"
#include "game/core/audio/OneShotClips.h"

namespace game::pinselo {
namespace {

constexpr float kEraserCursorSize = 60;

// A sparkle that bursts where a tap fill lands: spawned from the effect pool as "touch_shine-1" to "-4" and
// given back to it after a moment.
engine::GameObject& BuildTouchShine(int n, engine::Transform* parent) {
    // The number goes into both the name and the art path: 3 gives "touch_shine-3" drawn with
    // "Art/Canvas/TouchShine3".
    const std::string name = "touch_shine-" + std::to_string(n);
    engine::GameObject& shine = engine::GameObject::Create(name, parent);
    shine.SetLayer(kPlaneRenderLayer);
    auto& sprite = shine.AddComponent<engine::SpriteRenderer>();
    sprite.SetArt("Art/Canvas/TouchShine" + std::to_string(n), {1, 1});
    // One step above the eraser cursor, which sits at the outline's order plus 1.
    sprite.SetSortingOrder(kOutlineOrder + 2);
    return shine;
}

// The registered builder takes a parent and nothing else, so each lambda fixes its own number.
const engine::TemplateRegistrar shine1("touch_shine-1", [](engine::Transform* p) -> engine::GameObject& {
    return BuildTouchShine(1, p);
});
const engine::TemplateRegistrar shine2("touch_shine-2", [](engine::Transform* p) -> engine::GameObject& {
    return BuildTouchShine(2, p);
});
const engine::TemplateRegistrar shine3("touch_shine-3", [](engine::Transform* p) -> engine::GameObject& {
    return BuildTouchShine(3, p);
});
const engine::TemplateRegistrar shine4("touch_shine-4", [](engine::Transform* p) -> engine::GameObject& {
    return BuildTouchShine(4, p);
});

}  // namespace

void AddStrokeInput(engine::GameObject& screenCameraObject, CanvasController& canvas, engine::Camera& screenCamera,
                    CameraSizeHandler& fit) {
    auto& input = screenCameraObject.AddComponent<ScreenCameraController>();
    input.Canvas = &canvas;
    // Copied from the canvas at this moment, so the canvas must have its configuration before this
    // call.
    input.LineConfig = canvas.LineConfig;
    input.Camera = &screenCamera;
    input.CameraSize = &fit;
    // The callbacks hold this Ref and test it on each call, so a fill reported after the canvas is
    // gone does nothing.
    engine::Ref<CanvasController> owner = &canvas;
    input.onNumberFilled = [owner](int layer) {
        if (CanvasController* c = owner.get())
            c->CallNumberAnimation(layer, false, false, "0");
    };
    input.onWrongNumber = [owner](int layer, int number) {
        if (CanvasController* c = owner.get())
            c->ActiveErasedNumber(layer, number, true);
    };
    input.ColorFill = game::audio::LoadClip(kColorFillSound, "Pinselo");
}

// The name is part of the contract: ScreenCameraController::HandleMouse begins a line only on an
// object called kSurfaceName. It has a collider and no renderer, so it can be hit but is not
// drawn.
engine::GameObject& DrawingSurface(engine::Transform& canvas) {
    engine::GameObject& surface = engine::GameObject::Create(MyInputController::kSurfaceName, &canvas);
    surface.AddComponent<engine::BoxCollider2D>().SetSize(
        {static_cast<float>(CanvasController::OutlineWidth), static_cast<float>(CanvasController::OutlineHeight)});
    return surface;
}

engine::GameObject& EraserCursor(engine::Transform& canvas) {
    engine::GameObject& cursor = engine::GameObject::Create("EraserCursor", &canvas);
    cursor.SetLayer(kPlaneRenderLayer);
    auto& sprite = cursor.AddComponent<engine::SpriteRenderer>();
    sprite.SetArt(kEraserCursorArt, {1, 1});
    sprite.SetSortingOrder(kOutlineOrder + 1);
    // The art is set at 1 by 1, so this scale alone makes the cursor 60 by 60.
    cursor.transform().SetLocalScale({kEraserCursorSize, kEraserCursorSize, 1});
    cursor.SetActive(false);
    return cursor;
}

}  // namespace game::pinselo

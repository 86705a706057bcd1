/*
 * Builds the canvas object tree in code and hands out its controller. BuildPinselo is registered
 * as a template, and EnsurePinselo instantiates it only when the UI controller holds no canvas
 * yet. Two cameras share the tree: one draws brush swatches into the paint, the other shows the
 * planes on the screen. References between the parts are wired here, while the paint to draw into
 * arrives with a load.
 */
#include "game/canvas/pinselo/PinseloTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/canvas/CameraSizeHandler.h"
#include "game/canvas/CanvasController.h"
#include "game/canvas/LineConfig.h"
#include "game/canvas/SaveStickerOnPostRenderer.h"
#include "game/canvas/input/ScreenCameraController.h"
#include "game/canvas/input/StrokeInputTemplate.h"
#include "game/canvas/numbers/NumberLabels.h"
#include "game/canvas/pinselo/CanvasCameraController.h"
#include "game/canvas/pinselo/CanvasPlane.h"
#include "game/core/controller/GameUIController.h"

namespace game::pinselo {
namespace {

std::shared_ptr<engine::Texture2D> Sheet(const char* name, engine::Color32 colour) {
    auto sheet = std::make_shared<engine::Texture2D>(CanvasController::OutlineWidth, CanvasController::OutlineHeight,
                                                     engine::TextureFormat::RGBA32);
    sheet->Fill(colour);
    sheet->SetName(name);
    sheet->SetFilterMode(engine::FilterMode::Point);
    return sheet;
}

// An empty object the canvas expects (its contents come with the modes that use it), switched off.
engine::GameObject& Slot(const char* name, engine::Transform& parent) {
    engine::GameObject& slot = engine::GameObject::Create(name, &parent);
    slot.SetActive(false);
    return slot;
}

// The label copied for every numbered area: a number sprite in front of the outline, switched off.
engine::GameObject& NumberLabelTemplate(engine::Transform& parent) {
    engine::GameObject& label = engine::GameObject::Create("NumberTemplate", &parent);
    label.SetLayer(kPlaneRenderLayer);
    auto& sprite = label.AddComponent<engine::SpriteRenderer>();
    sprite.SetArt(std::string(game::numberlabels::kArtFolder) + "Label",
                  {game::numberlabels::kArtSize, game::numberlabels::kArtSize});
    // Order 2, one above the outline's 1, so the outline does not cover the digits.
    sprite.SetSortingOrder(kOutlineOrder + 1);
    label.SetActive(false);
    return label;
}

engine::GameObject& BuildPinselo(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::Create("Pinselo", parent);
    // The canvas object has to stay the root's first child, as EnsurePinselo looks for the
    // controller on child 0.
    engine::GameObject& canvasObject = engine::GameObject::Create("PinseloCanvas", &root.transform());
    canvasObject.SetLayer(kPlaneRenderLayer);
    auto& canvas = canvasObject.AddComponent<CanvasController>();
    canvas.LineConfig = &canvasObject.AddComponent<LineConfig>();

    engine::GameObject& canvasCameraObject = engine::GameObject::Create("CanvasCamera", &canvasObject.transform());
    // The planes' quads are flat at z 0, so the camera stands ten units back from them.
    canvasCameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& canvasCamera = canvasCameraObject.AddComponent<engine::Camera>();
    canvasCamera.SetDepth(kCanvasCameraDepth);
    canvasCamera.SetClearFlags(engine::CameraClearFlags::Nothing);
    // Each of the two cameras draws one layer: this mask picks the brush swatches, while the
    // screen camera's 1 << 5 = 32 picks the planes.
    canvasCamera.SetCullingMask(1 << canvas.BrushLayerId);
    // A starting value; CanvasCameraController::Init replaces it with half the canvas's own
    // height.
    canvasCamera.SetOrthographicSize(CanvasController::OutlineHeight / 2.0f);
    canvasCamera.SetEnabled(false);  // until a load gives it the paint to draw into
    auto& canvasCameraController = canvasCameraObject.AddComponent<CanvasCameraController>();
    canvasCameraController.Camera = &canvasCamera;
    canvasCameraController.Whitetexture = Sheet("Whitetexture", {255, 255, 255, 255});
    canvasCameraController.BlackTexture = Sheet("BlackTexture", {0, 0, 0, 255});
    canvas.CanvasCameraController = &canvasCameraController;
    canvasCameraObject.AddComponent<SaveStickerOnPostRenderer>();  // saves the paint after the camera drew it

    engine::GameObject& screenCameraObject = engine::GameObject::Create("ScreenCamera", &canvasObject.transform());
    screenCameraObject.transform().SetLocalPosition({0, 0, -10});
    auto& screenCamera = screenCameraObject.AddComponent<engine::Camera>();
    screenCamera.SetDepth(kScreenCameraDepth);
    // Clearing depth alone keeps the colours already on the screen, so what was drawn before stays
    // visible around the planes.
    screenCamera.SetClearFlags(engine::CameraClearFlags::Depth);
    screenCamera.SetCullingMask(1 << kPlaneRenderLayer);
    // Half the visible height: 350 shows 700 units, so a picture 592 high leaves 54 above and
    // below while this size stands.
    screenCamera.SetOrthographicSize(350);
    auto& fit = screenCameraObject.AddComponent<CameraSizeHandler>();
    canvas.screenCameraController = &screenCameraObject;
    AddStrokeInput(screenCameraObject, canvas, screenCamera, fit);

    canvas.mask = &Slot("mask", canvasObject.transform());
    canvas.MyCanvas = &Slot("NumberCanvas", canvasObject.transform());
    canvas.MyObj = &Slot("Numbers", canvas.MyCanvas->transform());
    canvas.Template = &NumberLabelTemplate(canvasObject.transform());
    // Labels sit at their layout point less this offset, which puts each on its area's seed pixel.
    canvas.MyObj->transform().SetLocalPosition({-119, 0, 0});
    // Art "1" is pushed first and "13" last, so in a list that starts empty number n is found at
    // index n - 1.
    for (int n = 1; n <= 13; ++n)
        canvas.MyTest.push_back(game::numberlabels::kArtFolder + std::to_string(n));
    canvas.SelectedEraser = &EraserCursor(canvasObject.transform());
    canvas.Pattern_Bg = &Slot("Pattern_Bg", canvasObject.transform());
    DrawingSurface(canvasObject.transform());
    return root;
}

// Registered during static initialisation, before EnsurePinselo can ask for the path.
const engine::TemplateRegistrar registrar(kTemplatePath, &BuildPinselo);

}  // namespace

// Returns the UI controller's canvas when there is one; otherwise builds one and stores it there
// for the next call. The result is null when the template yields no canvas, so callers have to
// check it.
CanvasController* EnsurePinselo() {
    GameUIController* controller = GameUIController::Instance.get();
    if (controller && controller->PinseloCanvas)
        return controller->PinseloCanvas.get();
    engine::GameObject* root = engine::TemplateRegistry::Instantiate(kTemplatePath);
    // The chain tolerates a null root or one without children, leaving the canvas null for the
    // check below.
    engine::Transform* first = root && root->transform().childCount() > 0 ? root->transform().GetChild(0) : nullptr;
    CanvasController* canvas = first ? first->gameObject().GetComponent<CanvasController>() : nullptr;
    if (!canvas) {
        engine::Log::Error("Pinselo", "the canvas template did not build a canvas");
        return nullptr;
    }
    root->SetName("Pinselo");
    if (controller)
        controller->PinseloCanvas = canvas;
    return canvas;
}

}  // namespace game::pinselo

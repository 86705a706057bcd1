// The built-in template "LanguageChangeHandler": a canvas of its own, drawn over everything, with a small bar in the
// bottom-left corner: the previous-language button, the name of the language in force and the next-language button.
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/content/devtools/LanguageChangeHandler.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildLanguageChangeHandler(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("LanguageChangeHandler", parent);
    engine::Place(root, Placement::Stretch());
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(100);
    root.AddComponent<engine::GraphicRaycaster>();  // its buttons answer only through a raycaster of its own
    root.AddComponent<engine::CanvasScaler>().SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    auto& handler = root.AddComponent<LanguageChangeHandler>();

    engine::GameObject& bar = Panel(root, "Bar", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {380, 56}}, {0, 0, 0, 0.55f});
    Bind(TextButton(bar, "Previous", Placement::Centre({56, 48}, {-154, 0}), "<"), handler,
         &LanguageChangeHandler::OnPreviousButtonPressed);
    handler.languageName = &Label(bar, "languageName", "", 24, Placement::Centre({240, 48}),
                                  engine::TextAnchor::MiddleCenter, engine::Color::white());
    Bind(TextButton(bar, "Next", Placement::Centre({56, 48}, {154, 0}), ">"), handler,
         &LanguageChangeHandler::OnNextButtonPressed);
    return root;
}

const engine::TemplateRegistrar registrar("LanguageChangeHandler", &BuildLanguageChangeHandler);

}  // namespace

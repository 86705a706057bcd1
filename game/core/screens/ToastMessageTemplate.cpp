// The template "Prefabs/ToastMessage": the central controller's toast, a dark strip near the bottom of the screen
// with one line of text ("Text"), drawn over the screens. It lets touches through.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace {

using engine::Placement;

constexpr int kToastSortingOrder = 80;  // over the screens, under the rainbow overlay

engine::GameObject& BuildToastMessage(engine::Transform* parent) {
    engine::GameObject& toast = engine::GameObject::CreateUI("ToastMessage", parent);
    engine::Place(toast, Placement::Bottom(140, {640, 64}));
    auto& layer = toast.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kToastSortingOrder);
    auto& strip = toast.AddComponent<engine::Image>();
    strip.SetColor({0.1f, 0.1f, 0.15f, 0.85f});
    strip.SetRaycastTarget(false);
    engine::GameObject& label = engine::AddUIObject(toast, "Text", Placement::Stretch(16, 4, 16, 4));
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(26);
    text.SetColor(engine::Color::white());
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return toast;
}

const engine::TemplateRegistrar registrar("Prefabs/ToastMessage", &BuildToastMessage);

}  // namespace

// The template "Prefabs/ReportTranslationToast": the screen stack's short toast, a dark rounded strip near the
// bottom of the canvas with one line of text ("Text"). It lets touches through.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"

namespace {

using engine::Placement;

engine::GameObject& BuildReportTranslationToast(engine::Transform* parent) {
    engine::GameObject& toast = engine::GameObject::CreateUI("ReportTranslationToast", parent);
    engine::Place(toast, Placement::Bottom(60, {640, 64}));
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

const engine::TemplateRegistrar registrar("Prefabs/ReportTranslationToast", &BuildReportTranslationToast);

}  // namespace

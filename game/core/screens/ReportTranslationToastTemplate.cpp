// The template "Prefabs/ReportTranslationToast": the screen stack's short toast, the kit's dark rounded strip near the
// bottom of the canvas with one line of text ("Text"). It lets touches through.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

engine::GameObject& BuildReportTranslationToast(engine::Transform* parent) {
    engine::GameObject& toast = engine::GameObject::CreateUI("ReportTranslationToast", parent);
    engine::Place(toast, Placement::Bottom(60, {640, 64}));
    screenkit::Art(toast, screenkit::art::kToast, screenkit::art::kToastBorder);
    engine::GameObject& label = engine::AddUIObject(toast, "Text", Placement::Stretch(24, 10, 24, 4));
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(26);
    text.SetColor(engine::Color::white());
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
    return toast;
}

const engine::TemplateRegistrar registrar("Prefabs/ReportTranslationToast", &BuildReportTranslationToast);

}  // namespace

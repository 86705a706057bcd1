// The template "Prefabs/ReportTranslationToast": the screen stack's short toast, the kit's dark rounded strip near the
// bottom of the canvas with one line of text ("Text"). It lets touches through.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

engine::GameObject& BuildReportTranslationToast(engine::Transform* parent) {
    engine::GameObject& toast = engine::GameObject::CreateUI("ReportTranslationToast", parent);
    engine::Place(toast, Placement::Bottom(60, {640, 64}));
    game::screenkit::Toast(toast);
    return toast;
}

const engine::TemplateRegistrar registrar("Prefabs/ReportTranslationToast", &BuildReportTranslationToast);

}  // namespace

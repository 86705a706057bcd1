// The template "Prefabs/ToastMessage": the central controller's toast, the kit's dark strip near the bottom of the
// screen with one line of text ("Text"), drawn over the screens. It lets touches through.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;

constexpr int kToastSortingOrder = 80;  // over the screens, under the rainbow overlay

engine::GameObject& BuildToastMessage(engine::Transform* parent) {
    engine::GameObject& toast = engine::GameObject::CreateUI("ToastMessage", parent);
    engine::Place(toast, Placement::Bottom(140, {640, 64}));
    auto& layer = toast.AddComponent<engine::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kToastSortingOrder);
    game::screenkit::Toast(toast);
    return toast;
}

const engine::TemplateRegistrar registrar("Prefabs/ToastMessage", &BuildToastMessage);

}  // namespace

// The screen template "Prefabs/UIScreens/QuitConfirmPopup": a dimmed full-size layer with the popup's kit card and
// heading.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/QuitGamePopup.h"

namespace {

engine::GameObject& BuildQuitConfirmPopup(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = screenkit::Popup(parent, "QuitConfirmPopup", {620, 380}, panel);
    engine::GameObject& header =
        screenkit::Label(*panel, "txt_Header", "", 38, engine::Placement::Centre({540, 60}, {0, 120})).gameObject();

    auto& popup = root.AddComponent<QuitGamePopup>();
    popup.txt_Header = &header;
    auto& transition = root.AddComponent<WindowTransition>();
    transition.WindowContent = panel;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/QuitConfirmPopup", &BuildQuitConfirmPopup);

}  // namespace

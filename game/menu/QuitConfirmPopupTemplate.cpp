// The screen template "Prefabs/UIScreens/QuitConfirmPopup": a full-size layer with the popup's panel and heading.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/animation/WindowTransition.h"
#include "game/menu/QuitGamePopup.h"

namespace {

engine::GameObject& BuildQuitConfirmPopup(engine::Transform* parent) {
    engine::GameObject& root = engine::GameObject::CreateUI("QuitConfirmPopup", parent);
    root.rectTransform()->SetAnchors({0, 0}, {1, 1});
    engine::GameObject& panel = engine::GameObject::CreateUI("WindowContent", &root.transform());
    panel.rectTransform()->SetSizeDelta({620, 380});
    engine::GameObject& header = engine::GameObject::CreateUI("txt_Header", &panel.transform());
    header.rectTransform()->SetAnchoredPosition({0, 120});

    auto& popup = root.AddComponent<QuitGamePopup>();
    popup.txt_Header = &header;
    auto& transition = root.AddComponent<WindowTransition>();
    transition.WindowContent = &panel;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/QuitConfirmPopup", &BuildQuitConfirmPopup);

}  // namespace

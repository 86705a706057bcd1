// The screen template "Prefabs/UIScreens/QuitConfirmPopup": a dimmed layer with the popup's card, a picture of the
// lion's door, the heading, and the No and Yes buttons.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/QuitGamePopup.h"

namespace {

using engine::Placement;
using namespace screenkit;

engine::GameObject& BuildQuitConfirmPopup(engine::Transform* parent) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Popup(parent, "QuitConfirmPopup", {640, 440}, panel);
    auto& popup = root.AddComponent<QuitGamePopup>();
    engine::GameObject& picture = engine::AddUIObject(*panel, "Picture", Placement::Top(30, {200, 150}));
    Art(picture, "Art/Menu/PopupQuit");
    engine::GameObject& header =
        LocalisedLabel(*panel, "txt_Header", "txtQuitHeading", 34, Placement::Centre({560, 70}, {0, -20})).gameObject();
    popup.txt_Header = &header;
    engine::Button& no = TextButton(*panel, "btnNo", Placement::Bottom(40, {220, 96}), "", "txtNo", Look::Go);
    engine::Place(no.gameObject(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-130, 40}, {220, 96}});
    Bind(no, popup, &QuitGamePopup::onNoButtonClick);
    engine::Button& yes = TextButton(*panel, "btnYes", Placement::Bottom(40, {220, 96}), "", "txtYes", Look::Danger);
    engine::Place(yes.gameObject(), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {130, 40}, {220, 96}});
    Bind(yes, popup, &QuitGamePopup::onYesButtonClick);

    auto& transition = root.AddComponent<WindowTransition>();
    transition.WindowContent = panel;
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/QuitConfirmPopup", &BuildQuitConfirmPopup);

}  // namespace

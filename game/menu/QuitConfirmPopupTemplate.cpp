// The screen template "Prefabs/UIScreens/QuitConfirmPopup": a dimmed layer with the popup's card, a picture of the
// lion's door, the heading, and the No and Yes buttons.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/QuestionPopup.h"
#include "game/core/ui/ScreenKit.h"
#include "game/menu/QuitGamePopup.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// Builds the popup from the shared question layout: the shape names the two buttons, and the
// lambda adds what is particular to quitting. The returned root carries both QuitGamePopup and the
// transition.
engine::GameObject& BuildQuitConfirmPopup(engine::Transform* parent) {
    const QuestionShape shape{"QuitConfirmPopup",
                              {640, 440},
                              {220, 96},
                              40,
                              130,
                              {"btnNo", "", "txtNo", Look::Go},
                              {"btnYes", "", "txtYes", Look::Danger}};
    // Filled in by the lambda, which captures it by reference. Both Bind calls below dereference
    // it, so QuestionPopup has to run the lambda before it returns.
    QuitGamePopup* popup = nullptr;
    const QuestionParts parts = QuestionPopup(parent, shape, [&](engine::GameObject& root, engine::GameObject& panel) {
        popup = &root.AddComponent<QuitGamePopup>();
        engine::GameObject& picture = engine::AddUIObject(panel, "Picture", Placement::Top(30, {200, 150}));
        Art(picture, "Art/Menu/PopupQuit");
        popup->txt_Header =
            &LocalisedLabel(panel, "txt_Header", "txtQuitHeading", 34, Placement::Centre({560, 70}, {0, -20}))
                 .gameObject();
    });
    // Left gets the No handler and right the Yes handler, in the order the shape lists btnNo and
    // btnYes; change the two together.
    Bind(parts.left, *popup, &QuitGamePopup::onNoButtonClick);
    Bind(parts.right, *popup, &QuitGamePopup::onYesButtonClick);

    auto& transition = parts.root.AddComponent<WindowTransition>();
    transition.WindowContent = &parts.card;
    return parts.root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/QuitConfirmPopup", &BuildQuitConfirmPopup);

}  // namespace

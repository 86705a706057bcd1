// The screen template "Prefabs/UIScreens/DeleteUserFromGame": a card with the question (the child's name in it),
// the close cross and the Yes and No buttons.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/profiles/screens/DeleteUserDataPopup.h"
#include "game/core/ui/QuestionPopup.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

engine::GameObject& BuildDeleteUserFromGame(engine::Transform* parent) {
    const QuestionShape shape{
        DeleteUserDataPopup::kScreenName,   {640, 380}, {220, 76}, 40, 135, {"btn_Yes", "Yes", "txtYes", Look::Danger},
        {"btn_No", "No", "txtNo", Look::Go}};
    engine::Text* question = nullptr;
    engine::Button* close = nullptr;
    const QuestionParts parts = QuestionPopup(parent, shape, [&](engine::GameObject&, engine::GameObject& card) {
        // The question is set by the screen with the name filled in; its element follows the language's font.
        question = &Label(card, "txt_Question", "Delete this profile?", 38, Placement::Centre({540, 150}, {0, 40}));
        question->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        question->gameObject().AddComponent<LocaleText_uGUI>();
        close = &CloseButton(card);
    });
    engine::GameObject& root = parts.root;

    auto& screen = root.AddComponent<DeleteUserDataPopup>();
    screen.ObjText = question;
    engine::Ref<DeleteUserDataPopup> self(&screen);
    parts.left.onClick.AddListener([self] {
        if (self)
            self->OnYesBtnClick();
    });
    parts.right.onClick.AddListener([self] {
        if (self)
            self->OnNoBtnClick();
    });
    close->onClick.AddListener([self] {
        if (self)
            self->OnCloseBtnClick();
    });
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/DeleteUserFromGame", &BuildDeleteUserFromGame);

}  // namespace

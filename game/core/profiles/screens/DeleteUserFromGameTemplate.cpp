// The screen template "Prefabs/UIScreens/DeleteUserFromGame": a card with the question (the child's name in it),
// the close cross and the Yes and No buttons.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/profiles/screens/DeleteUserDataPopup.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace screenkit;

engine::GameObject& BuildDeleteUserFromGame(engine::Transform* parent) {
    engine::GameObject* card = nullptr;
    engine::GameObject& root = Popup(parent, DeleteUserDataPopup::kScreenName, {640, 380}, card);
    // The question is set by the screen with the name filled in; its element follows the language's font.
    engine::Text& question =
        Label(*card, "txt_Question", "Delete this profile?", 38, Placement::Centre({540, 150}, {0, 40}));
    question.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    question.gameObject().AddComponent<LocaleText_uGUI>();
    engine::Button& close = CloseButton(*card);
    engine::Button& yes = TextButton(*card, "btn_Yes", Placement::Bottom(40, {220, 76}), "Yes", "txtYes", Look::Danger);
    yes.rectTransform()->SetAnchoredPosition({-135, 40});
    engine::Button& no = TextButton(*card, "btn_No", Placement::Bottom(40, {220, 76}), "No", "txtNo", Look::Go);
    no.rectTransform()->SetAnchoredPosition({135, 40});

    auto& screen = root.AddComponent<DeleteUserDataPopup>();
    screen.ObjText = &question;
    engine::Ref<DeleteUserDataPopup> self(&screen);
    yes.onClick.AddListener([self] {
        if (self)
            self->OnYesBtnClick();
    });
    no.onClick.AddListener([self] {
        if (self)
            self->OnNoBtnClick();
    });
    close.onClick.AddListener([self] {
        if (self)
            self->OnCloseBtnClick();
    });
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/DeleteUserFromGame", &BuildDeleteUserFromGame);

}  // namespace

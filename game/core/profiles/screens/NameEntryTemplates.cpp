// The screen templates "Prefabs/UIScreens/AddUserDetails" and "Prefabs/UIScreens/EditUserDetails": the same card
// with a title, the close cross, the name field, the already-added notice under it (hidden) and the add or save
// button, which stays off until a name is typed.
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "game/core/profiles/screens/AddUserPopupScript.h"
#include "game/core/profiles/screens/EditUserDetails.h"
#include "game/core/ui/ScreenKit.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

// The parts of a card that its screen must be wired to. The pointers own nothing: the objects
// belong to the tree under root. BuildCard sets all five before it returns.
struct NameEntryCard {
    engine::GameObject* root = nullptr;
    engine::Button* close = nullptr;
    engine::InputField* field = nullptr;
    engine::GameObject* notice = nullptr;
    engine::Button* confirm = nullptr;
};

NameEntryCard BuildCard(engine::Transform* parent, const char* screenName, const char* titleId, const char* title,
                        const char* confirmId, const char* confirm) {
    NameEntryCard parts;
    engine::GameObject* card = nullptr;
    // Popup returns the root and hands the card back through its last argument, so it has to run
    // before the parts below are hung on the card.
    parts.root = &Popup(parent, screenName, {640, 400}, card);
    LocalisedLabel(*card, "txt_Title", titleId, title, 42, Placement::Top(34, {520, 60}));
    parts.close = &CloseButton(*card);
    parts.field = &NameField(*card, Placement::Centre({480, 84}, {0, 20}));
    engine::Text& notice = LocalisedLabel(*card, "AlreadyAddText", "txtNameAlreadyAdded", "This name is already added",
                                          28, Placement::Centre({520, 44}, {0, -52}));
    notice.SetColor(kDanger);
    // Kept as the object, not the text, because the screens show and hide the notice with
    // SetActive.
    parts.notice = &notice.gameObject();
    parts.notice->SetActive(false);
    // TextButton takes the text before its id, the reverse of LocalisedLabel above. The object is
    // called btn_Add on both screens, even where it reads "Save".
    parts.confirm = &TextButton(*card, "btn_Add", Placement::Bottom(34, {260, 76}), confirm, confirmId, Look::Go);
    return parts;
}

// Binds the close and confirm buttons of a card to the screen's handlers, each handed its own button.
template <class Screen>
void BindButtons(Screen& screen, const NameEntryCard& parts) {
    // Screen can be any component with OnCloseButtonPressed and OnADDBtnClick taking a GameObject
    // pointer; the two screens share no base class of their own.
    engine::Ref<Screen> self(&screen);
    // The listeners copy these Refs because `parts` is a local of the builder and is gone by the
    // time a button is pressed.
    engine::Ref<engine::GameObject> close(&parts.close->gameObject()), confirm(&parts.confirm->gameObject());
    parts.close->onClick.AddListener([self, close] {
        if (self)
            self->OnCloseButtonPressed(close.get());
    });
    parts.confirm->onClick.AddListener([self, confirm] {
        if (self)
            self->OnADDBtnClick(confirm.get());
    });
}

engine::GameObject& BuildAddUserDetails(engine::Transform* parent) {
    NameEntryCard parts =
        BuildCard(parent, AddUserPopupScript::kScreenName, "txtAddChild", "Add a child", "txtAdd", "Add");
    auto& screen = parts.root->AddComponent<AddUserPopupScript>();
    screen.InputField = parts.field;
    screen.AlreadyAddText = parts.notice;
    screen.AddButton = parts.confirm;
    BindButtons(screen, parts);
    return *parts.root;
}

engine::GameObject& BuildEditUserDetails(engine::Transform* parent) {
    NameEntryCard parts =
        BuildCard(parent, EditUserDetails::kScreenName, "txtEditChildName", "Change the name", "txtSave", "Save");
    auto& screen = parts.root->AddComponent<EditUserDetails>();
    screen.InputField = parts.field;
    screen.AlreadyAddText = parts.notice;
    // The same confirm button is SaveButton here and AddButton on the other screen, yet
    // BindButtons sends both to OnADDBtnClick.
    screen.SaveButton = parts.confirm;
    BindButtons(screen, parts);
    return *parts.root;
}

// These objects are constructed during static initialisation, before any screen is asked for by
// path. The last part of each path repeats the screen's kScreenName, written out by hand.
const engine::TemplateRegistrar addRegistrar("Prefabs/UIScreens/AddUserDetails", &BuildAddUserDetails);
const engine::TemplateRegistrar editRegistrar("Prefabs/UIScreens/EditUserDetails", &BuildEditUserDetails);

}  // namespace

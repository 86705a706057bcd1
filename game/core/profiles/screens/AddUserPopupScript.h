// The name entry "AddUserDetails" for a new child: the field takes letters, digits and spaces only, the add button
// works once a name is typed, and a name the profile store would refuse (one it knows already, ignoring letter
// case) shows the already-added notice for a second and writes nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class AddUserPopupScript : public engine::Component {
  public:
    static constexpr const char* kScreenName = "AddUserDetails";
    static constexpr float kNoticeSeconds = 1;

    engine::Ref<engine::InputField> InputField;      // the name field
    engine::Ref<engine::GameObject> AlreadyAddText;  // the already-added notice
    engine::Ref<engine::Button> AddButton;           // the add button the field switches on and off

    // On every change of the field: the add button works, and its label's outline shows, exactly when the name is
    // not empty.
    void OnStartField(engine::GameObject* button);
    void OnADDBtnClick(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);

    // True when the profile store would take `name` as a new child: valid, unknown ignoring case, room left.
    static bool StoreAcceptsNewChild(const std::string& name);

    void Awake() override;
    void OnEnable() override;

  private:
    void OnFieldChanged();
    void HideNotice();
    void CloseScreen();
};

// The renaming screen "EditUserDetails": the field starts with the row's name and takes letters, digits and spaces
// only. Saving a name the profile store knows already (ignoring letter case, the child itself included) shows the
// already-added notice for a second and writes nothing; otherwise the row and the child take the new name.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

class EditUserDetails : public engine::Component {
  public:
    static constexpr const char* kScreenName = "EditUserDetails";
    static constexpr float kNoticeSeconds = 1;

    engine::Ref<engine::InputField> InputField;
    engine::Ref<engine::GameObject> AlreadyAddText;
    engine::Ref<engine::GameObject> currentSelectObject;  // the list row being renamed, handed over by the list
    std::string currentChildName;                         // its name when the screen opened
    bool isUpdateText = false;                            // the field was edited
    engine::Ref<engine::Button> SaveButton;               // the button the field switches on and off

    // An edit of the field by the user.
    void OnInputFieldText(const std::string& text);
    void OnStartField(engine::GameObject* button);
    // Save.
    void OnADDBtnClick(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void OnFieldChanged(const std::string& text);
    void HideNotice();
    void CloseScreen();
};

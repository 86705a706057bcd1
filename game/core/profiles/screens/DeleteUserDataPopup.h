// The confirmation "DeleteUserFromGame" before a child is deleted: the localised question with the child's name in
// place of "###", Yes (delete the child and its row) and No.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class DeleteUserDataPopup : public engine::Component {
  public:
    static constexpr const char* kScreenName = "DeleteUserFromGame";
    static constexpr const char* kQuestionId = "txtDeleteProfileConfirm";

    engine::Ref<engine::GameObject> ObjToDelete;  // the list row of the child, handed over by the list
    engine::Ref<engine::Text> ObjText;            // the question

    void OnYesBtnClick();
    void OnNoBtnClick();
    void OnCloseBtnClick();

    void Start() override;
    void OnDisable() override;

  private:
    void ShowQuestion();
};

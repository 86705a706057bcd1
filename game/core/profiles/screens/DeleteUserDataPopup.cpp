#include "game/core/profiles/screens/DeleteUserDataPopup.h"

#include <algorithm>

#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

void DeleteUserDataPopup::Start() {
    ShowQuestion();
}

void DeleteUserDataPopup::OnDisable() {
    ObjToDelete = nullptr;
}

void DeleteUserDataPopup::ShowQuestion() {
    if (!ObjText || !ObjToDelete)
        return;
    LocalizationExtention::setFormattedTextWithID(ObjText.get(), kQuestionId, {"###", ObjToDelete->name()});
    // The question carries the name: a language change must not put the table text back.
    if (auto* localised = ObjText->gameObject().GetComponent<LocaleText_uGUI>())
        localised->txtID.clear();
}

void DeleteUserDataPopup::OnYesBtnClick() {
    if (!InputController::canInput())
        return;
    if (engine::GameObject* row = ObjToDelete.get()) {
        const std::string child = row->name();
        if (MultiUserController* store = MultiUserController::Instance.get()) {
            // The row goes only with its child: the store keeps the last child, and a delete whose save failed.
            if (store->DeleteChild(child))
                engine::DestroyImmediate(row);
        }
    }
    ObjToDelete = nullptr;
    OnNoBtnClick();
}

void DeleteUserDataPopup::OnNoBtnClick() {
    if (!InputController::canInput())
        return;
    ScreenPress::Click();
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(false);
}

void DeleteUserDataPopup::OnCloseBtnClick() {
    OnNoBtnClick();
}

/*
 * Runs the form that adds a child: the typed text is cleaned, the add button follows whether a
 * name is left, and a press checks the name against the store before saving. A refusal shows a
 * notice for a while and then empties the field, whereas a saved child closes the form after a
 * short delay. The delayed steps run by message name, so the names in Awake and in the Invoke
 * calls must agree.
 */
#include "game/core/profiles/screens/AddUserPopupScript.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Outline.h"
#include "game/core/profiles/ChildNameRules.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/screens/ChildNameFilter.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/core/profiles/screens/ProfileNameButton.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::ChildNameFilter;
using game::ChildNameRules;
using game::ProfileNameButton;
using game::ScreenPress;

void AddUserPopupScript::Awake() {
    RegisterMessage("HideNotice", [this] { HideNotice(); });
    RegisterMessage("CloseScreen", [this] { CloseScreen(); });
    if (InputField)
        InputField->onValueChanged.AddListener([this](const std::string&) { OnFieldChanged(); });
}

void AddUserPopupScript::OnEnable() {
    if (!InputField)
        return;
    // Emptied without notification, so OnFieldChanged does not run and the button's state has to
    // be set explicitly below.
    InputField->SetTextWithoutNotify("");
    ChildNameFilter::Install(*InputField);
    OnStartField(AddButton ? &AddButton->gameObject() : nullptr);
}

void AddUserPopupScript::OnFieldChanged() {
    // Text that came in past the typing filter (a paste, a whole text set at once) is cleaned as well.
    ChildNameFilter::CleanField(*InputField);
    OnStartField(AddButton ? &AddButton->gameObject() : nullptr);
}

// Judges the button by NameOf, the same reading used on a press, so text that yields no name does
// not count as input.
void AddUserPopupScript::OnStartField(engine::GameObject* button) {
    ProfileNameButton::Show(button, InputField && !ChildNameFilter::NameOf(*InputField).empty());
}

// The store is tested first because the later checks use it. The count must be below the limit
// before adding: kMaxChildren - 1 children still allow one more, kMaxChildren do not.
bool AddUserPopupScript::StoreAcceptsNewChild(const std::string& name) {
    const MultiUserController* store = MultiUserController::Instance.get();
    return store && ChildNameRules::IsValid(name) && !store->IsStudentAddAlready(name) &&
           store->CheckUsersCount() < static_cast<int>(ChildNameRules::kMaxChildren);
}

void AddUserPopupScript::OnADDBtnClick(engine::GameObject* button) {
    if (!InputField || !ScreenPress::Take(button, 1.0f))
        return;
    const std::string name = ChildNameFilter::NameOf(*InputField);
    // Passing this check also guarantees that the store exists, which the AddChild call below
    // relies on.
    if (!StoreAcceptsNewChild(name)) {
        if (AlreadyAddText)
            AlreadyAddText->SetActive(true);
        // Drops the timer of an earlier refusal, which would otherwise hide the new notice before
        // its full kNoticeSeconds.
        CancelInvoke("HideNotice");
        Invoke("HideNotice", kNoticeSeconds);
        return;
    }
    // The form stays open when the new child could not be saved (the store logged why).
    if (!MultiUserController::Instance->AddChild(name, true))
        return;
    // Set only after a successful save; AddEditUserPopUp::Start reads it and no longer shows the
    // first-time hint.
    engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
    ProfileNameButton::StopCatchingInput(button);
    Invoke("CloseScreen", 0.4f);
}

void AddUserPopupScript::HideNotice() {
    if (AlreadyAddText)
        AlreadyAddText->SetActive(false);
    if (InputField)
        InputField->SetText("");
}

void AddUserPopupScript::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    Invoke("CloseScreen", 0.4f);
}

void AddUserPopupScript::CloseScreen() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

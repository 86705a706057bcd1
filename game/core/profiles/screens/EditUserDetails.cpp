/*
 * Carries a rename from the opening of the form to its close. Start copies the row's name into the
 * field, each edit cleans the text and refreshes the save button, and a save ends in the notice,
 * an open form or a delayed CloseScreen. The list must hand over currentSelectObject before Start
 * reads it. currentChildName keeps the old name throughout, as the key for the rename and for
 * putting the row back.
 */
#include "game/core/profiles/screens/EditUserDetails.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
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

void EditUserDetails::Awake() {
    // Invoke and CancelInvoke find these handlers by name, so the strings here and there must
    // match.
    RegisterMessage("HideNotice", [this] { HideNotice(); });
    RegisterMessage("CloseScreen", [this] { CloseScreen(); });
    // Only the user's edits notify: the name shown at the start is set without notice.
    if (InputField)
        InputField->onValueChanged.AddListener([this](const std::string& text) { OnFieldChanged(text); });
}

void EditUserDetails::OnEnable() {
    if (InputField)
        ChildNameFilter::Install(*InputField);
}

void EditUserDetails::Start() {
    currentChildName = currentSelectObject ? currentSelectObject->name() : "";
    if (InputField)
        InputField->SetTextWithoutNotify(currentChildName);
    // Called by hand, since setting the text without notice leaves the button's state untouched.
    OnStartField(SaveButton ? &SaveButton->gameObject() : nullptr);
}

void EditUserDetails::OnDisable() {
    currentSelectObject = nullptr;
}

void EditUserDetails::OnFieldChanged(const std::string& text) {
    ChildNameFilter::CleanField(*InputField);
    OnInputFieldText(text);
    OnStartField(SaveButton ? &SaveButton->gameObject() : nullptr);
}

void EditUserDetails::OnInputFieldText(const std::string&) {
    isUpdateText = true;
}

void EditUserDetails::OnStartField(engine::GameObject* button) {
    // Judged on the trimmed name, so a field holding only spaces keeps the button off.
    ProfileNameButton::Show(button, InputField && !ChildNameFilter::NameOf(*InputField).empty());
}

void EditUserDetails::OnADDBtnClick(engine::GameObject* button) {
    if (!InputField || !ScreenPress::Take(button, 1.0f))
        return;
    const std::string name = ChildNameFilter::NameOf(*InputField);
    // An untouched name skips the store and just closes. Any edit leads to the test, even one that
    // ends at the old name: "Ann" to "Anna" and back to "Ann" shows the notice.
    if (name != currentChildName || isUpdateText) {
        // The test includes the child itself, so its own name (in any letter case) counts as taken.
        MultiUserController* store = MultiUserController::Instance.get();
        // A missing store counts as a refusal, which also keeps the calls below from using a null
        // pointer.
        if (!store || !ChildNameRules::IsValid(name) || store->IsStudentAddAlready(name)) {
            if (AlreadyAddText)
                AlreadyAddText->SetActive(true);
            // Restarts the full second; a timer left from an earlier press would hide the notice
            // too soon.
            CancelInvoke("HideNotice");
            Invoke("HideNotice", kNoticeSeconds);
            return;
        }
        // The row takes the new name before the store's change event rebuilds the list around it, and gets the
        // old one back when the rename did not hold (the store logged why); the form then stays open.
        auto nameRow = [this](const std::string& rowName) {
            if (engine::GameObject* row = currentSelectObject.get()) {
                row->SetName(rowName);
                if (engine::Transform* label = row->transform().Find("Text"))
                    if (auto* text = label->gameObject().GetComponent<engine::Text>())
                        text->SetText(rowName);
            }
        };
        nameRow(name);
        // The new name goes first, the old one second.
        if (!store->RenameChild(name, currentChildName)) {
            nameRow(currentChildName);
            return;
        }
        engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
        ProfileNameButton::StopCatchingInput(button);
    } else {
        engine::PlayerPrefs::SetInt(game::prefs::kIsFirstTimeUserAdd, 1);
        ProfileNameButton::StopCatchingInput(button);
    }
    Invoke("CloseScreen", 0.3f);
}

void EditUserDetails::HideNotice() {
    if (AlreadyAddText)
        AlreadyAddText->SetActive(false);
    // With the edit mark gone, saving the old name again simply closes the form.
    isUpdateText = false;
}

void EditUserDetails::OnCloseButtonPressed(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    Invoke("CloseScreen", 0.4f);
}

void EditUserDetails::CloseScreen() {
    currentSelectObject = nullptr;
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

/*
 * Builds one row per stored child and keeps rows, highlight, scroll position and buttons in step
 * with the profile store. A toggle press goes through OnBoolChange to the store, whose event comes
 * back to OnCurrentChildChange; the same event also reports changes made elsewhere, and
 * isChildChange tells the two apart. The row object's name is the child's name and the only link
 * between a row and the store. Add, edit, delete, close and share presses pass ScreenPress::Take
 * and then run after a short delay, by message name, through Invoke.
 */
#include "game/core/profiles/screens/AddEditUserPopUp.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "game/core/profiles/ChildNameRules.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/screens/DeleteUserDataPopup.h"
#include "game/core/profiles/screens/EditUserDetails.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/NativeShareController.h"

using game::ChildNameRules;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "AddEditUserPopUp";

// Gives null when the row has no such child or the child lacks the component, so callers test the
// result and a row without that part is still usable.
template <class T>
T* ChildComponent(engine::GameObject& row, const char* child) {
    engine::Transform* found = row.transform().Find(child);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

engine::GameObject* ChildObject(engine::GameObject& row, const char* child) {
    engine::Transform* found = row.transform().Find(child);
    return found ? &found->gameObject() : nullptr;
}

// Looked up again at each use and possibly null, so callers test it or fall back to an empty list
// or name.
MultiUserController* Store() {
    return MultiUserController::Instance.get();
}

}  // namespace

// These names must match the strings given to Invoke in the click handlers below; a renamed
// message has to change in both places.
void AddEditUserPopUp::Awake() {
    RegisterMessage("AddUser", [this] { AddUser(); });
    RegisterMessage("editChild", [this] { editChild(); });
    RegisterMessage("deleteChild", [this] { deleteChild(); });
    RegisterMessage("onClose", [this] { onClose(); });
    RegisterMessage("onShare", [this] { onShare(); });
}

void AddEditUserPopUp::OnEnable() {
    if (btnShare)
        btnShare->SetActive(Store() && Store()->IsNativeShareEnable());
    childChanged_ = engine::Subscription(MultiUserController::onCurrentChildChange, [this] { OnCurrentChildChange(); });
}

void AddEditUserPopUp::OnDisable() {
    childChanged_.reset();
}

// The order matters: names and count are loaded first because DisplayStudentData reads the count,
// and CurrentChildName is set before the rows so that building the current row does not look for
// an older one to switch off.
void AddEditUserPopUp::Start() {
    Block();
    ReloadNames();
    CurrentChildName = Store() ? Store()->CurrentActiveChildName : "";
    // A missing entry reads as 0, so the hint shows until AddUserPopupScript has saved a child and
    // stored 1.
    if (HintImage)
        HintImage->SetActive(engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd, 0) == 0);
    // Names come oldest first and each row is put on top, so A, B, C ends up as C, B, A on screen.
    for (const std::string& name : lstStudentName)
        DisplayStudentData(name);
    SetScrollPosition();
    Unblock();
}

// --- Blocking ---------------------------------------------------------------------------------------------------

void AddEditUserPopUp::Block() {
    // The image stops presses from reaching the rows, while the flag makes OnBoolChange ignore
    // toggle events that still arrive. Blocks are not counted: one Unblock ends however many Block
    // calls came before it.
    if (StopToggle)
        StopToggle->SetRaycastTarget(true);
    isChildChange = false;
}

void AddEditUserPopUp::Unblock() {
    if (StopToggle)
        StopToggle->SetRaycastTarget(false);
    isChildChange = true;
}

// --- Rows ---------------------------------------------------------------------------------------------------------

void AddEditUserPopUp::ReloadNames() {
    // Without a store the list is empty and the count 0. Both are set together because
    // SetScrollPosition combines the count with an index into the list.
    lstStudentName = Store() ? Store()->LoadCreatedUserDataFromAddUser() : std::vector<std::string>{};
    TotalChildUserCount = static_cast<int>(lstStudentName.size());
}

// Rows already marked for destruction are left out, since they can still be among the container's
// children; otherwise FindRow could return a row that is about to vanish.
std::vector<engine::GameObject*> AddEditUserPopUp::Rows() const {
    std::vector<engine::GameObject*> rows;
    if (OptionSelection)
        for (engine::Transform* child : OptionSelection->transform().children())
            if (!child->gameObject().pendingDestroy())
                rows.push_back(&child->gameObject());
    return rows;
}

engine::GameObject* AddEditUserPopUp::FindRow(const std::string& name) const {
    for (engine::GameObject* row : Rows())
        if (row->name() == name)
            return row;
    return nullptr;
}

// The toggle is set without notification, so showing a state never comes back into OnBoolChange as
// if the player had pressed.
void AddEditUserPopUp::ShowAsCurrent(engine::GameObject& row, bool current) {
    if (auto* toggle = ChildComponent<engine::Toggle>(row, "Toggle"))
        toggle->SetIsOnWithoutNotify(current);
    if (auto* label = ChildComponent<engine::Text>(row, "Text"))
        label->SetColor((current ? kCurrentLabel : kOtherLabel).ToColor());
}

// Visits the whole list, so the previous row is switched off in the same pass. The name is
// remembered even when no row carries it.
void AddEditUserPopUp::HighlightCurrent(const std::string& current) {
    for (engine::GameObject* row : Rows())
        ShowAsCurrent(*row, row->name() == current);
    CurrentChildName = current;
}

// Does not look for an existing row of that name; InstantiateStudentRow and OnCurrentChildChange
// check with FindRow before calling it.
void AddEditUserPopUp::DisplayStudentData(const std::string& name) {
    if (!OptionSelection)
        return;
    engine::GameObject* row = engine::TemplateRegistry::Instantiate(goStudentDetail, &OptionSelection->transform());
    if (!row) {
        engine::Log::Error(kLabel, "no row template at", goStudentDetail);
        return;
    }
    // FindRow, HighlightCurrent and OnBoolChange all identify the child by this object name, so it
    // must equal the stored name exactly.
    row->SetName(name);
    row->transform().SetAsFirstSibling();  // the newest child on top
    row->transform().SetLocalScale(engine::Vector3::one());
    if (engine::RectTransform* rect = row->rectTransform())
        rect->SetAnchoredPosition({0, 0});
    if (auto* label = ChildComponent<engine::Text>(*row, "Text"))
        label->SetText(name);
    row->SetActive(true);

    // The listeners hold Refs instead of raw row pointers and resolve them at press time;
    // OnEditClicked and OnDeleteClicked accept a null row.
    engine::Ref<engine::GameObject> rowRef(row);
    if (auto* toggle = ChildComponent<engine::Toggle>(*row, "Toggle")) {
        engine::Ref<engine::Toggle> toggleRef(toggle);
        toggle->onValueChanged.AddListener([this, toggleRef](bool) {
            if (toggleRef)
                OnBoolChange(toggleRef.get());
        });
    }
    if (auto* edit = ChildComponent<engine::Button>(*row, "btn_EditStudentName"))
        edit->onClick.AddListener([this, rowRef] { OnEditClicked(rowRef.get()); });
    if (auto* remove = ChildComponent<engine::Button>(*row, "btn_DeleteStudent"))
        remove->onClick.AddListener([this, rowRef] { OnDeleteClicked(rowRef.get()); });

    ShowAsCurrent(*row, false);
    if (Store() && name == Store()->CurrentActiveChildName) {
        // Covers a new child that has just become current: with Ann highlighted and Ben now
        // current in the store, adding Ben's row first switches Ann's off, then Ben's on.
        if (name != CurrentChildName) {
            if (engine::GameObject* old = FindRow(CurrentChildName); old && old != row)
                ShowAsCurrent(*old, false);
            CurrentChildName = name;
        }
        ShowAsCurrent(*row, true);
    }
    if (TotalChildUserCount == 1)
        DisableDeleteButtonEffectForOneUser();
}

// The names are reloaded even when the row already exists, because the scroll position and the add
// button depend on the new count.
void AddEditUserPopUp::InstantiateStudentRow() {
    ReloadNames();
    if (Store() && !FindRow(Store()->CurrentActiveChildName))
        DisplayStudentData(Store()->CurrentActiveChildName);
    SetScrollPosition();
}

void AddEditUserPopUp::SetScrollPosition() {
    const int n = TotalChildUserCount;
    const std::string current = Store() ? Store()->CurrentActiveChildName : CurrentChildName;
    const auto at = std::find(lstStudentName.begin(), lstStudentName.end(), current);
    // Index in the oldest-first list, so n - i is the row's place counted from the top, starting
    // at 1. A current child missing from the list counts as index 0, the bottom row.
    const int i = at == lstStudentName.end() ? 0 : static_cast<int>(at - lstStudentName.begin());
    // The top three rows need no scrolling. With n = 6 and i = 1 the row is fifth from the top,
    // and y = 5 * 80 - 105 = 295; with rows of kRowHeight its upper edge lies at 320, so it ends
    // 25 below the top of the view. With i = 3 the place is 3 and y stays 0.
    const float y = (n > 3 && n - i > 3) ? static_cast<float>(n - i) * kRowHeight - 105 : 0;
    if (engine::RectTransform* rows = OptionSelection ? OptionSelection->rectTransform() : nullptr) {
        // The rows' height first, so that the scroll view does not clamp the new position to the old content.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rows);
        rows->SetAnchoredPosition({0, y});
    }
    DoAddbtnVisible();
}

// Uses the same limit as StoreAcceptsNewChild in the add form, so the button disappears exactly
// when a further child would be refused for number.
void AddEditUserPopUp::DoAddbtnVisible() {
    if (Addbtn)
        Addbtn->SetActive(TotalChildUserCount < static_cast<int>(ChildNameRules::kMaxChildren));
}

// Works in both directions and depends on a current TotalChildUserCount, so call it after
// ReloadNames when the number of children may have changed.
void AddEditUserPopUp::DisableDeleteButtonEffectForOneUser() {
    if (TotalChildUserCount == 1) {
        const std::vector<engine::GameObject*> rows = Rows();
        // Prefers the row of the one stored name and takes the top row only if no row has that
        // name.
        engine::GameObject* only = lstStudentName.empty() ? nullptr : FindRow(lstStudentName.front());
        if (!only && !rows.empty())
            only = rows.front();
        if (!only)
            return;
        if (auto* remove = ChildComponent<engine::Button>(*only, "btn_DeleteStudent"))
            remove->SetInteractable(false);
        // Remembered so that a later call, once there are more children, can enable this same
        // button again.
        FirstChildObject = only;
        return;
    }
    if (FirstChildObject)
        if (auto* remove = ChildComponent<engine::Button>(*FirstChildObject, "btn_DeleteStudent"))
            remove->SetInteractable(true);
}

// --- Selection ----------------------------------------------------------------------------------------------------

void AddEditUserPopUp::OnBoolChange(engine::Toggle* toggle) {
    // Drops events that arrive while the list is blocked, which keeps its own updates from being
    // treated as presses.
    if (!isChildChange || !toggle)
        return;
    ScreenPress::Click();
    engine::Transform* rowTransform = toggle->transform().parent();
    if (!rowTransform)
        return;
    engine::GameObject& row = rowTransform->gameObject();
    const std::string child = row.name();
    // Blocking before the store is told lets OnCurrentChildChange see that the switch began here,
    // so it skips the reload and the list does not scroll under the player's finger.
    Block();
    if (toggle->isOn()) {
        HighlightCurrent(child);
        if (MultiUserController* store = Store())
            store->SetCurrentActiveChild(child, true);
        // The store's event unblocks the list; a switch it refused raises none.
        if (!isChildChange)
            Unblock();
        return;
    }
    // Pressing the current child's toggle has already turned it off, so it is turned back on here,
    // silently and without telling the store.
    if (child == CurrentChildName)
        ShowAsCurrent(row, true);  // the current child cannot be deselected
    Unblock();
}

void AddEditUserPopUp::OnCurrentChildChange() {
    // Must be read before Block, which clears the flag.
    const bool fromOutside = isChildChange;
    Block();
    if (fromOutside) {
        ReloadNames();
        // Only missing rows are added; going oldest first keeps the newest on top. This comes
        // before HighlightCurrent so that a new current child already has a row to light up.
        for (const std::string& name : lstStudentName)
            if (!FindRow(name))
                DisplayStudentData(name);
        if (MultiUserController* store = Store())
            HighlightCurrent(store->CurrentActiveChildName);
        SetScrollPosition();
    }
    DisableDeleteButtonEffectForOneUser();
    // Also ends the block begun in OnBoolChange when the event answers a press in this list.
    Unblock();
}

// --- Buttons ------------------------------------------------------------------------------------------------------

void AddEditUserPopUp::DestroyHelp() {
    if (HintImage)
        HintImage->SetActive(false);
}

void AddEditUserPopUp::OnAddBtnClick(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    DestroyHelp();
    // Hides the "Txt-ADD" label on the first add press only; the flag is stored even when there is
    // no label to hide.
    if (engine::PlayerPrefs::GetInt(game::prefs::kDoesAddBtnClickedOnce, 0) == 0) {
        if (engine::Transform* label =
                AddChildSettingScreen ? AddChildSettingScreen->transform().Find("Txt-ADD") : nullptr)
            label->gameObject().SetActive(false);
        engine::PlayerPrefs::SetInt(game::prefs::kDoesAddBtnClickedOnce, 1);
    }
    AddChildSettingScreen = nullptr;
    Invoke("AddUser", 0.4f);
}

void AddEditUserPopUp::OnEditClicked(engine::GameObject* row) {
    if (!row || !ScreenPress::Take(ChildObject(*row, "btn_EditStudentName"), 0.5f))
        return;
    // Messages carry no arguments, so the row is parked here for editChild to read when the delay
    // is over.
    selectChild = row;
    Invoke("editChild", 0.3f);
}

void AddEditUserPopUp::OnDeleteClicked(engine::GameObject* row) {
    // Checked before Take, so a refused press is not taken. It backs up the disabled button of a
    // sole child, as the count is tested again at press time.
    if (TotalChildUserCount <= 1) {
        engine::Log::Info(kLabel, "the last child cannot be deleted");
        return;
    }
    if (!row || !ScreenPress::Take(ChildObject(*row, "btn_DeleteStudent"), 0.5f))
        return;
    selectChild = row;
    Invoke("deleteChild", 0.3f);
}

void AddEditUserPopUp::OnClosebtnClick(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    Invoke("onClose", 0.4f);
}

void AddEditUserPopUp::onShareClick(engine::GameObject* button) {
    if (!ScreenPress::Take(button, 0.5f))
        return;
    Invoke("onShare", 0.5f);
}

void AddEditUserPopUp::AddUser() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->SpawnUIScreen("AddUserDetails", false, true);
}

// The row is handed over only after the screen has been created, so EditUserDetails cannot rely on
// currentSelectObject while it is being spawned.
void AddEditUserPopUp::editChild() {
    StackManager* stack = StackManager::Instance.get();
    engine::GameObject* screen = stack ? stack->SpawnUIScreen("EditUserDetails", false, true) : nullptr;
    if (auto* edit = screen ? screen->GetComponent<EditUserDetails>() : nullptr)
        edit->currentSelectObject = selectChild;
}

// Deletes nothing itself: it opens the confirmation and passes it the row in ObjToDelete.
void AddEditUserPopUp::deleteChild() {
    StackManager* stack = StackManager::Instance.get();
    engine::GameObject* screen = stack ? stack->SpawnUIScreen("DeleteUserFromGame", false, true) : nullptr;
    if (auto* confirm = screen ? screen->GetComponent<DeleteUserDataPopup>() : nullptr)
        confirm->ObjToDelete = selectChild;
}

void AddEditUserPopUp::onClose() {
    if (StackManager* stack = StackManager::Instance.get())
        stack->OnBackButtonPressed(true);
}

// Creates the share controller on first need, so sharing does not depend on one having been set up
// before.
void AddEditUserPopUp::onShare() {
    NativeShareController* share = NativeShareController::Instance.get();
    if (!share)
        share = &engine::GameObject::Create("NativeShareController").AddComponent<NativeShareController>();
    share->onNativeShare("General", NativeShareController::nativeSharePlace::settingScreen, "", false);
}

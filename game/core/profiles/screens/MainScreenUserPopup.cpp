/*
 * Fills a dropdown with the children and turns a pick into a stored request. RefreshPicker runs
 * once the profile store exists and again when the current child changes; it puts the current
 * child at index 0, so a higher index means another child. The background's active state doubles
 * as the flag that the list is open, and the closing paths check it and meet in CloseDropDown.
 */
#include "game/core/profiles/screens/MainScreenUserPopup.h"

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/input/InputController.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/core/profiles/screens/PreferenceKeys.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ParentSectionScript.h"

using game::ScreenPress;

void MainScreenUserPopup::Awake() {
    if (!DropDownBtn)
        DropDownBtn = GetComponent<engine::Dropdown>();
    if (DropDownBtn) {
        DropDownBtn->onValueChanged.AddListener([this](int index) { OnDropDown_UserChange(index); });
        // When the dropdown hides its list by itself, this takes the background away too.
        DropDownBtn->onHide.AddListener([this] { OnSelectClick(nullptr); });
    }
}

void MainScreenUserPopup::OnEnable() {
    // The picker's own child comes first; the search by name alone is only the fallback.
    if (engine::Transform* background = transform().Find(kBackgroundName))
        Img_BlackBG = &background->gameObject();
    else
        Img_BlackBG = engine::GameObject::Find(kBackgroundName);
    // Held only while enabled: OnDisable resets it, so a disabled picker is not refilled.
    childChanged_ = engine::Subscription(MultiUserController::onCurrentChildChange, [this] { RefreshPicker(); });
}

void MainScreenUserPopup::OnDisable() {
    childChanged_.reset();
}

void MainScreenUserPopup::Start() {
    StartCoroutine(FirstFill());
}

engine::Routine MainScreenUserPopup::FirstFill() {
    // In the main scene the profile store comes up a few frames after the menu.
    if (!MultiUserController::Instance)
        co_await engine::WaitUntil([] { return MultiUserController::Instance.get() != nullptr; });
    RefreshPicker();
}

void MainScreenUserPopup::RefreshPicker() {
    const MultiUserController* store = MultiUserController::Instance.get();
    if (!store || !DropDownBtn)
        return;
    const std::vector<std::string> children = store->LoadCreatedUserDataFromAddUser();
    // Both conditions must hold before anything is touched; until then the canvas stays off, as
    // the template builds it.
    if (engine::PlayerPrefs::GetInt(game::prefs::kIsFirstTimeUserAdd, 0) != 1 || children.size() <= 1)
        return;
    if (auto* canvas = GetComponent<engine::Canvas>())
        canvas->SetEnabled(true);
    // With Ann, Ben and Cy in the store and Ben current, the entries become Ben, Ann, Cy.
    userName = {store->CurrentActiveChildName};
    for (const std::string& child : children)
        if (child != store->CurrentActiveChildName)
            userName.push_back(child);
    DropDownBtn->ClearOptions();
    DropDownBtn->AddOptions(userName);
    // Without notice, or the refill would run OnDropDown_UserChange as if the user had picked
    // something.
    DropDownBtn->SetValueWithoutNotify(0);
    DropDownBtn->RefreshShownValue();
}

void MainScreenUserPopup::OnPointerClickClick(engine::PointerEventData*) {
    if (!InputController::canInput())
        return;
    // A tap while the list is open closes it instead of opening it again.
    if (BackgroundShown()) {
        CloseDropDown();
        return;
    }
    if (Img_BlackBG)
        Img_BlackBG->SetActive(true);
    ScreenPress::Click();
    // Taps beside the open list land on the dimming background, which closes the picker.
    if (engine::GameObject* list = DropDownBtn ? DropDownBtn->list() : nullptr)
        if (engine::Transform* blocker = list->transform().Find("Blocker"))
            if (auto* canvas = blocker->gameObject().GetComponent<engine::Canvas>())
                canvas->SetEnabled(false);
}

void MainScreenUserPopup::OnSelectClick(engine::BaseEventData*) {
    if (BackgroundShown())
        CloseDropDown();
}

void MainScreenUserPopup::OnBlackBgClick() {
    if (BackgroundShown())
        CloseDropDown();
}

void MainScreenUserPopup::CloseDropDown() {
    if (!BackgroundShown() || !InputController::canInput())
        return;
    InputController::Instance()->DisableInputForDelay(0.5f);
    ScreenPress::Click();
    // Goes off before Hide, so that the onHide listener finds the background gone and does not
    // start a second close.
    Img_BlackBG->SetActive(false);
    if (DropDownBtn)
        DropDownBtn->Hide();
}

void MainScreenUserPopup::OnDropDown_UserChange(int userIndex) {
    if (!InputController::canInput() || !DropDownBtn)
        return;
    // Index 0 is the current child and only closes the list; with three entries, 1 and 2 count as
    // a pick.
    if (userIndex > 0 && userIndex < static_cast<int>(DropDownBtn->options().size())) {
        const std::string picked = DropDownBtn->options()[static_cast<std::size_t>(userIndex)].text;
        // The caption returns to the current child, who stays current until the gate is passed.
        DropDownBtn->SetValueWithoutNotify(0);
        engine::PlayerPrefs::SetString(game::prefs::kSelectChildName, picked);
        engine::PlayerPrefs::Save();
        StackManager* stack = StackManager::Instance.get();
        engine::GameObject* gate = stack ? stack->SpawnUIScreen(kGateScreen, false, true) : nullptr;
        if (GameUIController* central = GameUIController::Instance.get())
            central->NextOpen_ParentShareScreen = GameUIController::NEXTOPEN_PARENTSHARESCREEN::otherScreen;
        // The mark goes on the gate just spawned; without a stack or a spawned screen there is
        // nothing to mark.
        if (auto* script = gate ? gate->GetComponent<ParentSectionScript>() : nullptr)
            script->isChildChange = true;
    }
    CloseDropDown();
}

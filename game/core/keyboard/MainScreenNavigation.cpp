/*
 * Moves the main menu's focus between listed controls and submits the focused one. Update passes
 * an arrow to HandleHotKeySelect, which searches for a neighbour, and CheckForHighLightParent then
 * selects it, remembers it and places the highlight. lastSelected outlives the toolkit's
 * selection, so MainMenuSelectFirstSelectable can bring the focus back after it was cleared. Rows
 * of an open dropdown join the same explicit list, marked by a flag that ClearDropDownChild
 * removes them by.
 */
#include "game/core/keyboard/MainScreenNavigation.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/scroll/SelectScrollObject.h"

using game::FocusKeys;

namespace {

bool HelpOnUserDetail(engine::GameObject* selected) {
    return selected && selected->name() == "Img-BlackHelp" && FocusKeys::TopScreen() == "AddUpdateUserDetail";
}

}  // namespace

void MainScreenNavigation::Awake() {
    if (!Instance)
        Instance = this;
    // Update's delayed Invoke finds the method by this name, so the two strings must match.
    RegisterMessage("MainMenuSelectFirstSelectable", [this] { MainMenuSelectFirstSelectable(); });
}

void MainScreenNavigation::OnDisable() {
    FocusKeys::HideHighlight();
}

void MainScreenNavigation::Update() {
    if (!KeyboardNavigationController::isKeyBoardNavigation || !isListLoaded || !StackManager::Instance)
        return;
    // Only a new press gets past this line, so holding an arrow does not repeat the step by
    // itself.
    if (!engine::Input::anyKeyDown())
        return;
    const std::string top = FocusKeys::TopScreen();
    if (top != gameObject().name() && top != "Dropdown List")
        return;
    if (FocusKeys::MousePressDown()) {
        engine::GameObject* selected = FocusKeys::Selected();
        // A press while the help is selected clears the focus and brings it back 0.5 s later. With
        // another control selected, the highlight stays where it is.
        if (HelpOnUserDetail(selected)) {
            FocusKeys::Select(nullptr);
            FocusKeys::HideHighlight();
            Invoke("MainMenuSelectFirstSelectable", 0.5f);
        } else if (!selected) {
            FocusKeys::HideHighlight();
        }
    }
    // The arrow comes before the submit: if both fall in one frame, the submit goes to the control
    // just reached.
    if (auto direction = FocusKeys::MoveThisFrame())
        HandleHotKeySelect(*direction);
    if (FocusKeys::SubmitDown())
        InvokeMethod();
    // lastSelected is kept, so the next arrow returns to the control left by Escape.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        FocusKeys::Select(nullptr);
        FocusKeys::HideHighlight();
    }
}

void MainScreenNavigation::MainMenuSelectFirstSelectable() {
    if (engine::Selectable* last = lastSelected.get()) {
        CheckForHighLightParent(last, lstOfExplicitSelectables, false);
        return;
    }
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (const Explicit_Selectable* first = FocusKeys::FirstActive(lstOfDefaultSelectables))
        CheckForHighLightParent(first->selectableObject.get(), lstOfDefaultSelectables, true);
}

void MainScreenNavigation::HandleHotKeySelect(Direction _keyPressed) {
    if (!engine::EventSystem::current())
        return;
    engine::GameObject* selected = FocusKeys::Selected();
    engine::Selectable* current = selected ? selected->GetComponent<engine::Selectable>() : nullptr;
    if (!current) {
        MainMenuSelectFirstSelectable();
        return;
    }
    // Starting from 0 gives each key press its own limit of 7 search steps. When no neighbour is
    // found, the focus stays put.
    breakResursiveCount = 0;
    if (engine::Selectable* next = FocusKeys::NextActive(current, _keyPressed, breakResursiveCount, kMaxSearchSteps))
        CheckForHighLightParent(next, lstOfExplicitSelectables, false);
}

void MainScreenNavigation::CheckForHighLightParent(engine::Selectable* control,
                                                   const std::vector<Explicit_Selectable>& list,
                                                   bool iscallFromDefault) {
    for (const Explicit_Selectable& entry : list) {
        // An entry whose control is gone holds null and would match a null argument, hence the
        // second test. A control that is not in the list changes neither selection nor highlight.
        if (entry.selectableObject.get() != control || !control)
            continue;
        FocusKeys::Select(&control->gameObject());
        // A default focus is not remembered, so lastSelected holds only controls reached through
        // the explicit list.
        if (!iscallFromDefault)
            lastSelected = control;
        FocusKeys::Highlight(entry.HighLightParent.get(), 0);
        return;
    }
}

void MainScreenNavigation::InvokeMethod() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = FocusKeys::Selected();
    if (!events || !selected)
        return;
    if (selected->GetComponent<engine::Button>()) {
        // Submitting may close the screen and destroy the button. The Ref then reads as null and
        // the help test below answers false, where the raw pointer would dangle.
        engine::Ref<engine::GameObject> pressed = selected;
        engine::PointerEventData data(events);
        FocusKeys::Submit(selected, data);
        if (HelpOnUserDetail(pressed.get()))
            MainMenuSelectFirstSelectable();
        return;
    }
    if (selected->GetComponent<engine::InputField>() || selected->GetComponent<engine::Toggle>()) {
        engine::BaseEventData data(events);
        FocusKeys::Submit(selected, data);
    }
}

void MainScreenNavigation::AddDropDownChildIntoSelectable(engine::Transform* dropdownContent,
                                                          engine::RectTransform* scrollContent,
                                                          engine::ScrollRect* scrollBar) {
    if (!dropdownContent)
        return;
    // The list's rows in list order (tree order), wherever an item factory nests its control.
    std::vector<engine::Selectable*> controls =
        dropdownContent->gameObject().GetComponentsInChildren<engine::Selectable>(true);
    // The count covers inactive and already listed controls too, so row numbers match list
    // positions: the third of five gets Row_ID 3 and TotalNoOFRow 5.
    const int rows = static_cast<int>(controls.size());
    for (int i = 0; i < rows; ++i) {
        engine::Selectable* control = controls[i];
        const bool listed =
            std::any_of(lstOfExplicitSelectables.begin(), lstOfExplicitSelectables.end(),
                        [control](const Explicit_Selectable& e) { return e.selectableObject == control; });
        if (listed)
            continue;
        // The row serves as its own highlight parent.
        lstOfExplicitSelectables.push_back({control, &control->gameObject(), true});
        // A row that already has the scroll component keeps its old values.
        if (!control->GetComponent<SelectScrollObject>()) {
            auto& scroll = control->gameObject().AddComponent<SelectScrollObject>();
            scroll.itemScrollbar = scrollBar;
            scroll.ScrollContent = scrollContent;
            scroll.Row_ID = static_cast<float>(i + 1);
            scroll.TotalNoOFRow = static_cast<float>(rows);
        }
    }
}

void MainScreenNavigation::ClearDropDownChild() {
    // Going by the flag also removes entries whose rows have been destroyed, and leaves the menu's
    // own entries alone.
    std::erase_if(lstOfExplicitSelectables, [](const Explicit_Selectable& e) { return e.IsDropDownChild; });
}

/*
 * Turns key presses into focus moves and presses for one screen. Each frame Update checks whether
 * this navigator may act, then handles mouse, move, submit and Escape in that order. Moves end in
 * CheckForHighLightParent, which sets the toolkit's selection and the visible highlight together
 * from the matching list entry. LastSelected outlives a cleared focus, so navigation can resume
 * where it stopped.
 */
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/screens/StackManager.h"
#include "game/menu/OurStory_Video.h"

using game::FocusKeys;

namespace {

bool GameplayActive() {
    GamePlayUI* gameplay = GamePlayUI::Instance.get();
    return gameplay && gameplay->gameObject().activeInHierarchy();
}

// A null selection is accepted and gives false, so callers can pass an object that may be gone.
bool HintOnAddEditUser(engine::GameObject* selected) {
    return selected && selected->name() == "HintImage" && FocusKeys::TopScreen() == "AddEditUser";
}

}  // namespace

void ExplicitKeyboardNavigation::Awake() {
    // The name must match the string used in SelectFirstSelectableAfterDelay, or the delayed call
    // will not find its handler.
    RegisterMessage("SelectFirstSelectable", [this] { SelectFirstSelectable(); });
}

void ExplicitKeyboardNavigation::Start() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    if (engine::EventSystem* events = engine::EventSystem::current())
        events->SetSendNavigationEvents(false);  // only this navigator moves the focus
    DeselectSelectable();
    // When the lists are filled only later, no first focus is scheduled here; a move key pressed
    // with nothing selected then sets it through HandleHotKeySelect.
    if (IsListLoaded)
        SelectFirstSelectableAfterDelay(0.6f);
}

void ExplicitKeyboardNavigation::OnDisable() {
    FocusKeys::HideHighlight();
}

bool ExplicitKeyboardNavigation::ActsOnThisFrame() const {
    if (!KeyboardNavigationController::isKeyBoardNavigation || !IsListLoaded || !StackManager::Instance)
        return false;
    if (!engine::Input::anyKeyDown())
        return false;
    const std::string top = FocusKeys::TopScreen();
    // Screens are matched by name, so the owning object must be named like its screen. The other
    // two cases let the navigator act while something else is on top.
    return top == gameObject().name() || top == "Dropdown List" || GameplayActive();
}

void ExplicitKeyboardNavigation::Update() {
    if (!ActsOnThisFrame())
        return;
    if (FocusKeys::MousePressDown()) {
        // A mouse press while the hint has the focus drops that focus and sets it anew half a
        // second later.
        if (HintOnAddEditUser(FocusKeys::Selected())) {
            FocusKeys::Select(nullptr);
            FocusKeys::HideHighlight();
            SelectFirstSelectableAfterDelay(0.5f);
        } else {
            // The selection is left alone here, so outside the gameplay screen the next move key
            // can still start from it.
            FocusKeys::HideHighlight();
        }
    }
    if (auto direction = FocusKeys::MoveThisFrame())
        HandleHotKeySelect(*direction);
    if (FocusKeys::SubmitDown())
        InvokeMethod();
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        DeselectSelectable();
}

void ExplicitKeyboardNavigation::SelectFirstSelectableAfterDelay(float delay) {
    Invoke("SelectFirstSelectable", delay);
}

void ExplicitKeyboardNavigation::SelectFirstSelectable() {
    // A remembered control is looked up in the full list, since it may not be among the defaults.
    if (engine::Selectable* last = LastSelected.get()) {
        CheckForHighLightParent(last, lstOfExplicitSelectables, false);
        return;
    }
    if (const Explicit_Selectable* first = FocusKeys::FirstActive(lstOfDefaultSelectables))
        CheckForHighLightParent(first->selectableObject.get(), lstOfDefaultSelectables, true);
}

void ExplicitKeyboardNavigation::HandleHotKeySelect(DIRECTION _keyPressed) {
    if (!engine::EventSystem::current())
        return;
    engine::GameObject* selected = FocusKeys::Selected();
    engine::Selectable* control = selected ? selected->GetComponent<engine::Selectable>() : nullptr;
    if (!control) {
        // With no control selected, for instance after Escape, the first move key only restores
        // the focus and does not move it.
        SelectFirstSelectable();
        return;
    }
    if (GameplayActive() && FocusKeys::TopScreen() == "GamePlay") {
        // A touch may have moved the toolkit's selection: the move starts from the highlighted entry.
        for (const Explicit_Selectable& entry : lstOfExplicitSelectables) {
            engine::GameObject* parent = entry.HighLightParent.get();
            engine::Selectable* held = entry.selectableObject.get();
            // The highlight is a child object, so the parent that contains it marks the entry
            // holding the focus.
            if (!parent || !held || !parent->transform().Find(KeyboardNavigationController::kHighlightName))
                continue;
            FocusKeys::Select(&held->gameObject());
            // The counter goes to the search along with the limit of 11, so each key press has to
            // start it from zero.
            breakResursiveCount = 0;
            checkForNextSelectable(_keyPressed, held);
            return;
        }
        // With no highlighted entry the key does nothing, rather than moving from a selection that
        // a touch may have changed.
        return;
    }
    breakResursiveCount = 0;
    checkForNextSelectable(_keyPressed, control);
}

void ExplicitKeyboardNavigation::checkForNextSelectable(DIRECTION _keyPressed, engine::Selectable* currentSelection) {
    if (engine::Selectable* next =
            FocusKeys::NextActive(currentSelection, _keyPressed, breakResursiveCount, kMaxSearchSteps))
        CheckForHighLightParent(next, lstOfExplicitSelectables, false);
}

engine::Selectable* ExplicitKeyboardNavigation::FindNextSelectable(engine::Selectable* currentObject,
                                                                   DIRECTION _keyPressed) {
    return currentObject ? FocusKeys::Neighbour(*currentObject, _keyPressed) : nullptr;
}

// Selection and highlight change only once a matching entry is found, so an unlisted control
// leaves the current focus as it was. If a control is listed twice, the first entry decides where
// the highlight goes.
void ExplicitKeyboardNavigation::CheckForHighLightParent(engine::Selectable* NextToNextSelectable,
                                                         const std::vector<Explicit_Selectable>& lstOfExplicit,
                                                         bool iscallFromDefault) {
    if (!NextToNextSelectable)
        return;
    for (const Explicit_Selectable& entry : lstOfExplicit) {
        engine::Selectable* control = entry.selectableObject.get();
        // The target is not null, so an empty entry already fails the first comparison and is
        // skipped before its parent is read.
        if (control != NextToNextSelectable ||
            control->transform().parent() != NextToNextSelectable->transform().parent())
            continue;
        FocusKeys::Select(&control->gameObject());
        // A default focus is not remembered: until a move succeeds, SelectFirstSelectable keeps
        // choosing the first active default entry.
        if (!iscallFromDefault)
            LastSelected = control;
        FocusKeys::Highlight(entry.HighLightParent.get(), entry.Updated_YPos);
        return;
    }
}

void ExplicitKeyboardNavigation::InvokeMethod() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = FocusKeys::Selected();
    if (!events || !selected)
        return;
    engine::PointerEventData data(events);
    if (selected->GetComponent<engine::Button>()) {
        // The press runs the button's handlers, which may destroy it, so the object is held by Ref
        // and looked at again afterwards.
        engine::Ref<engine::GameObject> pressed = selected;
        FocusKeys::Submit(selected, data);
        // If the hint is still there after its press, the focus goes back to the remembered
        // control or the first default.
        if (HintOnAddEditUser(pressed.get())) {
            FocusKeys::HideHighlight();
            FocusKeys::Select(nullptr);
            SelectFirstSelectable();
        }
        // The top screen is read after the press, so the screen on top by then decides whether the
        // video also gets a click.
        if (FocusKeys::TopScreen() == "OurStory_Video")
            if (OurStory_Video* video = OurStory_Video::Instance.get())
                video->onClickAnyPlace(video->btn_AllScreen.get());
        return;
    }
    if (selected->GetComponent<engine::Dropdown>() || selected->GetComponent<engine::InputField>() ||
        selected->GetComponent<engine::Toggle>())
        FocusKeys::Submit(selected, data);
}

// LastSelected is kept on purpose of resuming: SelectFirstSelectable returns to it after the focus
// was cleared.
void ExplicitKeyboardNavigation::DeselectSelectable() {
    FocusKeys::Select(nullptr);
    FocusKeys::HideHighlight();
}

/*
 * Three lifecycle callbacks put the first focus on a timer, and OnEnable and Start split on
 * isCallFromGamePlay so that one opening does not schedule it from both. When the timer fires,
 * SelectFirstSelectable gives the control both the selection and the highlight. Update leaves
 * early unless keyboard mode is on, a key is held and this object's name matches the top screen's.
 */
#include "game/core/keyboard/ExplicitNavigation.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"

using game::FocusKeys;

void ExplicitNavigation::Awake() {
    // The Invoke calls pass this method as text, so the registered name must match theirs exactly.
    RegisterMessage("SelectFirstSelectable", [this] { SelectFirstSelectable(); });
}

void ExplicitNavigation::OnEnable() {
    if (isCallFromGamePlay)
        Invoke("SelectFirstSelectable", kFocusDelay);
}

void ExplicitNavigation::Start() {
    if (!isCallFromGamePlay)
        Invoke("SelectFirstSelectable", kFocusDelay);
}

void ExplicitNavigation::OnApplicationPause(bool paused) {
    if (!paused)
        Invoke("SelectFirstSelectable", kFocusDelay);
}

void ExplicitNavigation::SelectFirstSelectable() {
    if (!KeyboardNavigationController::isKeyBoardNavigation)
        return;
    engine::Selectable* first = Firstselectable.get();
    if (!first)
        return;
    FocusKeys::Select(&first->gameObject());
    FocusKeys::Highlight(&first->gameObject(), 0);
}

void ExplicitNavigation::Update() {
    if (!KeyboardNavigationController::isKeyBoardNavigation || !engine::Input::anyKey())
        return;
    if (FocusKeys::TopScreen() != gameObject().name())
        return;
    if (FocusKeys::MousePressDown())
        FocusKeys::HideHighlight();
    if (FocusKeys::ArrowHeld()) {
        // With nothing selected, an arrow brings the focus back to the first control.
        if (engine::GameObject* selected = FocusKeys::Selected())
            FocusKeys::Highlight(selected, 0);
        else
            SelectFirstSelectable();
    }
    if (FocusKeys::ChromReturnDown())
        FocusKeys::SubmitSelectedControl();
}

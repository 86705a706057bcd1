/*
 * Scans the navigator's explicit entries once, matching each control by name or by identity with
 * the gameplay screen's buttons.
 */
#include "game/flow/CloseRingEnds.h"

#include "engine/core/GameObject.h"
#include "game/canvas/GamePlayUI.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"

using game::CloseRingEnds;

CloseRingEnds game::FindCloseRingEnds(const ExplicitKeyboardNavigation& navigator) {
    const GamePlayUI* gameplay = GamePlayUI::Instance.get();
    const engine::GameObject* undoButton = gameplay ? gameplay->Undobutton.get() : nullptr;
    const engine::GameObject* nextButton = gameplay ? gameplay->nextButtonTransform.get() : nullptr;
    CloseRingEnds ends;
    for (const Explicit_Selectable& entry : navigator.lstOfExplicitSelectables)
        if (engine::Selectable* s = entry.selectableObject.get()) {
            const engine::GameObject& control = s->gameObject();
            // When the gameplay screen is absent both button pointers are null and never equal a
            // control's address, so the name alone decides. A later match replaces an earlier one.
            if (control.name() == "Undo" || &control == undoButton)
                ends.undo = s;
            else if (control.name() == "NextButton" || &control == nextButton)
                ends.next = s;
        }
    return ends;
}

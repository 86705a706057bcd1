/*
 * Sets the state of a button through its components and its child "Text", quietly skipping
 * whichever part is missing.
 */
#include "game/core/profiles/screens/ProfileNameButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"

using game::ProfileNameButton;

void ProfileNameButton::Show(engine::GameObject* button, bool usable) {
    if (!button)
        return;
    if (auto* control = button->GetComponent<engine::Button>())
        control->SetInteractable(usable);
    if (engine::Transform* label = button->transform().Find("Text"))
        if (auto* outline = label->gameObject().GetComponent<engine::Outline>())
            outline->SetEnabled(usable);
}

void ProfileNameButton::StopCatchingInput(engine::GameObject* button) {
    if (!button)
        return;
    // Only the graphic stops taking presses; the interactable state and the outline stay, so the
    // button looks unchanged while the screen closes.
    if (auto* control = button->GetComponent<engine::Button>(); control && control->targetGraphic())
        control->targetGraphic()->SetRaycastTarget(false);
}

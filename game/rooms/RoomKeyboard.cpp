/*
 * Rebuilds the screen navigator's list of selectable buttons from the given parts, in their order,
 * so the first active button found becomes the default.
 */
#include "game/rooms/RoomKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenPress.h"

using game::ScreenPress;

namespace game::rooms {

int FocusRoom(engine::GameObject& screen, std::initializer_list<engine::GameObject*> parts) {
    auto* navigator = screen.GetComponent<ExplicitKeyboardNavigation>();
    if (!navigator)
        navigator = &screen.AddComponent<ExplicitKeyboardNavigation>();
    // The navigator outlives a room change, so the previous room's buttons and selection have to
    // go first.
    navigator->lstOfExplicitSelectables.clear();
    navigator->lstOfDefaultSelectables.clear();
    navigator->LastSelected = nullptr;
    for (engine::GameObject* part : parts) {
        if (!part)
            continue;
        for (engine::Button* button : part->GetComponentsInChildren<engine::Button>()) {
            // Activity is checked only now: a button shown or hidden later needs another call to
            // update the list.
            if (!button->gameObject().activeInHierarchy())
                continue;
            navigator->lstOfExplicitSelectables.push_back({button, &button->gameObject()});
            if (navigator->lstOfDefaultSelectables.empty())
                navigator->lstOfDefaultSelectables.push_back(navigator->lstOfExplicitSelectables.back());
        }
    }
    navigator->IsListLoaded = true;
    if (ScreenPress::KeyboardMode())
        navigator->SelectFirstSelectable();
    return static_cast<int>(navigator->lstOfExplicitSelectables.size());
}

}  // namespace game::rooms

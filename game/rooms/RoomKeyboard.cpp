#include "game/rooms/RoomKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/ui/ScreenPress.h"

namespace rooms {

int FocusRoom(engine::GameObject& screen, engine::GameObject& room, engine::GameObject* back) {
    auto* navigator = screen.GetComponent<ExplicitKeyboardNavigation>();
    if (!navigator)
        navigator = &screen.AddComponent<ExplicitKeyboardNavigation>();
    navigator->lstOfExplicitSelectables.clear();
    navigator->lstOfDefaultSelectables.clear();
    navigator->LastSelected = nullptr;
    for (engine::Button* button : room.GetComponentsInChildren<engine::Button>()) {
        if (!button->gameObject().activeInHierarchy())
            continue;
        navigator->lstOfExplicitSelectables.push_back({button, &button->gameObject()});
        if (navigator->lstOfDefaultSelectables.empty())
            navigator->lstOfDefaultSelectables.push_back(navigator->lstOfExplicitSelectables.back());
    }
    if (back)
        if (auto* button = back->GetComponent<engine::Button>())
            navigator->lstOfExplicitSelectables.push_back({button, back});
    navigator->IsListLoaded = true;
    if (ScreenPress::KeyboardMode())
        navigator->SelectFirstSelectable();
    return static_cast<int>(navigator->lstOfExplicitSelectables.size());
}

}  // namespace rooms

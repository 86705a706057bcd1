// What the keyboard navigators share: reading this frame's keys, the toolkit's neighbour of a control, submitting
// to the focused control, and the shared highlight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/DIRECTION.h"

namespace engine {
class BaseEventData;
class GameObject;
class Selectable;
}  // namespace engine

namespace game {
class FocusKeys {
  public:
    // Left arrow, or Tab with the left Shift held: left; else Right arrow or Tab: right; else Up; else Down.
    static std::optional<DIRECTION> MoveThisFrame();
    // An arrow key went down this frame.
    static bool ArrowDown();
    // An arrow key is held.
    static bool ArrowHeld();
    // Keypad Enter, Return, Space or the extra submit key went down this frame.
    static bool SubmitDown();
    // The extra submit key of the keyboard controller (line feed without one) went down this frame.
    static bool ChromReturnDown();
    // Mouse button 0 or 1 went down this frame.
    static bool MousePressDown();
    // The toolkit's navigation neighbour of `from` in `direction` (none when its navigation gives none).
    static engine::Selectable* Neighbour(const engine::Selectable& from, DIRECTION direction);
    // The first navigator entry whose control exists and is active in the scene; none when no entry is.
    template <class Entry>
    static const Entry* FirstActive(const std::vector<Entry>& entries) {
        for (const Entry& entry : entries)
            if (engine::Selectable* control = entry.selectableObject.get();
                control && control->gameObject().activeInHierarchy())
                return &entry;
        return nullptr;
    }
    // The neighbours of `from` in `direction` are walked past inactive ones, counting each step in `steps`, until an
    // active one is found (returned), the toolkit gives none, or `steps` reaches `maxSteps` (none).
    static engine::Selectable* NextActive(engine::Selectable* from, DIRECTION direction, int& steps, int maxSteps);
    // The event system's selection (none without an event system).
    static engine::GameObject* Selected();
    static void Select(engine::GameObject* object);
    // Sends the toolkit's submit to `object`; true when something there handled it.
    static bool Submit(engine::GameObject* object, engine::BaseEventData& eventData);
    // Submits plain event data to the selection when it is a button, a dropdown or an input field.
    static void SubmitSelectedControl();
    static void Highlight(engine::GameObject* object, float yOffset);
    static void HideHighlight();
    // The name of the screen on top of the stack; empty without one.
    static std::string TopScreen();
};
}  // namespace game

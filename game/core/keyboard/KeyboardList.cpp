/*
 * Column sets up a card's keyboard focus in one pass: it finds or adds the navigator, links the
 * selectables into a ring, lists them through Add and then marks the list loaded. Calling it again
 * on the same screen reuses the navigator, and entries already listed are not doubled.
 */
#include "game/core/keyboard/KeyboardList.h"

#include <algorithm>

#include "engine/ui/Navigation.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/ReturnFocusOnClose.h"

using game::ReturnFocusOnClose;

namespace game::keyboardlist {

namespace {

engine::Selectable* SelectableOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Selectable>() : nullptr;
}

}  // namespace

void Add(ExplicitKeyboardNavigation* navigator, engine::GameObject* control, bool isDefault) {
    engine::Selectable* selectable = SelectableOf(control);
    if (!navigator || !selectable)
        return;
    auto listed = [selectable](const Explicit_Selectable& entry) { return entry.selectableObject == selectable; };
    if (std::ranges::any_of(navigator->lstOfExplicitSelectables, listed))
        return;
    Explicit_Selectable entry;
    entry.selectableObject = selectable;
    entry.HighLightParent = control;
    navigator->lstOfExplicitSelectables.push_back(entry);
    if (isDefault)
        navigator->lstOfDefaultSelectables.push_back(entry);
}

ExplicitKeyboardNavigation& Column(engine::GameObject& screen, const std::vector<engine::GameObject*>& controls,
                                   const std::vector<engine::GameObject*>& defaults) {
    auto* navigator = screen.GetComponent<ExplicitKeyboardNavigation>();
    if (!navigator)
        navigator = &screen.AddComponent<ExplicitKeyboardNavigation>();
    std::vector<engine::Selectable*> column;
    for (engine::GameObject* control : controls)
        if (engine::Selectable* selectable = SelectableOf(control))
            column.push_back(selectable);
    const size_t n = column.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero. With
        // three controls, the first (i = 0) gets above (0 + 3 - 1) % 3 = 2 and below 1; a single
        // control is its own neighbour.
        engine::Selectable* above = column[(i + n - 1) % n];
        engine::Selectable* below = column[(i + 1) % n];
        column[i]->SetNavigation(engine::Navigation::Explicit(above, below, above, below));
    }
    // Defaults go first: Add returns early for a listed control, so one added as an ordinary entry
    // could no longer become a default.
    for (engine::GameObject* control : defaults)
        Add(navigator, control, true);
    for (engine::GameObject* control : controls)
        Add(navigator, control, false);
    navigator->IsListLoaded = true;
    if (!screen.GetComponent<ReturnFocusOnClose>())
        screen.AddComponent<ReturnFocusOnClose>();
    return *navigator;
}

}  // namespace game::keyboardlist

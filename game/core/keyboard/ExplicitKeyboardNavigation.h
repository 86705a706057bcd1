// The general keyboard navigator of a screen: while its screen is on top (or the gameplay screen is active) the
// arrows and Tab move the focus along the toolkit's navigation neighbours among the listed controls, Enter or
// Space presses the focused control, Escape clears the focus. The screen fills the lists and sets IsListLoaded.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/DIRECTION.h"
#include "game/core/keyboard/Explicit_Selectable.h"

class ExplicitKeyboardNavigation : public engine::Component {
  public:
    static constexpr int kMaxSearchSteps = 11;  // inactive neighbours skipped at most, in a row

    std::vector<Explicit_Selectable> lstOfExplicitSelectables;  // every control that may take the focus
    std::vector<Explicit_Selectable> lstOfDefaultSelectables;   // candidates for the first focus, best first
    bool IsListLoaded = false;
    engine::Ref<engine::Selectable> LastSelected;  // the control that last took the focus by a key
    int breakResursiveCount = 0;

    // Focuses LastSelected when set, otherwise the first active default entry.
    void SelectFirstSelectable();
    // The same after `delay` game seconds (a delayed call by name).
    void SelectFirstSelectableAfterDelay(float delay);
    void HandleHotKeySelect(DIRECTION _keyPressed);
    void checkForNextSelectable(DIRECTION _keyPressed, engine::Selectable* currentSelection);
    engine::Selectable* FindNextSelectable(engine::Selectable* currentObject, DIRECTION _keyPressed);
    // Focuses `NextToNextSelectable` through its entry in `lstOfExplicit`; nothing when no entry lists it.
    void CheckForHighLightParent(engine::Selectable* NextToNextSelectable,
                                 const std::vector<Explicit_Selectable>& lstOfExplicit, bool iscallFromDefault);
    // Presses the focused control: a button, else a dropdown, input field or toggle; anything else is ignored.
    void InvokeMethod();
    void DeselectSelectable();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool ActsOnThisFrame() const;
};

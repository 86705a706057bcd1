// The main menu's keyboard navigator: like the general one, with its own entry type (no highlight offset), a
// shorter neighbour search, no gameplay clause, and entries for the open list of a dropdown while it is open.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "game/core/keyboard/DIRECTION.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class MainScreenNavigation : public engine::Component {
  public:
    using Direction = DIRECTION;
    struct Explicit_Selectable {
        engine::Ref<engine::Selectable> selectableObject;
        engine::Ref<engine::GameObject> HighLightParent;
        bool IsDropDownChild = false;
    };

    static inline engine::Ref<MainScreenNavigation> Instance;
    static constexpr int kMaxSearchSteps = 7;

    std::vector<Explicit_Selectable> lstOfExplicitSelectables;
    std::vector<Explicit_Selectable> lstOfDefaultSelectables;
    bool isListLoaded = false;
    engine::Ref<engine::Selectable> lastSelected;
    int breakResursiveCount = 0;

    // The main menu's first focus: the last selected control, otherwise (keyboard mode only) the first active
    // default entry.
    void MainMenuSelectFirstSelectable();
    void HandleHotKeySelect(Direction _keyPressed);
    void CheckForHighLightParent(engine::Selectable* control, const std::vector<Explicit_Selectable>& list,
                                 bool iscallFromDefault);
    void InvokeMethod();
    // Lists every control under `dropdownContent` (the open list's items) as a dropdown entry, each scrolled into
    // view when focused; entries already listed are not added twice.
    void AddDropDownChildIntoSelectable(engine::Transform* dropdownContent, engine::RectTransform* scrollContent,
                                        engine::ScrollRect* scrollBar);
    // Removes every dropdown entry.
    void ClearDropDownChild();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

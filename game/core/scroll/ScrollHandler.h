// A scroll view that hands drags along an axis it cannot scroll to the scroll views around it, so a sideways
// carousel inside a vertical page still lets the child scroll the page.
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

class ScrollHandler : public engine::ScrollRect {
  public:
    bool routeToParent = false;  // the current drag belongs to the surrounding scroll views

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Runs `action` on every component handling drag event kind T on every ancestor, nearest first and on each
    // in the order the object lists them; this object is not visited.
    template <class T>
    void DoForParents(const std::function<void(T&)>& action) {
        for (engine::Transform* parent = transform().parent(); parent; parent = parent->parent())
            for (const auto& component : parent->gameObject().components())
                if (auto* handler = dynamic_cast<T*>(component.get()))
                    action(*handler);
    }
};

/*
 * Combines the settings of the canvas groups that apply to an object by walking from it to the top
 * of its tree. Disabled groups are skipped, and with no groups the answers are alpha 1 and
 * allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Visits the enabled groups from the object up; `visit` returns false to stop.
template <class F>
void ForGroups(const GameObject& object, F&& visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            if (!visit(*g))
                return;
            // The stop waits until the other groups on this object have been visited; only the
            // ancestors are cut off.
            if (g->ignoreParentGroups())
                stop = true;
        }
        if (stop)
            return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject& object) {
    float a = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        // Nested alphas of 0.5 and 0.5 give 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.interactable())
            allowed = false;
        // Returning false ends the walk at the first group that forbids it.
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForGroups(object, [&](const CanvasGroup& g) {
        if (!g.blocksRaycasts())
            allowed = false;
        return allowed;
    });
    return allowed;
}

}  // namespace engine

// Alpha, interactivity and raycast blocking for a whole subtree. Groups multiply down the tree until a group
// that ignores its parents.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float AlphaOf(const GameObject& object);
    // False when an enabled group on the object or its ancestors is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    // False when an enabled group on the object or its ancestors does not block raycasts.
    static bool AllowsRaycasts(const GameObject& object);

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine

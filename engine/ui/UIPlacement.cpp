/*
 * Creates UI objects under a parent and copies a placement's anchors, pivot, size and position
 * onto their rect transform.
 */
#include "engine/ui/UIPlacement.h"

#include "engine/core/GameObject.h"

namespace engine {

void Place(GameObject& object, const Placement& p) {
    RectTransform* rt = object.rectTransform();
    if (!rt)
        return;
    rt->SetAnchors(p.anchorMin, p.anchorMax);
    rt->SetPivot(p.pivot);
    // The size is relative to the anchors: Stretch(10, 20, 30, 40) gives size (-40, -60) and
    // position (-10, -10).
    rt->SetSizeDelta(p.size);
    rt->SetAnchoredPosition(p.position);
}

GameObject& AddUIObject(Transform& parent, std::string name, const Placement& placement) {
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    Place(object, placement);
    return object;
}

GameObject& AddUIObject(GameObject& parent, std::string name, const Placement& placement) {
    return AddUIObject(parent.transform(), std::move(name), placement);
}

}  // namespace engine

/*
 * Lays out a tree with two recursive walks per axis, one gathering sizes and one applying them.
 * The horizontal axis is finished for the whole tree before the vertical one starts, so heights
 * can depend on widths already set. An inactive object ends the walk for its subtree, and disabled
 * components are passed over.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

namespace {

void Calculate(Transform& node, int axis) {
    if (!node.gameObject().activeInHierarchy())
        return;
    // Children go first so that a parent's totals can be built from their fresh sizes.
    for (Transform* child : node.children())
        Calculate(*child, axis);
    for (const auto& c : node.gameObject().components())
        if (auto* e = ComponentCast<ILayoutElement>(c.get()); e && c->enabled()) {
            if (axis == 0)
                e->CalculateLayoutInputHorizontal();
            else
                e->CalculateLayoutInputVertical();
        }
}

void Control(Transform& node, int axis) {
    if (!node.gameObject().activeInHierarchy())
        return;
    auto run = [&](bool selfControllers) {
        for (const auto& c : node.gameObject().components()) {
            auto* controller = ComponentCast<ILayoutController>(c.get());
            if (!controller || !c->enabled())
                continue;
            if ((ComponentCast<ContentSizeFitter>(c.get()) != nullptr) != selfControllers)
                continue;
            if (axis == 0)
                controller->SetLayoutHorizontal();
            else
                controller->SetLayoutVertical();
        }
    };
    // Fitters run before the other controllers because a group aligns its children within this
    // object's own rectangle, which must have its final size by then.
    run(true);
    run(false);
    for (Transform* child : node.children())
        Control(*child, axis);
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        Calculate(root, axis);
        Control(root, axis);
    }
}

}  // namespace engine

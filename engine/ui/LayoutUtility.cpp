/*
 * Answers size queries by polling the enabled layout elements on one object. The public getters
 * differ only in the property they pass to Property, which settles competing answers. With no
 * usable answer the result is 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

namespace {
template <class Getter>
float Property(const RectTransform& rect, float fallback, Getter get) {
    float value = fallback;
    int best = INT_MIN;
    for (const auto& c : rect.gameObject().components()) {
        auto* element = ComponentCast<ILayoutElement>(c.get());
        if (!element || !c->enabled())
            continue;
        float v = get(*element);
        // Unset sizes drop out before priorities are compared, so a high-priority element that
        // leaves this size unset doesn't hide a lower one.
        if (v < 0)
            continue;
        int priority = element->layoutPriority();
        // A higher priority replaces the value even with a smaller size: 200 at priority 0, then
        // 50 and 80 at priority 1, gives 80.
        if (priority > best) {
            best = priority;
            value = v;
        } else if (priority == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.minWidth(); })
                     : Property(rect, 0, [](const ILayoutElement& e) { return e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.preferredWidth(); })
                           : Property(rect, 0, [](const ILayoutElement& e) { return e.preferredHeight(); });
    // Minimum and preferred may come from different elements: minimum 100 with preferred 60 gives
    // 100.
    return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, 0, [](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Property(rect, 0, [](const ILayoutElement& e) { return e.flexibleHeight(); });
}

}  // namespace engine

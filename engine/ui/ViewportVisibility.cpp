/*
 * Keeps a list of enabled watchers and, on each UpdateAll, compares every watcher's screen
 * rectangle with that of its viewport, raising an event only when the answer changes. The list
 * holds plain pointers, so a watcher has to leave it when it is disabled or destroyed.
 */
#include "engine/ui/ViewportVisibility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {
std::vector<ViewportVisibility*>& Registry() {
    static std::vector<ViewportVisibility*> watchers;
    return watchers;
}

// The viewport that decides: the nearest scroll view above (not the element's own), else the root canvas.
const RectTransform* ViewportOf(const RectTransform& rect) {
    // A scroll view that is inactive or has no view rectangle is passed over and the search goes
    // on upwards.
    for (const Transform* t = rect.parent(); t; t = t->parent()) {
        if (auto* scroll = t->gameObject().GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            if (RectTransform* view = scroll->viewRect())
                return view;
    }
    Canvas* canvas = Canvas::Of(rect.gameObject());
    return canvas ? canvas->rootCanvas()->rectTransform() : nullptr;
}
}  // namespace

bool ViewportVisibility::RectMeetsViewport(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy())
        return false;
    const RectTransform* viewport = ViewportOf(rect);
    if (!viewport)
        return false;
    return RectTransformUtility::ScreenRect(rect).Overlaps(RectTransformUtility::ScreenRect(*viewport));
}

void ViewportVisibility::Refresh() {
    const RectTransform* rt = rectTransform();
    const bool now = rt && RectMeetsViewport(*rt);
    if (now == inViewport_)
        return;
    // Stored before the event is raised, so a listener that asks isInViewport gets the new answer.
    inViewport_ = now;
    (now ? onEnteredViewport : onLeftViewport).Invoke();
}

void ViewportVisibility::UpdateAll() {
    const std::vector<ViewportVisibility*> watchers = Registry();  // listeners may add or remove watchers
    for (ViewportVisibility* w : watchers) {
        // A listener may have removed this watcher since the copy was made, so the pointer is
        // looked up before it is used.
        if (std::find(Registry().begin(), Registry().end(), w) == Registry().end())
            continue;
        Guarded("ViewportVisibility", w->name(), [&] { w->Refresh(); });
    }
}

void ViewportVisibility::OnEnable() {
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void ViewportVisibility::OnDisable() {
    std::erase(Registry(), this);
    if (inViewport_) {
        inViewport_ = false;
        onLeftViewport.Invoke();
    }
}

void ViewportVisibility::OnDestroy() {
    // Unlike OnDisable, this raises no event.
    inViewport_ = false;
    std::erase(Registry(), this);
}

}  // namespace engine

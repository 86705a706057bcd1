// Tells a UI element whether its rectangle meets the viewport of the scroll view it sits in, as the last
// layout placed it: after each layout it raises onEnteredViewport or onLeftViewport when that changes (e.g. to
// load a card's thumbnail as it scrolls in and drop it as it scrolls out). Outside any scroll view the
// viewport is the canvas.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ViewportVisibility : public Component {
  public:
    // As of the last layout.
    bool isInViewport() const { return inViewport_; }
    UIEvent<> onEnteredViewport;
    UIEvent<> onLeftViewport;

    // True when `rect` meets the viewport of its nearest scroll view (or its canvas) now.
    static bool RectMeetsViewport(const RectTransform& rect);
    // Brings every enabled watcher up to date (the UI system calls this after each layout).
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Refresh();
    bool inViewport_ = false;
};

}  // namespace engine

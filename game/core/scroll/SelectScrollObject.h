// On an item of a scrolling list: when the keyboard focus lands on it, scrolls the list so the item shows (by its
// row, or centred), and in keyboard mode a mouse press gives the focus up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class SelectScrollObject : public engine::Component, public engine::ISelectHandler {
  public:
    engine::Ref<engine::ScrollRect> itemScrollbar;     // the scroll view that holds the item
    engine::Ref<engine::RectTransform> ScrollContent;  // its content
    float Row_ID = 0;                                  // the item's 1-based row (or column)
    float TotalNoOFRow = 0;
    bool isUseExtensionMethod = false;  // centre the item instead of the row rules
    bool isHorizontalScroll = false;

    // Ignored when the selection came from a click.
    void OnSelect(engine::BaseEventData& eventData) override;
    // Centres the item in its view.
    void OnScrollToCurrentItem();

    void Update() override;
    void LateUpdate() override;

  private:
    // Something was selected when this frame began (the event system may already have cleared it for the press).
    bool wasSelected_ = false;
};

// On an item of a sideways list: when the keyboard focus lands on it, scrolls the list to its column (the shop's
// play shelf moves by a fixed step instead); a mouse press hides the highlight.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

class SelectScrollObjectHorizontal : public engine::Component, public engine::ISelectHandler {
  public:
    engine::Ref<engine::ScrollRect> itemScrollbar;
    engine::Ref<engine::RectTransform> ScrollContent;
    float Row_ID = 1;
    float TotalNoOFRow = 0;
    bool isFromParentGames = false;
    bool isFromShopPopupPlayshelf = false;

    // Ignored when the selection came from a click.
    void OnSelect(engine::BaseEventData& eventData) override;
    void Update() override;
    void LateUpdate() override;

  private:
    // Something was selected when this frame began (the event system may already have cleared it for the press).
    bool wasSelected_ = false;
};

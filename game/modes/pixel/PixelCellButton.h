// The press of an answer cell: it hands the pointer's press to the screen (which fills by the name under the
// pointer, so a press and the drag after it work alike) and, under keyboard focus, Enter fills the cell. It is
// interactable only while the cell takes presses, so scripted presses and the keyboard focus find exactly the
// cells of the selected colour.
#pragma once

#include "engine/ui/Button.h"

namespace game {
class PixelCellButton : public engine::Button {
  public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The press has filled the cell already; the click that ends it does nothing more.
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
}  // namespace game

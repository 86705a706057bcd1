/*
 * Sends the press on an answer cell to the screen named by its cellInfo, after the base button has
 * handled it; without a record or a manager nothing is forwarded.
 */
#include "game/modes/pixel/PixelCellButton.h"

#include "engine/core/GameObject.h"
#include "game/modes/PixelManager.h"
#include "game/modes/pixel/cellInfo.h"

using game::PixelCellButton;

void PixelCellButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    if (cellInfo* cell = GetComponent<cellInfo>())
        if (PixelManager* screen = cell->manager.get())
            screen->OnPointerDown(eventData);
}

void PixelCellButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {}

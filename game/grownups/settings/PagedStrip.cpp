/*
 * Turns a drag distance or an arrow key press into a page step of +1, -1 or 0, leaving the paging
 * to the caller.
 */
#include "game/grownups/settings/PagedStrip.h"

#include "engine/input/Input.h"
#include "game/core/input/InputController.h"
#include "game/core/keyboard/FocusKeys.h"

using game::FocusKeys;
using game::StripDrag;

// With a threshold of 30, a move of -30 gives 1 if the threshold counts, otherwise 0.
int StripDrag::Direction(float moved) const {
    const bool next = atThreshold_ ? moved <= -threshold_ : moved < -threshold_;
    const bool back = atThreshold_ ? moved >= threshold_ : moved > threshold_;
    return next ? 1 : back ? -1 : 0;
}

int game::StripArrow(const engine::GameObject& strip) {
    if (FocusKeys::Selected() != &strip || !InputController::canInput())
        return 0;
    if (engine::Input::GetKeyDown(engine::KeyCode::RightArrow))
        return 1;
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftArrow))
        return -1;
    return 0;
}

/*
 * Changes a static engine input setting, which this component does not restore.
 */
#include "game/core/input/DisableSimulateMouseAsTouch.h"

#include "engine/input/Input.h"

void DisableSimulateMouseAsTouch::Start() {
    engine::Input::SetSimulateMouseWithTouches(false);
}

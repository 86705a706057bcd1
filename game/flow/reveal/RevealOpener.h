// Opens the new-patterns reveal over colour pages: once a device, after an update that asked for it ("IsNewUser"
// not 1, the run's `Show5ColorEvent` still set, "ShowNewColorsAndStickersPopup" at 0), in the colour-page modes.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game::reveal {

// Whether the reveal is due for a colour page opened in `mode`.
bool DueOnColourPages(const std::string& mode);
// Opens it under the gameplay canvas when due and marks it shown once it is open; the popup, else nullptr.
engine::GameObject* OpenOnColourPages(const std::string& mode);

}  // namespace game::reveal

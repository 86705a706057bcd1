// The settings panel's Home page, built into "Main_Home": the founder's card (speech rows or the message to read),
// the carousel of follow, watch and shop pages, the quick-facts strip and the button column.
#pragma once

#include "engine/core/GameObject.h"
#include "game/grownups/settings/Setting_Home.h"

namespace game {
void BuildHomePage(engine::GameObject& page, Setting_Home& home);
}  // namespace game

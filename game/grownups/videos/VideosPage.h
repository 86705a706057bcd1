// The settings panel's videos page (tab "Youtube"), shown from the page strip of the shop-and-apps content: two
// rows of four video pictures with their captions and the button to the maker's channel.
#pragma once

#include "engine/core/GameObject.h"

class Setting_Panel_New;

namespace game {
// Builds the page under `area` (hidden) and hands it, with the header's tab object `headerTab`, to the panel's
// "Youtube" record.
engine::GameObject& BuildVideosPage(engine::GameObject& area, Setting_Panel_New& panel, engine::GameObject& headerTab);
}  // namespace game

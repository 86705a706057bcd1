// The settings panel's worksheets content ("WorkSheetContent"): the five worksheet slots and the printables site.
#pragma once

#include "engine/core/GameObject.h"

class Setting_Panel_New;

namespace game {
// Builds the content under `pages` and hands it to the panel; `headerTab` is the header's tab object.
engine::GameObject& BuildWorksheetContent(engine::GameObject& pages, Setting_Panel_New& panel,
                                          engine::GameObject& headerTab);
}  // namespace game

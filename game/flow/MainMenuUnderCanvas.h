// Whether the main menu object under the UI canvas is active: the chooser and result screens lie over it then.
#pragma once

namespace game {
bool MainMenuUnderCanvasActive();
// Leaves for the main menu: the rainbow in its leaving direction, then the stack unwinds to the menu.
void LeaveForMainMenu();
}  // namespace game

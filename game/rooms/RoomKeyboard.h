// Keyboard focus in a room of the hub strip: while the lead stands in a room, the arrows move among that room's
// buttons (its characters, toys and walk buttons) and the hub's back button; the screen's navigator is given them.
#pragma once

#include <initializer_list>

namespace engine {
class GameObject;
}

namespace game::rooms {

// Lists the active buttons at or under each of `parts` (the room first; missing parts are skipped) on the navigator
// of `screen`, made when missing, and in keyboard-navigation mode focuses the first of them. Gives how many.
int FocusRoom(engine::GameObject& screen, std::initializer_list<engine::GameObject*> parts);

}  // namespace game::rooms

// Keyboard focus in a room of the hub strip: while the lead stands in a room, the arrows move among that room's
// buttons (its characters, toys and walk buttons) and the hub's back button; the screen's navigator is given them.
#pragma once

namespace engine {
class GameObject;
}

namespace rooms {

// Lists the active buttons under `room` (and `back`) on the navigator of `screen`, made when missing, and in
// keyboard-navigation mode focuses the first of them. Gives how many were listed.
int FocusRoom(engine::GameObject& screen, engine::GameObject& room, engine::GameObject* back);

}  // namespace rooms

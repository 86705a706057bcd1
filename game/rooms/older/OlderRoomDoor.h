// The way into the older room for development builds: the figure is made first (the room places it), then the
// room is built over the UI canvas, pushed under the name "ZumpoRoomRewamp" and given the figure.
#pragma once

namespace engine {
class GameObject;
}

namespace game::olderroom {

// `menu` carries the figure's owner (made on it when there is none); false when the room cannot be built.
bool OpenOlderRoom(engine::GameObject& menu);

}  // namespace game::olderroom

#pragma once

namespace engine {
class GameObject;
}

namespace game::mainscreen {

// The menu's characters: the intro scheduler on the menu, and the lion standing on the meadow under the mode
// cards (the rabbit comes from her own template for her turn).
void AddMenuCharacters(engine::GameObject& menuObject, engine::GameObject& safeArea);

}  // namespace game::mainscreen

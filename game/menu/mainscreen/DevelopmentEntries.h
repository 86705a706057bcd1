#pragma once

namespace engine {
class GameObject;
}
class MainScreen;

namespace game::mainscreen {

// Development builds (`--development`) show a column "DevelopmentEntries" on the menu with ways into screens that
// have no door a child can use, so roads and reviews reach them with `press NAME`. Release builds add nothing.
void AddDevelopmentEntries(engine::GameObject& safeArea, MainScreen& menu);

}  // namespace game::mainscreen

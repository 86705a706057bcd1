/*
 * Finds or makes the figure's owner, has it load the older room, and offers that action under two
 * handler names registered during static initialisation.
 */
#include "game/rooms/older/OlderRoomDoor.h"

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "game/rooms/older/ZumpoFigure.h"

namespace game::olderroom {

bool OpenOlderRoom(engine::GameObject& menu) {
    // An owner that already exists is reused, even when it sits on an object other than `menu`.
    MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
    if (!owner)
        owner = &menu.AddComponent<MainScreen_Zumpo>();
    return owner->LoadZumpoRoom();
}

}  // namespace game::olderroom

namespace {

// The menu's development entry presses this handler by name.
const bool kDoor = [] {
    engine::BundleTemplateRegistry::Instance().RegisterHandler(
        "DummyZumpoRoomButton", [](engine::GameObject& menu) { game::olderroom::OpenOlderRoom(menu); });
    engine::BundleTemplateRegistry::Instance().RegisterHandler(
        "LoadZumpoRoom", [](engine::GameObject& menu) { game::olderroom::OpenOlderRoom(menu); });
    // The value only gives the constant something to hold; initialising it is what runs the
    // registrations.
    return true;
}();

}  // namespace

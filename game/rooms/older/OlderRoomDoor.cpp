#include "game/rooms/older/OlderRoomDoor.h"

#include "engine/content/BundleTemplateRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/platform/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/rooms/older/ZumpoFigure.h"
#include "game/rooms/older/Zumpo_Room.h"

namespace olderroom {

bool OpenOlderRoom(engine::GameObject& menu) {
    MainScreen_Zumpo* owner = MainScreen_Zumpo::Instance.get();
    if (!owner)
        owner = &menu.AddComponent<MainScreen_Zumpo>();
    owner->SpawnZumpoCC();
    GameUIController* central = GameUIController::Instance.get();
    engine::Transform* canvas = central && central->UICanvas ? &central->UICanvas->transform() : nullptr;
    engine::GameObject* room = engine::TemplateRegistry::Instantiate(Zumpo_Room::kTemplate, canvas);
    if (!room)
        return false;  // logged by the registry
    room->SetName("ZumpoRoomRewamp");
    if (StackManager* stack = StackManager::Instance.get())
        stack->PushScreen(room);
    if (Zumpo_Room* screen = room->GetComponent<Zumpo_Room>())
        screen->OnInitZumpoRoom(_ZumpoState::ZumpoTouch);
    return true;
}

}  // namespace olderroom

namespace {

// The menu's development entry presses this handler by name.
const bool kDoor = [] {
    engine::BundleTemplateRegistry::Instance().RegisterHandler(
        "DummyZumpoRoomButton", [](engine::GameObject& menu) { olderroom::OpenOlderRoom(menu); });
    return true;
}();

}  // namespace

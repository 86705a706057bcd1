#include "game/rooms/ZumpoRoomAnimations.h"

#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"

void ZumpoRoomAnimations::Awake() {
    if (!Instance)
        Instance = this;
}

void ZumpoRoomAnimations::OnCloseButtonPressed(engine::GameObject* control) {
    if (isButtonLocked || isFriendsIdleRunning)
        return;
    isButtonLocked = true;
    GameUIController* controller = GameUIController::Instance.get();
    if (!controller)
        return;
    controller->Object_Scale_Animation(control, 0);
    engine::Ref<ZumpoRoomAnimations> self = this;
    controller->Popup_Open_Delay(control, 0.4f, [self](bool) {
        ZumpoRoomAnimations* room = self.get();
        if (!room)
            return;
        room->isButtonLocked = false;
        if (ZumpoState != PresentRoom::ZumpoRoom) {
            ZumpoState = PresentRoom::ZumpoRoom;
            return;
        }
        if (StackManager* stack = StackManager::Instance.get())
            stack->OnBackButtonPressed(true);
    });
}

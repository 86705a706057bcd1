// The character-room hub "ZumpoRoomRewamp": where the lead character stands, and his walk back to the hub when
// the room is closed from the friends or family room.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

enum class PresentRoom { ZumpoRoom = 0, FriendsRoom = 1, FamilyRoom = 2 };

class ZumpoRoomAnimations : public engine::Component {
  public:
    static inline engine::Ref<ZumpoRoomAnimations> Instance;
    static inline PresentRoom ZumpoState = PresentRoom::ZumpoRoom;

    bool isButtonLocked = false;        // the room's buttons ignore presses
    bool isFriendsIdleRunning = false;  // the friends room's idle routine runs

    // The room's close: from the friends or family room the lead walks back to the hub; in the hub the screen
    // stack's back protocol runs with the input gate ignored.
    void OnCloseButtonPressed(engine::GameObject* control);

    void Awake() override;
};

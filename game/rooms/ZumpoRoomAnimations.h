// The character-room hub "ZumpoRoomRewamp": which room the lead stands in, his walks along the room strip to the
// friends and family rooms and back, and the objects of his own room (instruments, balls, dance, monkey, pot).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rooms/CharacterManager.h"

enum class PresentRoom { ZumpoRoom = 0, FriendsRoom = 1, FamilyRoom = 2 };

class ZumpoRoomAnimations : public CharacterManager {
  public:
    static inline engine::Ref<ZumpoRoomAnimations> Instance;
    static inline PresentRoom ZumpoState = PresentRoom::ZumpoRoom;
    // Raised when a walk starts (with its length in seconds) and when the walk back starts.
    static inline engine::Event<float> ClickOnFamilyButtonEvent, ClickOnFriendsButtonEvent;
    static inline engine::Event<> CloseButtonPressedEvent;

    static constexpr float kCenterOfFriends = -1500, kCenterOfFamily = 1500;
    static constexpr float kZumpoY = -260;

    engine::Ref<engine::GameObject> Strip;  // the room strip, moved to show a room
    engine::Ref<engine::GameObject> Zumpo;  // the lead's placement in the strip
    engine::Ref<engine::GameObject> BackButton;
    engine::Ref<engine::GameObject> BottomPanel;  // the walk buttons of Zumpo's room
    bool ZumpoRoomItemsClickble = true;
    bool IsSpawningDone = true;
    int NewAnimNumber = 1;
    int potSoundCounter = 0;
    std::vector<std::string> potSounds;

    // The walk time from where the lead stands.
    static float WalkTime() { return ZumpoState == PresentRoom::ZumpoRoom ? 3.8f : 7.1f; }
    // Walk buttons; presses during a walk or a dance are lost.
    void OnClickOfFamilyButton(engine::GameObject* control);
    void OnClickOfFriendsButton(engine::GameObject* control);
    // The room's close: from a side room the lead walks back; in his room the hub is popped.
    void OnCloseButtonPressed(engine::GameObject* control);

    // Zumpo's room objects.
    void OnMusicInstruMentCalled(engine::GameObject* instrument);
    void OnBallsButtonClick(engine::GameObject* balls);
    void OnClickOfDanceButton(engine::GameObject* control);
    void OnMonkeyTouched(engine::GameObject* monkey);
    void OnClickOfNewAnimationButton();
    void OnpotButtonClick(engine::GameObject* pot);
    // Steps a toy's pictures (the duck flips, the lamp toggles its light).
    void OnToyClick(engine::GameObject* toy);
    // A toy shows one of its children at a time; this shows the next.
    static void StepToy(engine::GameObject& toy);

    // Whether the walk buttons and the hub's other controls take a press now.
    static bool HubFree();

    void Awake() override;
    void OnDestroy() override;

  private:
    void WalkTo(PresentRoom room);
    void WalkBack();
    void SetActiveGameObejct();
    engine::Ref<engine::GameObject> ReSpawnObject;
};

// The family room, right of Zumpo's room: Father, Mother and Baby introduced by the lead on arrival, their idle
// turns, taps on members, the cat (only while the lead stands here), and the room's objects.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/rooms/CharacterManager.h"

enum class CharcterState { Intro = 0, SelfIntro = 1, Idle = 2, None = 3 };

class FamilyRoomAnimations : public CharacterManager {
  public:
    static inline engine::Ref<FamilyRoomAnimations> Instance;

    engine::Ref<engine::GameObject> Father, Mother, Baby, Cat, Lamp, Photo;
    CharcterState FatherCharacterState = CharcterState::Idle, MotherCharacterState = CharcterState::Idle,
                  BabyCharacterState = CharcterState::Idle;
    int FatherIdleCounter = 0, MotherIdleCounter = 0, BabyIdleCounter = 0;
    bool ISFamilyIntroCoroutineRunning = false;
    bool ISFamilyRoomItemsClickble = false;
    bool _Characterisclickable = true;
    int randint = 0;  // whose idle turn is next: 0 Baby, 1 Father, 2 Mother
    bool IsLampon = false;

    // The member whose idle turn comes next, and the turn after it.
    engine::GameObject* NextIdleMember();
    // Arrival after a walk of `walkSeconds`.
    void ClickOnFamilButton(float walkSeconds);
    void CloseButtonPressed();
    void OnChacterButtonClick(engine::GameObject* character);
    // The cat reacts only while the lead stands in this room.
    bool OnCatButtonClick(engine::GameObject* cat);
    void OnLampAndWidowButtonClick(engine::GameObject* lamp);
    void OnObjectClick(engine::GameObject* object);
    void OnClickonPhotoFrame(engine::GameObject* photo);
    // What a member does when its animation ends.
    void OnMemberComplete(engine::GameObject* member, const std::string& animation);
    // Seconds a line with `clip` holds the room: its clip's length plus 2 s, at least `fallback` when it is missing.
    static float LineHold(const std::string& clip, float fallback);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine PlayFamilyAnimationsInSequence(float firstWait);
    engine::Routine SetIDleAnimation();
    void StopFamilySequnceCoroutine();
    CharcterState* StateOf(engine::GameObject* member);
    int* CounterOf(engine::GameObject* member);
    engine::RoutineId intro_ = 0, idle_ = 0;
};

// The friends room, left of Zumpo's room: Tiko, Mirri and Wombo introduced by the lead on arrival, the dance all
// four do after 10 s alone, self-introductions on tap, the toys, the photo frame, and leaving. Its dance flag locks
// the hub's exits while it runs.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/device/ScreenType.h"
#include "game/rooms/CharacterManager.h"
#include "game/rooms/FamilyRoomAnimations.h"

class FreindsRoomAnimations : public CharacterManager {
  public:
    static inline engine::Ref<FreindsRoomAnimations> Instance;
    // A dance runs: the hub's exits, the toys and the characters wait for its end.
    static inline bool FriendsIDleCoroutineRunning = false;
    // Wombo is off screen for this arrival and runs in during the introduction.
    static inline bool WomboIsOutSideScreen = false;
    static inline float WombomovingPosition = 350;
    static constexpr float kWomboOutsideX = 1200;
    static constexpr float kPanelDownY = -150;

    engine::Ref<engine::GameObject> TikoSkeleton, MirriSkeleton, WomboSkeleton;
    engine::Ref<engine::GameObject> FrinedsRoomBottompanel, ToyChair;
    CharcterState TikoCharacterState = CharcterState::Idle, MirriCharacterState = CharcterState::Idle,
                  WomboCharacterState = CharcterState::Idle;
    int TikoIdleCounter = 0, MirriIdleCounter = 0, WomboIdleCounter = 0;
    int TikoLookCounter = 0, MiiriLookCounter = 0, WomboLookCounter = 0;
    bool ISFriendIntroCoroutineRunning = false;
    bool ISFriendsRoomItemsClickble = false;
    bool IsIDleCoroutineIsWaiting = false;
    bool _Characterisclickable = true;
    int AnimationNumber = 1;
    std::string _shoesScaleAnimName = "BirdHouse";
    std::vector<std::string> TeddySouds, ElephentSounds;
    // The lead's entry "Zumpo" in this room's table (his skeleton lives outside the room).
    std::vector<std::string> zumpoLines, zumpoClips;
    // The introduction's draw; replaced by tests. Gives 0 or 1.
    int (*drawVariant)() = nullptr;

    // Variant A (each friend presented, then all four together) needs Wombo inside and a draw of 1.
    static bool PlaysVariantA(bool womboOutside, int draw) { return !womboOutside && draw == 1; }
    // The dance `number` plays, in order, and the number that follows it.
    static const std::vector<std::string>& DanceParts(int number);
    static int NextDance(int number) { return number % 3 + 1; }
    // Wombo's place and the characters' scale for a screen shape.
    struct Layout {
        float womboX;
        float scale;
    };
    static Layout LayoutFor(ScreenType type);
    // The hub's draw before the walk: Wombo off screen (true) or in place.
    void SetWomboStatus(bool outside);

    // The hub's events.
    void ClickOnFrindsButton(float walkSeconds);
    void ClickOnFamilyButton(float walkSeconds);
    void CloseButtonPressed();

    // Taps.
    void OnChacterButtonClick(engine::GameObject* character);
    void OnToyClick(engine::GameObject* toy);
    void OnClickonPhotoFrame(engine::GameObject* frame);
    void OnSnowGlobeClick(engine::GameObject* globe);
    void OnShoesButtonClick(engine::GameObject* shoes);
    void OnThemeObjectClick(engine::GameObject* object);

    // A friend's animation ended / raised an event.
    void OnFriendComplete(engine::GameObject* friendObject, const std::string& animation);
    // The clip field a friend's event plays during `current`; "" when none.
    static std::string EventClip(const std::string& friendName, const std::string& current, const std::string& event);
    void ApplyLayout(ScreenType type);
    // Stops the waiting idle routine and the introduction and puts everyone in their idle.
    void StopIdleAndFrindsCorutine();
    void CallDleAnimation();
    void ScheduleIdleCall(float delay);

    CharcterState* StateOf(engine::GameObject* friendObject);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine PlayFriendsAnimationsInSequence(float firstWait);
    engine::Routine SetIDleAnimation();
    void SetAllCharctersIdle();
    void MovePanel(float y, float delay, bool arrive);
    void MoveWomboIn(float delay, bool playEntry);
    // Plays a clip of the room bundle: replacing what the room plays, or over it.
    void Say(const std::string& clip);
    int* IdleCounterOf(engine::GameObject* friendObject);
    int* LookCounterOf(engine::GameObject* friendObject);
    void FindFriends();
    // The keys follow the lead into another room of the strip (with Zumpo's own walk panel).
    void FocusHubRoom(const char* room, bool withWalkPanel);
    void SubscribeSkeletons();
    engine::RoutineId intro_ = 0, idle_ = 0;
    bool skeletonsSubscribed_ = false;
};

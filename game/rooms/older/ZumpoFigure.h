// The room figure Zumpo_CC and its two owners: `MainScreen_Zumpo` makes the figure (from the built-in template
// "Zumpo_CC"), places it for a screen and parks it; `ManageZumpoParent` is its state controller: idle counting with
// greetings, the endings of dances, instruments and the two introductions, and the instruments' sounds.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioSource;
class Bundle;
class SkeletonPlayer;
class Transform;
}  // namespace engine

enum class _ZumpoState {
    None = 0,
    LoadingScreen = 1,
    ZumpoTouch = 2,
    Jump = 3,
    Brush = 4,
    BalloonPop = 5,
    BalloonRelease = 6,
    PeekBoo = 7,
    GiftScreen = 8,
    FindZumpoInGift = 9,
    Trampoline = 10,
    MeetFriends = 11,
    MeetFamily = 12,
};

enum class CharacterModuleStatus {
    None = 0,
    EnableNext = 1,
    DisableNext = 2,
    CCLion_Out = 3,
    CCLion_In = 4,
    IdleTimer_Start = 5,
    IdleTimer_Stop = 6,
    IdleTimer_Reset = 7,
};

class MainScreen_Zumpo : public engine::Component {
  public:
    static inline engine::Ref<MainScreen_Zumpo> Instance;
    static constexpr const char* kFigureTemplate = "Zumpo_CC";

    engine::Ref<engine::GameObject> _ZumpoMain;  // the figure, once made
    bool isFromDemoScreen = false;
    bool isAnimationPlaying = false;  // the older room's busy flag
    int oldZumpoLayer = -1;

    engine::SkeletonPlayer* Skeleton() const;
    // Makes the figure under this object, once; it is switched on only after it is recorded.
    void SpawnZumpoCC();
    void OnInitCharacterInSpecificScreen_Zumpo(_ZumpoState state, engine::Transform* parent);
    void DisableZumpo();
    // Parks the figure and switches input on 0.4 s later; nothing while the figure was sent from the demo view.
    void moveLionInside();
    void UpdateStatusForGameplay(CharacterModuleStatus status, bool autoNext);
    // Opens the older room over the UI canvas with the figure in it; false (logged) when it cannot be built.
    bool LoadZumpoRoom();
    void OnZumpoRoomButtonClick() { isFromDemoScreen = true; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    engine::Routine MoveLionInside();
    engine::RoutineId lionInside_ = 0;
};

class ManageZumpoParent : public engine::Component {
  public:
    static inline engine::Ref<ManageZumpoParent> Instance;

    static constexpr const char* kBalloonTemplate = "ZumpoBalloon";

    _ZumpoState _currentZumpoState = _ZumpoState::None;
    int ZumpoIdleAnimCounter = 0;
    bool _FrontBugalSound1Play = false;
    int jumpSoundCounter = 1;
    int jumpCounter = 0;  // the side hops' phase
    int BallonPath = 0;
    bool zumpowarmingup = false;
    // Peek start and end positions, paired by index.
    std::vector<engine::Vector2> StartPos_Zumpo_Pickaboo, endPos_Zumpo_Pickaboo;
    engine::Vector2 peekbooStartPos{};
    int randomNumber = 0;
    std::shared_ptr<const engine::Bundle> modeBundle;
    engine::Ref<engine::GameObject> BalloonwithHand, refBalloon;
    engine::Ref<engine::AudioSource> src_audio;
    // The clip last asked for, played or not (sound off, no clip); what the logs and tests read.
    std::string lastClip;

    // What follows the end of `animation` (its name folded for touch reactions first).
    void OnAnimationComplete(const std::string& animation);
    // The clip an instrument event plays ("" for none); the bugle's two clips take turns.
    std::string InstrumentClip(const std::string& event);
    // Plays an animation on track 0 with the tracks cleared; a missing one is logged (false).
    bool Play(const std::string& animation, bool loop);
    bool Queue(const std::string& animation);
    // An event raised by `animation`: its sound, the balloon count, a side hop.
    void OnAnimationEvent(const std::string& animation, const std::string& event);
    void OnAnimationStart(const std::string& animation);
    // The clip of a kangaroo-loop "Play_Audio": one big ball, then the other twice.
    std::string BallClip();
    // A clip once on the controller's source, after `delay` seconds; a missing clip plays nothing.
    void PlayClip(const std::string& clip, float delay = 0);

    // The four scripted routines; each ends back in the older room's demo view or with input on.
    void StartJumpAnimation();
    void StartBrushAnimation();
    void CallPickabooAnim();
    void EndPickabooAnimAndStartNew();
    void EndJumpAnimation();
    void EndBrushAnimation();
    void EndBalloonReleaseAnimation();
    void warmUpZumpoOutSideScreen();
    // Three moves along the figure's local x: right, centre, left; then centre, right, centre.
    void ZumpoLeftRightMove();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void IdleCounting();
    // The kangaroo loop once, its bounce sound set and started 0.35 s in (English, sound on).
    void PlayKangarooLoop();
    // Sets `clip` on the controller's source and starts it after `delay` (with `englishOnly`, in English only).
    void SetAndStart(const std::string& clip, float delay, bool englishOnly);
    engine::Routine JumpRoutine();
    engine::Routine BrushRoutine();
    engine::Routine WarmUp();
    engine::Routine Hops(int phase);
    engine::Routine BalloonAnim();
    void Rise(std::function<void()> risen);
    void Sink(float delay, std::function<void()> sunk);
    void RoutineEnding();
    void zumpoPeekEnd();
    void SlideTo(engine::Vector2 to, engine::Ease ease, std::function<void()> done, std::function<void()> begun = {});
    void ShowFigure(bool shown);
    bool English() const;
    bool subscribed_ = false;
    engine::RoutineId routine_ = 0, warmUp_ = 0, balloon_ = 0;
};

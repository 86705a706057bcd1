// The room figure Zumpo_CC and its two owners: `MainScreen_Zumpo` makes the figure (from the built-in template
// "Zumpo_CC"), places it for a screen and parks it; `ManageZumpoParent` is its state controller: idle counting with
// greetings, the endings of dances, instruments and the two introductions, and the instruments' sounds.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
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

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class ManageZumpoParent : public engine::Component {
  public:
    static inline engine::Ref<ManageZumpoParent> Instance;

    _ZumpoState _currentZumpoState = _ZumpoState::None;
    int ZumpoIdleAnimCounter = 0;
    bool _FrontBugalSound1Play = false;
    engine::Ref<engine::AudioSource> src_audio;

    // What follows the end of `animation` (its name folded for touch reactions first).
    void OnAnimationComplete(const std::string& animation);
    // The clip an instrument event plays ("" for none); the bugle's two clips take turns.
    std::string InstrumentClip(const std::string& event);
    // Plays an animation on track 0 with the tracks cleared; a missing one is logged (false).
    bool Play(const std::string& animation, bool loop);
    bool Queue(const std::string& animation);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void IdleCounting();
    bool subscribed_ = false;
};

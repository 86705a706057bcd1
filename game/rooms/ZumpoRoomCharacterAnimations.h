// The hub's lead character Zumpo: his skeleton, the hub's shared button gate, his idle cycle with the greetings and
// the one-time name prompt, the endings of his instruments, dances and laughs, and his body-part touch reactions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SkeletonPlayer;
}

class ZumpoRoomCharacterAnimations : public engine::Component {
  public:
    static inline engine::Ref<ZumpoRoomCharacterAnimations> Instance;
    // Zumpo is free: no walk, instrument, juggling, dance, laugh or prompt runs. Shared by every hub control.
    static inline bool ButtonsClickble = true;

    engine::Ref<engine::GameObject> ZumpoCCSkelton;
    engine::Ref<engine::GameObject> BlockImage, BigBlockImage, Radio;
    int ZumpoIdleAnimCounter = 0;
    bool IsIdealAnimationCompete = false;
    bool ISzumpoIDleCorutineISRunning = false;
    std::vector<std::string> lstPlayedAnim;  // touch reactions so far

    engine::SkeletonPlayer* Skeleton() const;
    // What his completion handling does when `animation` ends.
    void OnAnimationComplete(const std::string& animation);
    // A touch of a body-part target; ignored while the hub is locked (a dance or laugh would lose its ending).
    void CallAnimationClip(const std::string& target);
    // Plays one animation with the tracks cleared unless looping; a missing one is logged (false).
    bool Play(const std::string& animation, bool loop);
    void SetBlockers(bool block, bool big);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine SetIDleAnimation();
    unsigned long long completeListener_ = 0;
};

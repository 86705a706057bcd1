// The wobble toy: the character kicks it or punches it (visits alternate, a kick first), is hit back and left
// dizzy, staggers, laughs and jumps off. The toy and its shadow wobble on state machines of their own.
#pragma once

#include "engine/tween/Sequence.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class Animator;
}

namespace game::garden {

ToyTable WoobleToyTable();

class WoobleToyActivity : public ToyActivity {
  public:
    int _zumpoSortingOrder = 24;
    float _zumpoActivityScale = 1;
    engine::Ref<engine::GameObject> _WoobleToypos, _WoobleToyShadow, _woobleToy;
    int IdleHashState = 0, WoobleToyShadowPunchHashState = 0, WoobleToyShadowKickHashState = 0;
    bool ispunch = false;
    bool WoobleToyPunchAnimation = false;
    engine::Sequence _woobleToySequence;

    WoobleToyActivity();
    void Awake() override;
    void EnterState(ICharacter& character) override;
    void ResetActivity() override;
    void ResetWoobleToyActivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void WoobleToyShadowMovement();
    void KickOrPunch();
    void Stagger();
    void WoobleHandBack();

  private:
    engine::Animator* ToyAnimator() const;
    engine::Animator* ShadowAnimator() const;
};

}  // namespace game::garden

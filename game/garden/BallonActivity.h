// The balloon stand: the character hangs on, looks up, pins the first balloon and points at the rest while the
// child pops them; its waiting loop raises `AllBalloonPop` at each step, which lets the effects controller pop the
// leftovers once the child has stopped tapping. The effects controller ends the act (the jump off the stand) once
// the last rope has gone; the stand hands the character back when that jump ends.
#pragma once

#include "engine/core/Event.h"
#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable BallonTable();

class BallonActivity : public ToyActivity {
  public:
    static inline engine::Event<> AllBalloonPop;

    float _zumpoActivityScale = 0.88f;

    BallonActivity() { table = BallonTable(); }
    void Start() override;
    void EnterState(ICharacter& character) override;
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    // A pick-up only lets go (the character controller asks the effects controller to pop the rest).
    void ResetActivity() override {}

    // Ropes emptied so far in this cycle (none without an effects controller).
    static int RopeCount();
    // The waiting loop goes on while ropes are left.
    static bool Waiting() { return RopeCount() < 6; }
    static void RaiseAllBalloonPop();

  protected:
    void OnHandBack() override {}

  private:
    bool usable_ = true;
};

}  // namespace game::garden

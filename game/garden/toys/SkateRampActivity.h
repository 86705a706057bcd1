// The skate ramp: the character rides a skateboard across the ramp from left to right twice, with random
// skateboard cheers, and jumps off. The ramp never switches the hit areas off.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable SkateRampTable();

class SkateRampActivity : public ToyActivity {
  public:
    SkateRampActivity() { table = SkateRampTable(); }
    void Awake() override;
    void EnterState(ICharacter& character) override;
    void ResetActivity() override {}
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void EndRide();

  private:
    bool usable_ = true;
};

}  // namespace game::garden

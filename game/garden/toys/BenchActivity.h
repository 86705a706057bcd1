// The bench: the character sits, dozes off (the doze effect once an act), is tickled awake by a feather,
// sneezes, wonders and hops off. The bench itself takes the activity scale and keeps it.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable BenchTable();

class BenchActivity : public ToyActivity {
  public:
    bool Zumpo_ZzzParticleDone = false;

    BenchActivity() { table = BenchTable(); }
    void EnterState(ICharacter& character) override;
    void ExitState() override;
    void ResetActivity() override;
    void ResetBenchActivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;

  protected:
    void OnHandBack() override;
};

}  // namespace game::garden

// The football: the character kicks the ball (the kick animation draws it) and hops off; the ball grows back.
// The ball sounds run bounce, bounce, bounce, kick across kicks.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable FootballTable();

class FootballActivity : public ToyActivity {
  public:
    int _counter = 0;
    int thisSortingOrder = 0;

    FootballActivity() { table = FootballTable(); }
    void Awake() override;
    void ResetActivity() override;
    void ResetFootBallAcivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;

  protected:
    void OnEntered() override;
    void OnHandBack() override;
};

}  // namespace game::garden

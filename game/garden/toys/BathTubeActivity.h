// The bath tub full of balls: the character climbs in, splashes three times while balls fly out of the tub to
// either side (the two pairs of containers take turns over the tub's life), and jumps out.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable BathTubeTable();

class BathTubeActivity : public ToyActivity {
  public:
    int _zumpoSortingOrder = 16;
    float _zumpoActivityScale = 0.88f;  // declared; the tub scales nothing
    engine::Ref<engine::GameObject> layer5Animator, layer6Aniamtor, Layer3Animator;
    engine::Ref<engine::GameObject> BallContainerLeft, BallContainerLeft1, BallContainerRight, BallContainerRight1;
    bool isFIRST = false;
    int MovingballoonsHashState = 0;

    BathTubeActivity();
    void EnterState(ICharacter& character) override;
    void ResetActivity() override {}
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void SetBallAnimattion(engine::GameObject* leftConatiner, engine::GameObject* rightContainer);
    void JumpOut();
    void TubHandBack();

  private:
    static void Restart(engine::GameObject* layer);
    static void Throw(engine::GameObject* container);
};

}  // namespace game::garden

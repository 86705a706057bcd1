// The swing plane on its spring: the character rides it fast or slow (an even draw), then jumps off far to the
// side while a second plane shows the spring settling; the spring plane is back on the landing.
#pragma once

#include "engine/core/Routine.h"
#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable PlaneTable();

class PlaneActivity : public ToyActivity {
  public:
    engine::Ref<engine::GameObject> _springPlane, _dummyPlane;
    std::string PlaneAnim_Name1, PlaneAnim_Name2;
    float _planeDownMovingYValue = -620;
    engine::Vector2 _planePosition{276, -280};
    float _planeScale = 3.5f;
    engine::Vector2 _beforeJumpFromplane{165, -250};

    PlaneActivity() { table = PlaneTable(); }
    void Start() override;
    void EnterState(ICharacter& character) override;
    void ResetActivity() override;
    void ReSetPlaneActivity() { ResetActivity(); }
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void StartJump();
    // The ride the next draw gives: 0 fast, 1 slow.
    static int DrawRide();

  private:
    bool usable_ = true;
    engine::Routine SetJumpFromPlaneAnimation();
};

}  // namespace game::garden

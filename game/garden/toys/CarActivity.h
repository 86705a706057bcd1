// The car ride: a copy of the car with the character in it is pinned to the viewport, its tyres spin and the
// garden's content glides to its far end beneath it, so the car seems to drive through the whole garden; input
// and scrolling are off meanwhile. At the end the character hops out, the copy vanishes in a puff and the car is
// back in its place.
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/garden/ToyActivity.h"

namespace engine {
class Bundle;
}

namespace game::garden {

ToyTable CarTable();

class CarActivity : public ToyActivity {
  public:
    float _zumpoActivityScale = 0.85f;
    engine::Ref<engine::GameObject> _Car;
    float Diff = 0;
    float EndVlaue = 0;
    engine::AnimationCurve curve;
    float duration = 500;
    float timeElapsed = 0;
    engine::Tween Tire1Tweener, Tire2Tweener;
    float _carAnimDuaration = 8;
    bool iScarActivityEnd = false;
    engine::Ref<engine::GameObject> TempCar;
    // Where the copy comes from: the car's own template in the garden bundle.
    std::shared_ptr<const engine::Bundle> carBundle;
    std::string carTemplate = "GardenCar";

    CarActivity() { table = CarTable(); }
    void Start() override;
    void EnterState(ICharacter& character) override;
    engine::Vector2 GetUIElementSize(const engine::RectTransform*) const override { return {0, 0}; }
    void ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent&) override {}
    void ResetActivity() override;
    void ResetCarActivity() { ResetActivity(); }
    void CarActivityFun();
    void JumpOut();
    void CarHandBack();
    // False when the car lacks a part the ride needs; such a car is never free.
    bool usable() const { return usable_; }

  private:
    bool usable_ = true;
    engine::RoutineId move_ = 0;
    engine::Routine MoveContent();
    engine::Routine DestroyCar(engine::Ref<engine::GameObject> Tempcar);
    engine::GameObject* MakeCopy();
    void CentreContentOnCar();
    void SetDropArea(bool on);
};

}  // namespace game::garden

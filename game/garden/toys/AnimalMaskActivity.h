// The animal-mask stand: the character puts on the cow's, the pig's or the duck's mask and acts the animal. The
// draws go through the three animals without repeating, the cow first in every cycle after the first.
#pragma once

#include <vector>

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable AnimalMaskTable();

class AnimalMaskActivity : public ToyActivity {
  public:
    int _zumpoSortingOrder = 25;
    engine::Ref<engine::GameObject> _cow, _ducky, _pig;
    std::vector<std::string> AnimalSelectablelst{"Cow", "Pig", "Ducky"};

    AnimalMaskActivity() { table = AnimalMaskTable(); }
    void EnterState(ICharacter& character) override;
    void ExitState() override;
    void ZumpoAnimation_Interrupt_Callback(engine::TrackEntry& entry) override;
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event) override;
    void ResetHulaHoopActivity();
    // The next animal of the cycle ("" when the list is somehow empty after a refill).
    std::string DrawAnimal();
    void MaskHandBack();

  private:
    void Refill();
};

}  // namespace game::garden

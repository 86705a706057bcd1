// The rocking horse: the rider animations draw the horse, so its picture hides while a character rides and grows
// back after the hand-back, when the rider steps in front of it.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable HorseTable();

class HorseActivity : public ToyActivity {
  public:
    HorseActivity() { table = HorseTable(); }
    void ResetHorseActivity() { ResetActivity(); }

  protected:
    void OnEntered() override;
    void OnHandBack() override;
};

}  // namespace game::garden

// The radio on its table: the character dances at the radio's left or right edge, on the side where it was
// dropped, while the dance sound replaces the garden music and the notes show. No jump-off.
#pragma once

#include "game/garden/ToyActivity.h"

namespace game::garden {

ToyTable RadioTable();

class RadioActivity : public ToyActivity {
  public:
    engine::Ref<engine::GameObject> Radio;

    RadioActivity() { table = RadioTable(); }
    void Awake() override;
    void EnterState(ICharacter& character) override;
    void ResetActivity() override;
    void ReSetRadioActivity() { ResetActivity(); }
    void RadioHandBack();

  private:
    bool usable_ = true;
};

}  // namespace game::garden

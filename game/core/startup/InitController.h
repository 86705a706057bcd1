// The start-up sequencer of the main scene: switches the controller objects on one per frame, in list order, so
// that each controller's creation step finds every earlier controller created and registered.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class InitController : public engine::Component {
  public:
    // The controller objects to switch on, in order; empty entries are skipped without waiting.
    std::vector<engine::Ref<engine::GameObject>> AllController;

    void Awake() override;

  private:
    engine::Routine intiControllerInSequnce();
};

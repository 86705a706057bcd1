// The room loader: requests the character room's bundle one second after it starts (when online) and whenever the
// main menu asks for it. The rules that follow the room's arrival live in the bundle registry's finished handler.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ZumpoRoomBundleManager : public engine::Component {
  public:
    // The first instance created.
    static inline engine::Ref<ZumpoRoomBundleManager> Instance;
    // The garden bundle's name, which the room hub looks up in the registry.
    static inline const std::string ZumpoGardenBundle = "zumpogarden";

    std::string zumpoRoomBundle = "zumporoomrewamp";

    // Queues a request for the room bundle, then waits one frame. Start it on this component.
    engine::Routine LoadZumpoRoomBundle();

    void Awake() override;
    void Start() override;

  private:
    engine::Routine RequestAfterStart();
};

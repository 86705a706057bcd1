// What the toys ask of the garden's effects: an activity's effect at an object, the end of the current one, a
// pooled effect hidden by name, a pooled effect placed under a parent. The toys raise requests; the garden's
// effects controller listens while it is enabled and plays them.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/garden/GardenModel.h"

namespace engine {
class GameObject;
}

namespace game::garden {

struct EffectRequest {
    enum class Kind { ActivityStart, ActivityEnd, Hide, FromPool };
    Kind kind = Kind::ActivityStart;
    Status status = Status::Idle;
    engine::GameObject* object = nullptr;  // where (ActivityStart), the parent (FromPool)
    bool flag = false;                     // ActivityStart: the first animation, the punch (toy-specific)
    std::string name;                      // Hide, FromPool: the pooled effect's name
    engine::Vector3 at{};                  // FromPool: local position under the parent
    float delay = 0;
};

class ToyEffects {
  public:
    // Raised for every request, on the main thread.
    static inline engine::Event<const EffectRequest&> requested;

    static void OnActivityStart(Status status, engine::GameObject* object, bool flag);
    static void OnActivityEnd();
    static void SetInActiveParticle(const std::string& name);
    static void SpawningpartilcesFrompool(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                                          float delay);
};

}  // namespace game::garden

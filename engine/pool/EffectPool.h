// Effects (particle bursts, shines, trails) made from templates registered by name, handed out by Spawn and
// taken back by Despawn, now or after a delay, so the same objects are used again. Returned effects wait,
// switched off, under the pool's root. A name the pool has no template of its own for is built from the
// engine's templates (TemplateRegistry) at that resource path. One per runtime.
//
//   pool.RegisterTemplate("stamp_shine", [](engine::Transform* parent) -> engine::GameObject& { ... });
//   engine::GameObject* shine = pool.Spawn("stamp_shine", place);
//   pool.Despawn(*shine, 2.0f);
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class GameObject;
class Transform;

class EffectPool : public RuntimeService {
  public:
    // Builds one instance of a template under `parent` (which may be null) and returns it.
    using Factory = std::function<GameObject&(Transform* parent)>;

    explicit EffectPool(Runtime& runtime);
    ~EffectPool() override;

    static EffectPool& Instance();

    // Registers (or replaces) the template `name`; it wins over an engine template of the same path.
    void RegisterTemplate(std::string name, Factory factory);
    // True for the pool's own templates and the engine's.
    bool HasTemplate(std::string_view name) const;

    // Hands out an effect of template `name` under `parent` at local position zero, no rotation and the
    // template's scale, switched on (so its particle systems play). Unknown names are logged: nullptr.
    GameObject* Spawn(std::string_view name, Transform* parent = nullptr);
    // The same, placed at a world position and rotation.
    GameObject* Spawn(std::string_view name, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    // Takes the effect back after `delay` seconds of game time (at once for 0): it is switched off and
    // moved under the pool's root. An effect already waiting keeps the earlier of the two times.
    void Despawn(GameObject& effect, float delay = 0);
    // Takes back every effect that is out.
    void DespawnAll();
    bool IsSpawned(const GameObject& effect) const;
    // Effects of the template waiting in the pool / out of it.
    int availableCount(std::string_view name) const;
    int spawnedCount(std::string_view name) const;

    // Where returned effects wait; made on first use (kept across scene loads) unless set.
    Transform& root();
    void SetRoot(Transform* root);

    Event<GameObject&> spawned;
    // Raised after an effect went back into the pool (its components also get the message "OnDespawned").
    Event<GameObject&> despawned;

  private:
    struct Pending {
        Ref<GameObject> effect;
        double due;
    };
    GameObject* Take(std::string_view name, Transform* parent);
    void ReturnNow(GameObject& effect);
    void RunDue();

    Runtime& runtime_;
    int hook_ = 0;
    std::map<std::string, Factory, std::less<>> templates_;
    std::map<std::string, std::vector<Ref<GameObject>>, std::less<>> available_;
    std::vector<Ref<GameObject>> out_;
    std::vector<Pending> pending_;
    Ref<Transform> root_;
};

}  // namespace engine

// The garden's built-in effect templates, by the names the toys and the effects controller ask for: each is a UI
// object with a particle system drawn as pictures (ParticleImages), its sprites under "Art/Garden/Effects".
#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::garden {

// The names of every garden effect template.
const std::vector<std::string>& GardenEffectNames();
// Builds the effect `name` under `parent`; nullptr (and nothing made) for a name without a look.
engine::GameObject* BuildGardenEffect(const std::string& name, engine::Transform* parent);
// Gives `system` (and a ParticleImages beside it) the look of `name`; false for a name without a look.
bool SetUpGardenEffect(const std::string& name, engine::GameObject& object);

}  // namespace game::garden

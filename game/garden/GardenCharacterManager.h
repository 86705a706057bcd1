// Keeps one drag at a time among the garden's characters: when one is picked up the others cannot be, until it
// has come to rest; and switches a character's box collider between trigger and solid when it asks.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace game::garden {

class ICharacter;

class GardenCharacterManager : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Transform>> characters;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<ICharacter*> Characters() const;
};

}  // namespace game::garden

// Where the gameplay screen's mascot stands while a reward screen is up, as the reward's template says: in front
// of the board, or behind it where the board's own controls run along the edge the mascot would cover.
#pragma once

#include "engine/core/GameObject.h"

namespace game::rewards {

class RewardMascotPlace : public engine::Component {
  public:
    bool mascotInFront = true;
};

// Marks the root of a reward template with where the mascot stands.
inline void PlaceMascot(engine::GameObject& root, bool inFront) {
    root.AddComponent<RewardMascotPlace>().mascotInFront = inFront;
}

}  // namespace game::rewards

// The friends room's flags the rest of the hub reads: whether the friends' dance routine runs (it locks the hub's
// buttons while it does). The room's scenes grow here.
#pragma once

#include "engine/core/Component.h"

class FreindsRoomAnimations : public engine::Component {
  public:
    static inline bool FriendsIDleCoroutineRunning = false;
    static inline bool FriendsIntroRunning = false;
    static inline bool FriendsItemsClickble = false;
};

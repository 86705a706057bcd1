// The friends room's toys: what each plays, how long it holds the input gate, its clip and when the idle routine
// comes back; and the state machines ("Toy chair", "Car", ...) the room template gives them.
#pragma once

#include <string_view>

namespace engine {
class BundleTemplateRegistry;
}

namespace game::rooms {

struct FriendsToy {
    enum class List { None, Teddy, Elephant };
    enum class Idle { ClipPlusTwo, Fixed, ClipLength };
    const char* object;  // the toy's object name in the room template
    const char* state;   // the state its state machine plays
    float gate;          // seconds the input gate stays closed
    const char* clip;    // clip field; unused when drawn from a list
    List list;
    Idle idle;
    float fixedIdle;
    bool disablesItself;  // the train: its button is off while it runs
};

// The toy of that object name, or nullptr.
const FriendsToy* FindFriendsToy(std::string_view object);
// Seconds until the idle call after a tap on `toy` whose clip lasts `clipSeconds` (0 when missing).
float ToyIdleDelay(const FriendsToy& toy, float clipSeconds);

// Registers the toys', the photo frame's and the shoes' state machines.
void RegisterFriendsRoomControllers(engine::BundleTemplateRegistry& registry);

}  // namespace game::rooms

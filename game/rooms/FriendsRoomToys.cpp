/*
 * Keeps the table of the friends room's toys and builds the short animations that they, the photo
 * frame and the shoes play. FindFriendsToy gives a toy's row, and ToyIdleDelay turns that row's
 * idle rule into seconds. RegisterFriendsRoomControllers registers one factory per animation, and
 * a row's state column has to match a name registered there. The table is constant and the
 * functions keep no state of their own, so lookups work in any order.
 */
#include "game/rooms/FriendsRoomToys.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/BundleTemplateRegistry.h"

namespace game::rooms {

namespace {

using Curve = engine::AnimationCurve;
using engine::AnimatedProperty;

// No gate is shorter than the toy's animation below: the car drives for 1.4 s behind a 1.5 s gate,
// the train for 2.0 s behind 2.0 s. Lengthening an animation means raising its gate too, or input
// opens while the toy still moves. Rows that draw from a list leave the clip empty.
const FriendsToy kToys[] = {
    {"ToyChair", "Toy chair", 1.0f, "", FriendsToy::List::Teddy, FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"Elephant_teddy", "Elephant_teddy", 1.0f, "", FriendsToy::List::Elephant, FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"Car", "Car", 1.5f, "SmallCarSound", FriendsToy::List::None, FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"CarBig", "CarBig", 1.5f, "BigCarSound", FriendsToy::List::None, FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"Bird", "Bird", 1.0f, "BirdSound", FriendsToy::List::None, FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"Cupboard_car", "Cupboard_car", 1.0f, "CupBoardCar", FriendsToy::List::None, FriendsToy::Idle::ClipPlusTwo, 0,
     false},
    {"Cupboard_Common", "Cupboard_Common", 1.0f, "CupBOardCommonSound", FriendsToy::List::None,
     FriendsToy::Idle::ClipPlusTwo, 0, false},
    {"Aquarium", "Fish_jump", 1.2f, "FishjumpSound", FriendsToy::List::None, FriendsToy::Idle::Fixed, 4.0f, false},
    {"Train", "Train", 2.0f, "TrainSound", FriendsToy::List::None, FriendsToy::Idle::ClipLength, 0, true},
};

// A press-and-wiggle of the object itself: a squash, a tilt either way and back.
std::shared_ptr<engine::AnimationClip> Wiggle(const std::string& name, float length, float tilt, float squash) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    // Keys sit on quarters of the length. For the toy chair (0.8 s, tilt 8) the angle is 8 at 0.2
    // s, -8 at 0.4 s, 4 at 0.6 s and 0 at the end.
    const float q = length / 4;
    clip->AddCurve("", AnimatedProperty::RotationZ,
                   Curve({{0, 0}, {q, tilt}, {2 * q, -tilt}, {3 * q, tilt / 2}, {length, 0}}));
    // Width and height change in opposite directions, which reads as a squash: 0.08 gives 1.08
    // wide by 0.92 high at the first quarter, then 0.96 by 1.04 at the half. Both end at 1, so the
    // object keeps its size.
    clip->AddCurve("", AnimatedProperty::ScaleX,
                   Curve({{0, 1}, {q, 1 + squash}, {2 * q, 1 - squash / 2}, {length, 1}}));
    clip->AddCurve("", AnimatedProperty::ScaleY,
                   Curve({{0, 1}, {q, 1 - squash}, {2 * q, 1 + squash / 2}, {length, 1}}));
    return clip;
}

// A run along the shelf or floor and back to where it stood.
std::shared_ptr<engine::AnimationClip> Drive(const std::string& name, float length, float distance, float hop) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    const float h = length / 2;
    // The curves move the "Body" child, not the object itself, so the template must have a child
    // of that name. The sign of the distance picks the direction.
    clip->AddCurve("Body", AnimatedProperty::AnchoredX, Curve({{0, 0}, {h, distance}, {length, 0}}));
    // One hop on the way out and one on the way back: with 1.4 s the peaks are at 0.35 s and 1.05
    // s, touching down at the turn at 0.7 s.
    clip->AddCurve("Body", AnimatedProperty::AnchoredY,
                   Curve({{0, 0}, {h / 2, hop}, {h, 0}, {h * 1.5f, hop}, {length, 0}}));
    return clip;
}

// A jump up out of its place and back down.
std::shared_ptr<engine::AnimationClip> Jump(const std::string& name, float length, float height, float spin) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    // The peak comes a little before the middle, so the rise is quicker than the fall: the bird
    // takes 0.405 s up and 0.495 s down.
    clip->AddCurve("Body", AnimatedProperty::AnchoredY, Curve({{0, 0}, {length * 0.45f, height}, {length, 0}}));
    clip->AddCurve("Body", AnimatedProperty::RotationZ, Curve({{0, 0}, {length * 0.45f, spin}, {length, 0}}));
    return clip;
}

// Nothing leads from "Still" to the named state, so the animation has to be started by playing
// that state by name. Exit time 1.0 brings it back to "Still" once the clip has run through, ready
// for the next tap.
std::shared_ptr<const engine::AnimatorController> OneShot(const std::string& name,
                                                          std::shared_ptr<engine::AnimationClip> clip) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddState("Still");
    controller->AddState(name, std::move(clip));
    controller->AddTransition(name, "Still").ExitTime(1.0f);
    return controller;
}

}  // namespace

// Compares whole names, case included, so "Car" never finds "CarBig". The pointer leads into the
// static table and stays valid; the caller must not free it.
const FriendsToy* FindFriendsToy(std::string_view object) {
    for (const FriendsToy& toy : kToys)
        if (object == toy.object)
            return &toy;
    return nullptr;
}

// With a 1.5 s clip the train gives 1.5 and the bird 3.5, while the aquarium gives 4 whatever its
// clip lasts. A missing clip (0 s) still leaves 2 s for the bird but none for the train.
float ToyIdleDelay(const FriendsToy& toy, float clipSeconds) {
    switch (toy.idle) {
        case FriendsToy::Idle::Fixed:
            return toy.fixedIdle;
        case FriendsToy::Idle::ClipLength:
            return clipSeconds;
        case FriendsToy::Idle::ClipPlusTwo:
            break;
    }
    return clipSeconds + 2.0f;
}

// Each factory builds a new controller with its own clip when it is called; nothing is built here.
void RegisterFriendsRoomControllers(engine::BundleTemplateRegistry& registry) {
    registry.RegisterAnimatorController("Toy chair",
                                        [] { return OneShot("Toy chair", Wiggle("Toy chair", 0.8f, 8, 0.08f)); });
    registry.RegisterAnimatorController(
        "Elephant_teddy", [] { return OneShot("Elephant_teddy", Wiggle("Elephant_teddy", 0.9f, 12, 0.1f)); });
    registry.RegisterAnimatorController("Car", [] { return OneShot("Car", Drive("Car", 1.4f, -160, 4)); });
    registry.RegisterAnimatorController("CarBig", [] { return OneShot("CarBig", Drive("CarBig", 1.4f, 180, 6)); });
    registry.RegisterAnimatorController("Bird", [] { return OneShot("Bird", Jump("Bird", 0.9f, 40, 10)); });
    registry.RegisterAnimatorController("Cupboard_car",
                                        [] { return OneShot("Cupboard_car", Drive("Cupboard_car", 1.0f, 70, 2)); });
    registry.RegisterAnimatorController(
        "Cupboard_Common", [] { return OneShot("Cupboard_Common", Wiggle("Cupboard_Common", 0.7f, 6, 0.12f)); });
    registry.RegisterAnimatorController("Fish_jump",
                                        [] { return OneShot("Fish_jump", Jump("Fish_jump", 1.1f, 90, 200)); });
    registry.RegisterAnimatorController("Train", [] { return OneShot("Train", Drive("Train", 2.0f, 260, 3)); });
    registry.RegisterAnimatorController("ChangeSprite",
                                        [] { return OneShot("ChangeSprite", Wiggle("ChangeSprite", 0.5f, 4, 0.06f)); });
    // The tilt is 0, so only the squash shows.
    registry.RegisterAnimatorController("BirdHouse",
                                        [] { return OneShot("BirdHouse", Wiggle("BirdHouse", 0.5f, 0, 0.15f)); });
}

}  // namespace game::rooms

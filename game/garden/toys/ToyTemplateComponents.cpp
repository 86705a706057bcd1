// The garden toys' components and their animator controllers, by the names the screen template "Screen-5" uses.
#include "game/garden/GardenTemplateFields.h"

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Transform.h"
#include "game/garden/BallonActivity.h"
#include "game/garden/toys/AnimalMaskActivity.h"
#include "game/garden/toys/BathTubeActivity.h"
#include "game/garden/toys/BenchActivity.h"
#include "game/garden/toys/CarActivity.h"
#include "game/garden/toys/CarpetActivity.h"
#include "game/garden/toys/FootballActivity.h"
#include "game/garden/toys/PlaneActivity.h"
#include "game/garden/toys/RadioActivity.h"
#include "game/garden/toys/SkateRampActivity.h"
#include "game/garden/toys/SlideActivity.h"
#include "game/garden/toys/SwingActivity.h"
#include "game/garden/toys/TrampolineActivity.h"
#include "game/garden/toys/WoobleToyActivity.h"

namespace game::garden {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::GameObject;
using engine::TemplateContext;
using engine::TemplateFields;
using templatefields::Make;
using templatefields::Object;

// A to-and-fro swing of `path` about z: `amplitude` degrees each way, one period a second.
std::shared_ptr<const AnimationClip> SwingClip(const std::string& name, const std::string& path, float amplitude,
                                               float period) {
    // One full swing takes `period` seconds and the clip loops. With amplitude 16 and period 1.4
    // the angle is 16 at 0.35 s, -16 at 1.05 s and 0 again at 1.4 s. Equal first and last keys
    // keep the loop from jumping.
    auto clip = std::make_shared<AnimationClip>(name, period, true);
    clip->AddCurve(
        path, AnimatedProperty::RotationZ,
        AnimationCurve(
            {{0, 0, 0, 0}, {period * 0.25f, amplitude, 0, 0}, {period * 0.75f, -amplitude, 0, 0}, {period, 0, 0, 0}}));
    return clip;
}

// `path` moves up by `lift` and back over `seconds`, once.
std::shared_ptr<AnimationClip> HopClip(const std::string& name, const std::string& path, float lift, float seconds,
                                       bool loop) {
    // `loop` decides whether the hop repeats. The top is at half time: a lift of 4 over 1.2 s
    // peaks at 0.6 s. It starts and ends at 0, so a looping hop joins up.
    auto clip = std::make_shared<AnimationClip>(name, seconds, loop);
    clip->AddCurve(path, AnimatedProperty::AnchoredY,
                   AnimationCurve({{0, 0, 0, 0}, {seconds * 0.5f, lift, 0, 0}, {seconds, 0, 0, 0}}));
    return clip;
}

// Turns the finished controller into a pointer to const. The factories below can add states
// through a mutable pointer and still return a read-only one, without spelling out their return
// type.
std::shared_ptr<const engine::AnimatorController> Shared(std::shared_ptr<engine::AnimatorController> c) {
    return c;
}

// Every controller is registered as a factory under a name. The controller, state and trigger
// names are plain strings that must match those used by templates and toy code; the compiler does
// not notice a renamed one.
void RegisterControllers(engine::BundleTemplateRegistry& registry) {
    // A layer of balls in the bath tub: bobbing, and churning while the character splashes.
    registry.RegisterAnimatorController("GardenBathBalls", [] {
        auto states = std::make_shared<engine::AnimatorController>("GardenBathBalls");
        states->AddState("Idle", HopClip("Idle", "Balls", 4, 1.2f, true));
        states->AddState("BallsMovingInside", HopClip("BallsMovingInside", "Balls", 14, 0.5f, false));
        // An exit time of 1 is the end of the clip, so one churn of 0.5 s plays through and falls
        // back to the bobbing without any call from the toy.
        states->AddTransition("BallsMovingInside", "Idle").ExitTime(1);
        return Shared(states);
    });
    // Balls thrown out of the tub to one side: they fly up and drop away, then wait hidden for the next throw.
    for (const auto& [name, dx] : {std::pair<const char*, float>{"GardenBallThrowLeft", -1},
                                   std::pair<const char*, float>{"GardenBallThrowRight", 1}}) {
        // A structured binding cannot be captured directly in C++17, so the direction is copied
        // into a plain variable. The name is copied into a string owned by the lambda in the same
        // way.
        const float side = dx;
        registry.RegisterAnimatorController(name, [name = std::string(name), side] {
            auto rest = std::make_shared<AnimationClip>("Rest", 0.1f, false);
            rest->AddCurve("Balls", AnimatedProperty::ColorA, AnimationCurve::Constant(0, 0.1f, 0));
            auto fly = std::make_shared<AnimationClip>("Throw", 0.9f, false);
            // Fully opaque until 0.7 s, then faded out by 0.9 s, the moment the clip ends, so the
            // change back to "Rest" is not seen as a sudden cut.
            fly->AddCurve("", AnimatedProperty::ColorA,
                          AnimationCurve({{0, 1, 0, 0}, {0.7f, 1, 0, 0}, {0.9f, 0, 0, 0}}));
            // The sign of `side` is the sole difference between the two controllers: the balls end
            // at -140 for the left throw and at 140 for the right.
            fly->AddCurve("Balls", AnimatedProperty::AnchoredX, AnimationCurve::Linear(0, 0, 0.9f, side * 140));
            // Rises to 110 in 0.4 s and falls to -20 by 0.9 s, so the balls end a little below
            // where they started.
            fly->AddCurve("Balls", AnimatedProperty::AnchoredY,
                          AnimationCurve({{0, 0, 0, 0}, {0.4f, 110, 0, 0}, {0.9f, -20, 0, 0}}));
            auto states = std::make_shared<engine::AnimatorController>(name);
            states->AddTrigger("balloonThrow");
            states->AddState("Rest", rest);
            states->AddState("Throw", fly);
            // The empty source stands for any state. ToSelf lets a new trigger restart a throw
            // that is still in the air, rather than being ignored until the balls rest.
            states->AddTransition("", "Throw").If("balloonThrow").ToSelf();
            states->AddTransition("Throw", "Rest").ExitTime(1);
            return Shared(states);
        });
    }
    // The wobble toy: upright, knocked back by a kick or a punch and wobbling back.
    registry.RegisterAnimatorController("GardenWobbleToy", [] {
        // Four swings of the angle that die away: `first`, then 60 percent of it the other way,
        // then 30 percent, then upright. A kick with -28 over 2.4 s gives -28 at 0.48 s, 16.8 at
        // 1.08 s, -8.4 at 1.68 s and 0 at the end.
        auto wobble = [](const char* name, float first, float seconds) {
            auto clip = std::make_shared<AnimationClip>(name, seconds, false);
            clip->AddCurve("Toy", AnimatedProperty::RotationZ,
                           AnimationCurve({{0, 0, 0, 0},
                                           {seconds * 0.2f, first, 0, 0},
                                           {seconds * 0.45f, -first * 0.6f, 0, 0},
                                           {seconds * 0.7f, first * 0.3f, 0, 0},
                                           {seconds, 0, 0, 0}}));
            return clip;
        };
        auto states = std::make_shared<engine::AnimatorController>("GardenWobbleToy");
        states->AddTrigger("Kick");
        states->AddTrigger("Punch");
        // The idle toy is not quite still: it sways 2 degrees each way every 2 s.
        states->AddState("Idle", SwingClip("Idle", "Toy", 2, 2.0f));
        states->AddState("Kick", wobble("Kick", -28, 2.4f));
        states->AddState("Punch", wobble("Punch", -22, 2.0f));
        // Taken from any state, so a punch can cut into a kick and the other way round. There is
        // no ToSelf here, unlike the ball throw.
        states->AddTransition("", "Kick").If("Kick");
        states->AddTransition("", "Punch").If("Punch");
        states->AddTransition("Kick", "Idle").ExitTime(1);
        states->AddTransition("Punch", "Idle").ExitTime(1);
        return Shared(states);
    });
    // The wobble toy's shadow follows its lean.
    registry.RegisterAnimatorController("GardenWobbleShadow", [] {
        // The shadow is widest at 30 percent of its clip. For the kick that is 0.3 of 1.6 s, or
        // 0.48 s, the same moment the toy's own kick clip reaches its furthest lean. The timings
        // are separate numbers, so a change to one clip needs a matching change to the other.
        auto lean = [](const char* name, float scale, float seconds) {
            auto clip = std::make_shared<AnimationClip>(name, seconds, false);
            clip->AddCurve("", AnimatedProperty::ScaleX,
                           AnimationCurve({{0, 1, 0, 0}, {seconds * 0.3f, scale, 0, 0}, {seconds, 1, 0, 0}}));
            return clip;
        };
        auto states = std::make_shared<engine::AnimatorController>("GardenWobbleShadow");
        // Needs no clip, because both leans end at scale 1. No transition or trigger leads into
        // the lean states either; they have to be played by name.
        states->AddState("Rest");
        states->AddState("WoobletoyShadowAnimationKick", lean("WoobletoyShadowAnimationKick", 1.4f, 1.6f));
        states->AddState("WoobletoyShadowAnimationPunch", lean("WoobletoyShadowAnimationPunch", 1.25f, 1.2f));
        states->AddTransition("WoobletoyShadowAnimationKick", "Rest").ExitTime(1);
        states->AddTransition("WoobletoyShadowAnimationPunch", "Rest").ExitTime(1);
        return Shared(states);
    });
    // The tree swing's seat: still until the jump-off, then swinging on.
    registry.RegisterAnimatorController("GardenSwing", [] {
        auto states = std::make_shared<engine::AnimatorController>("GardenSwing");
        states->AddState("Still");
        // SwingActivity plays this state by the name in swingAnimName, so the two strings must
        // agree. It loops with no transition out and ends only when the animator is switched off.
        // After the 2 s wait that is about 0.6 s into the second swing, and the seat keeps that
        // angle.
        states->AddState("Swing", SwingClip("Swing", "Seat", 16, 1.4f));
        return Shared(states);
    });
    // The thrown paper plane: off up and away in a long arc, turning as it goes.
    registry.RegisterAnimatorController("GardenPaperPlane", [] {
        auto fly = std::make_shared<AnimationClip>("Fly", 1.6f, false);
        // Moves at a steady 450 units a second, from 180 to 900 in 1.6 s. The path begins at (180,
        // 260) rather than at zero, so the plane appears there as soon as the clip starts.
        fly->AddCurve("", AnimatedProperty::AnchoredX, AnimationCurve::Linear(0, 180, 1.6f, 900));
        fly->AddCurve("", AnimatedProperty::AnchoredY,
                      AnimationCurve({{0, 260, 0, 0}, {0.8f, 420, 0, 0}, {1.6f, 360, 0, 0}}));
        // Tilts from 10 degrees to -12 at an even rate, passing level at about 0.73 s, shortly
        // before the top of the arc at 0.8 s.
        fly->AddCurve("", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 10, 1.6f, -12));
        auto states = std::make_shared<engine::AnimatorController>("GardenPaperPlane");
        states->AddState("Fly", fly);
        return Shared(states);
    });
}

}  // namespace

// Each registration works in two stages. The outer lambda reads the template's fields, and the
// lambda it returns later writes those values into a component. The inner one captures by value,
// so it does not depend on the fields or the context still being there.
void RegisterGardenToyComponents(engine::BundleTemplateRegistry& registry) {
    RegisterControllers(registry);
    // A toy that reads no fields is still registered, with an applier that does nothing, so that
    // the template can create it by name.
    registry.RegisterComponent("BallonActivity", Make<BallonActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](BallonActivity&, GameObject&) {};
                               }));
    registry.RegisterComponent("BenchActivity", Make<BenchActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](BenchActivity&, GameObject&) {};
                               }));
    registry.RegisterComponent("FootballActivity", Make<FootballActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](FootballActivity&, GameObject&) {};
                               }));
    registry.RegisterComponent("RadioActivity", Make<RadioActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](RadioActivity&, GameObject&) {};
                               }));
    registry.RegisterComponent("SkateRampActivity",
                               Make<SkateRampActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](SkateRampActivity&, GameObject&) {};
                               }));
    // The quoted keys are the template's side of the contract and need not match the members:
    // "plane" fills prop and "planeAnimator" fills _planeAnimator. Rename a key only together with
    // the template.
    registry.RegisterComponent("CarpetActivity", Make<CarpetActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   auto plane = Object(f, c, "plane");
                                   auto flying = Object(f, c, "planeAnimator");
                                   return [plane, flying](CarpetActivity& toy, GameObject&) {
                                       toy.prop = plane;
                                       toy._planeAnimator = flying;
                                   };
                               }));
    registry.RegisterComponent(
        "BathTubeActivity", Make<BathTubeActivity>([](TemplateFields& f, const TemplateContext& c) {
            auto l3 = Object(f, c, "layer3"), l5 = Object(f, c, "layer5"), l6 = Object(f, c, "layer6");
            auto left = Object(f, c, "left"), left1 = Object(f, c, "left1");
            auto right = Object(f, c, "right"), right1 = Object(f, c, "right1");
            // Copies all seven object references into the applier; a further container needs a
            // line in both stages, one to read it and one to assign it.
            return [=](BathTubeActivity& tub, GameObject&) {
                tub.Layer3Animator = l3;
                tub.layer5Animator = l5;
                tub.layer6Aniamtor = l6;
                tub.BallContainerLeft = left;
                tub.BallContainerLeft1 = left1;
                tub.BallContainerRight = right;
                tub.BallContainerRight1 = right1;
            };
        }));
    registry.RegisterComponent(
        "AnimalMaskActivity", Make<AnimalMaskActivity>([](TemplateFields& f, const TemplateContext& c) {
            auto cow = Object(f, c, "cow"), ducky = Object(f, c, "ducky"), pig = Object(f, c, "pig");
            return [=](AnimalMaskActivity& stand, GameObject&) {
                stand._cow = cow;
                stand._ducky = ducky;
                stand._pig = pig;
            };
        }));
    registry.RegisterComponent("PlaneActivity", Make<PlaneActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   auto spring = Object(f, c, "springPlane"), dummy = Object(f, c, "dummyPlane");
                                   return [=](PlaneActivity& plane, GameObject&) {
                                       plane._springPlane = spring;
                                       plane._dummyPlane = dummy;
                                   };
                               }));
    registry.RegisterComponent("WoobleToyActivity",
                               Make<WoobleToyActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   auto pos = Object(f, c, "pos"), shadow = Object(f, c, "shadow");
                                   return [=](WoobleToyActivity& toy, GameObject&) {
                                       toy._WoobleToypos = pos;
                                       toy._WoobleToyShadow = shadow;
                                   };
                               }));
    registry.RegisterComponent("TrampolineActivity",
                               Make<TrampolineActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](TrampolineActivity&, GameObject&) {};
                               }));
    // The front part is what SlideActivity raises over the character during a ride; if it is
    // empty, SetFrontOverride does nothing.
    registry.RegisterComponent("SlideActivity", Make<SlideActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   auto front = Object(f, c, "sliderFront");
                                   return [front](SlideActivity& toy, GameObject&) { toy._sliderFront = front; };
                               }));
    // The key "swingAnimator" names an object, not the animator itself. It goes into
    // swingAnimatorObject, and SwingActivity::Awake fetches the Animator from it, so the field has
    // to be filled by the time Awake runs.
    registry.RegisterComponent("SwingActivity", Make<SwingActivity>([](TemplateFields& f, const TemplateContext& c) {
                                   auto seat = Object(f, c, "swing");
                                   auto animated = Object(f, c, "swingAnimator");
                                   return [seat, animated](SwingActivity& toy, GameObject&) {
                                       toy._swing = seat;
                                       toy.swingAnimatorObject = animated;
                                   };
                               }));
    registry.RegisterComponent(
        "CarActivity", Make<CarActivity>([](TemplateFields& f, const TemplateContext& c) {
            auto car = Object(f, c, "car");
            const auto points = f.Points("curve");
            // The second arguments are the values used when the template leaves a field out.
            const float duration = f.Float("duration", 500);
            const float ride = f.Float("rideSeconds", 8);
            const std::string copy = f.String("copyTemplate", "GardenCar");
            auto bundle = c.sharedBundle();
            // The points are read once, but the keys are built afresh for each toy, so every car
            // gets its own curve.
            return [=](CarActivity& toy, GameObject&) {
                toy._Car = car;
                std::vector<engine::Keyframe> keys;
                // Each key takes the slope of the segment before it as its incoming tangent and
                // that of the segment after it as its outgoing one, which makes a cubic curve run
                // straight. Points (0,0), (1,2), (3,2) give tangents 2 and 2, then 2 and 0, then 0
                // and 0.
                for (size_t i = 0; i < points.size(); ++i) {
                    // straight lines between the points
                    float slope = 0;
                    // The points are expected in rising x. The lower limit on the x step prevents
                    // a division by zero when two points share an x, at the price of a very steep
                    // slope there.
                    if (i + 1 < points.size())
                        slope = (points[i + 1].y - points[i].y) / std::max(1e-6f, points[i + 1].x - points[i].x);
                    // The first point has no segment before it and borrows the one after; a lone
                    // point gets 0 for both tangents.
                    float in = i > 0 ? (points[i].y - points[i - 1].y) / std::max(1e-6f, points[i].x - points[i - 1].x)
                                     : slope;
                    // The last point has no segment after it, so its outgoing tangent repeats the
                    // incoming one.
                    keys.push_back({points[i].x, points[i].y, in, i + 1 < points.size() ? slope : in});
                }
                toy.curve = engine::AnimationCurve(keys);
                toy.duration = duration;
                toy._carAnimDuaration = ride;
                toy.carTemplate = copy;
                toy.carBundle = bundle;
            };
        }));
}

namespace {

// Registers everything during static initialisation, before main in an ordinary program, with no
// explicit call. The order between source files is not fixed at that stage, so Instance() has to
// work whichever file is initialised first. The bool exists only to give the initialiser something
// to set.
const bool kRegistered = [] {
    RegisterGardenToyComponents(engine::BundleTemplateRegistry::Instance());
    return true;
}();

}  // namespace

}  // namespace game::garden

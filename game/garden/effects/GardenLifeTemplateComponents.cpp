// The garden screen's effects controller, its effect objects, the decor's little animations and the handlers of
// the balloons and decor, by the names the screen template "Screen-5" uses.
#include <sstream>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleTemplateRegistry.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "game/garden/GardenEggActivity.h"
#include "game/garden/GardenEggControl.h"
#include "game/garden/GardenTemplateFields.h"
#include "game/garden/PianoActivity.h"
#include "game/garden/board/TexturePainter.h"
#include "game/garden/effects/GardenEffects.h"
#include "game/garden/effects/ParticleImages.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

namespace game::garden {
namespace {

using engine::AnimatedProperty;
using engine::AnimationCurve;
using engine::GameObject;
using Status = engine::Status;
using engine::TemplateComponentInfo;
using engine::TemplateContext;
using engine::TemplateFields;

using templatefields::Make;
using templatefields::Object;
using templatefields::Objects;

// Squash and stretch that keeps the object's volume roughly steady: X and Y move in opposite
// directions at each quarter of the length, with smaller swings towards the end. The empty path
// aims both curves at the object the clip plays on, not at a child. Both curves start and end at
// 1, so a finished wobble leaves the scale where it was. The returned clip is still mutable, which
// BirdHouse uses to add a curve of its own.
std::shared_ptr<engine::AnimationClip> Wobble(const std::string& name, float length, float amount) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, false);
    const float a = amount;
    // The five keys are evenly spaced in time. A length of 0 would put them all at the same
    // moment, so callers pass a positive length.
    AnimationCurve x(
        {{0, 1}, {length * 0.25f, 1 + a}, {length * 0.5f, 1 - a * 0.6f}, {length * 0.75f, 1 + a * 0.3f}, {length, 1}});
    AnimationCurve y({{0, 1},
                      {length * 0.25f, 1 - a * 0.7f},
                      {length * 0.5f, 1 + a * 0.5f},
                      {length * 0.75f, 1 - a * 0.2f},
                      {length, 1}});
    clip->AddCurve("", AnimatedProperty::ScaleX, x);
    clip->AddCurve("", AnimatedProperty::ScaleY, y);
    return clip;
}

// The state name "ScaleAnimation" is a contract with SpawnPartilcleControl::PlayScale, which plays
// it by that string; a rename on one side alone leaves the decor still. "Idle" carries no clip. No
// transition leads back to it, and none is needed to restore the look, since the wobble ends at
// scale 1.
std::shared_ptr<const engine::AnimatorController> DecorShake() {
    auto states = std::make_shared<engine::AnimatorController>("GardenDecorShake");
    states->AddState("Idle");
    // With 0.6 and 0.1 the keys work out as X 1.1 and Y 0.93 at 0.15 s, X 0.94 and Y 1.05 at 0.3
    // s, X 1.03 and Y 0.98 at 0.45 s, then both back to 1 at 0.6 s.
    states->AddState("ScaleAnimation", Wobble("ScaleAnimation", 0.6f, 0.1f));
    return states;
}

// Same two-state shape as DecorShake, but the wobble gets a swing on top. OnHouseShoesButtonClick
// plays its state through a name held in a field, so the state's name here and that field have to
// agree.
std::shared_ptr<const engine::AnimatorController> BirdHouse() {
    auto states = std::make_shared<engine::AnimatorController>("GardenBirdHouse");
    states->AddState("Idle");
    auto clip = Wobble("BirdHouse", 0.7f, 0.12f);
    // The swing dies out from 6 to -5 to 2 degrees and ends upright. Its last key sits at 0.7, the
    // length given to Wobble above; if the length changes, these times have to change with it, or
    // the house could stop while tilted.
    clip->AddCurve("", AnimatedProperty::RotationZ,
                   AnimationCurve({{0, 0}, {0.2f, 6}, {0.4f, -5}, {0.55f, 2}, {0.7f, 0}}));
    states->AddState("BirdHouse", clip);
    return states;
}

// Here the wings and the body are animated apart: curves on the path "Wings" fold the child, while
// curves on the empty path carry the whole butterfly. That lets the touch clip flap and fly at
// once without either motion disturbing the other.
std::shared_ptr<const engine::AnimatorController> ButterFly() {
    auto states = std::make_shared<engine::AnimatorController>("GardenButterFly");
    auto idle = std::make_shared<engine::AnimationClip>("Idle", 1.2f, true);
    // A slow breath of the wings, down to 0.75 of their width at 0.6 s and open again at 1.2 s.
    // First and last keys are equal, so one pass joins the next without a jump.
    idle->AddCurve("Wings", AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {0.6f, 0.75f}, {1.2f, 1}}));
    states->AddState("Idle", idle);
    auto touch = std::make_shared<engine::AnimationClip>("ButterFly_Touch", 2.0f, false);
    // Eight quick flaps: the wings close to 0.3 at 0.1 s, 0.3 s and so on up to 1.5 s, and are
    // open again 0.1 s after each. From 1.6 s to 2.0 s they stay open while the butterfly glides
    // home.
    touch->AddCurve("Wings", AnimatedProperty::ScaleX,
                    AnimationCurve({{0, 1},
                                    {0.1f, 0.3f},
                                    {0.2f, 1},
                                    {0.3f, 0.3f},
                                    {0.4f, 1},
                                    {0.5f, 0.3f},
                                    {0.6f, 1},
                                    {0.7f, 0.3f},
                                    {0.8f, 1},
                                    {0.9f, 0.3f},
                                    {1.0f, 1},
                                    {1.1f, 0.3f},
                                    {1.2f, 1},
                                    {1.3f, 0.3f},
                                    {1.4f, 1},
                                    {1.5f, 0.3f},
                                    {1.6f, 1},
                                    {2.0f, 1}}));
    // The two flight curves share their key times, so they read as points of one loop: (40, 90) at
    // 0.5 s, (-30, 130) at 1.0 s, (-50, 60) at 1.5 s, and (0, 0) at both ends. Because the loop
    // closes, a touch does not shift the butterfly from its place; moving a key in one curve means
    // checking its partner.
    touch->AddCurve("", AnimatedProperty::AnchoredY,
                    AnimationCurve({{0, 0}, {0.5f, 90}, {1.0f, 130}, {1.5f, 60}, {2.0f, 0}}));
    touch->AddCurve("", AnimatedProperty::AnchoredX,
                    AnimationCurve({{0, 0}, {0.5f, 40}, {1.0f, -30}, {1.5f, -50}, {2.0f, 0}}));
    states->AddState("ButterFly_Touch", touch);
    // The butterfly's Idle has a moving clip, unlike the empty Idle of the other controllers here,
    // so the touch state needs a way back or the wings would stop after the first flight.
    states->AddTransition("ButterFly_Touch", "Idle").ExitTime(1.0f);
    return states;
}

// The two states have no transition between them, so the code that drives the animator has to name
// the state it wants, both to start the hint and to end it.
std::shared_ptr<const engine::AnimatorController> DusterHint() {
    auto states = std::make_shared<engine::AnimatorController>("DusterHint");
    states->AddState("Idle");
    auto clip = std::make_shared<engine::AnimationClip>("DusterHighlight", 1.2f, true);
    // One cycle swings the duster 12 degrees to one side and 12 to the other. The scale curves
    // below peak at 0.6 s, just as the rotation passes through 0, so the duster is largest when
    // upright. Every curve ends on its starting value, which keeps repeated cycles smooth.
    clip->AddCurve("", AnimatedProperty::RotationZ,
                   AnimationCurve({{0, 0}, {0.3f, 12}, {0.6f, 0}, {0.9f, -12}, {1.2f, 0}}));
    clip->AddCurve("", AnimatedProperty::ScaleX, AnimationCurve({{0, 1}, {0.6f, 1.12f}, {1.2f, 1}}));
    clip->AddCurve("", AnimatedProperty::ScaleY, AnimationCurve({{0, 1}, {0.6f, 1.12f}, {1.2f, 1}}));
    states->AddState("DusterHighlight", clip);
    return states;
}

// A clip of the screen's bundle by name ("Sounds/<name>.ogg"); none (logged) when it is missing or unreadable.
Clip BundleClip(const TemplateContext& c, const std::string& name) {
    // The folder and the extension are added here, so callers pass the bare name. A missing sound
    // costs a warning and an empty clip, not the whole template.
    const engine::BundleAsset* asset = c.bundle().Find("Sounds/" + name + ".ogg");
    if (!asset) {
        engine::Log::Warning("GardenEgg", "no clip", name);
        return nullptr;
    }
    // The result holds either a clip or an error. It has to be tested before it is dereferenced,
    // and error() is read on the failed branch only.
    auto clip = engine::AudioClip::FromMemory(name, asset->bytes);
    if (!clip) {
        engine::Log::Warning("GardenEgg", "clip", name, "does not read:", clip.error());
        return nullptr;
    }
    return *clip;
}

// Turns a member function of the controller into a plain handler, one instantiation per decor
// action, so that its address can be registered. The controller is looked up at each tap rather
// than at registration, because registration runs while the program's statics are set up, before a
// garden screen exists. A tap with no controller is dropped.
template <void (SpawnPartilcleControl::*Handler)(GameObject*)>
void Decor(GameObject& object) {
    if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
        (effects->*Handler)(&object);
}

}  // namespace

// Most components here are registered in two steps. The outer lambda reads the template's fields
// while the context is at hand and returns an inner one, which writes the values to the component.
// The inner lambda runs after the outer one has returned, so it must capture by value; a reference
// to one of the outer locals would dangle.
void RegisterGardenLifeTemplateComponents(engine::BundleTemplateRegistry& registry) {
    registry.RegisterComponent("SpawnPartilcleControl",
                               Make<SpawnPartilcleControl>([](TemplateFields& f, const TemplateContext& c) {
                                   // The first balloon is a field of its own and must not be
                                   // repeated in this list. The stand counts as finished when the
                                   // popped balloons equal the size of this list plus one: with
                                   // five entries it waits for six different balloons, and a
                                   // balloon named in both places would leave the count at five.
                                   auto ballons = Objects(f, c, "ballons");
                                   auto first = Object(f, c, "firstPopBallon");
                                   auto stand = Object(f, c, "balloonStand");
                                   auto standParent = Object(f, c, "balloonStandParent");
                                   // Seconds between the character's celebration and the hiding of
                                   // the stand, waited out in CheckParent. A template that leaves
                                   // it out gets 0.6.
                                   const float delay = f.Float("balloonSDelay", 0.6f);
                                   // The tree and the butterfly are handed over as objects; the
                                   // controller's Awake takes the ParticleSystem and the Animator
                                   // from them. These fields therefore have to be set before Awake
                                   // runs.
                                   auto themeTree = Object(f, c, "treeShakeParticleTheme");
                                   auto butterfly = Object(f, c, "butterFlyAnimator");
                                   return [=](SpawnPartilcleControl& effects, GameObject&) {
                                       effects.Ballons = ballons;
                                       effects._FirstPopBallon = first;
                                       effects.BalloonStand = stand;
                                       effects.BalloonStandParent = standParent;
                                       effects.balloonSDelay = delay;
                                       effects.treeShakeObject = themeTree;
                                       effects.butterFlyObject = butterfly;
                                   };
                               }));
    // An effect of the garden's own looks placed by the template ("Music_note_infinite" over the piano).
    registry.RegisterComponent(
        "GardenParticles",
        [](GameObject& object, const TemplateComponentInfo& info, const TemplateContext&) -> engine::Status {
            // Registered without Make, because the template names a look and not a component class
            // of its own: the "effect" field decides what SetUpGardenEffect puts on the object.
            TemplateFields fields(info);
            const std::string effect = fields.String("effect");
            const bool playOnAwake = fields.Bool("playOnAwake", true);
            // Checked before the effect is built, so an error in the fields leaves the object
            // without a half-made effect.
            if (engine::Status s = fields.Finish(); !s)
                return s;
            // An unknown effect name becomes a failure status carrying the name, which points the
            // template's writer to the wrong entry.
            if (!SetUpGardenEffect(effect, object))
                return engine::Status::Fail("GardenParticles: no effect \"" + effect + "\"");
            // This has to follow the set-up, which is what gives the object its ParticleSystem.
            // The pointer is used directly, so every look accepted by SetUpGardenEffect must
            // include one. Coming last also lets the template's choice override a value written by
            // the look.
            object.GetComponent<engine::ParticleSystem>()->main.playOnAwake = playOnAwake;
            return engine::Status::Ok();
        });
    // The duster and its moving twin are stored as handles, while the board wants the transforms
    // of the other three, so those have to be resolved when the values are applied.
    registry.RegisterComponent("TexturePainter", Make<TexturePainter>([](TemplateFields& f, const TemplateContext& c) {
                                   auto duster = Object(f, c, "duster");
                                   auto moving = Object(f, c, "dusterMoving");
                                   auto holder = Object(f, c, "dusterHolder");
                                   auto area = Object(f, c, "dusterArea");
                                   auto pencil = Object(f, c, "activePencil");
                                   return [=](TexturePainter& board, GameObject&) {
                                       board.Duster = duster;
                                       board.DusterMoving = moving;
                                       // The holder, the area and the pencil are each tested on
                                       // their own: one that does not resolve leaves its field on
                                       // the board untouched and does not hold up the others.
                                       if (GameObject* h = holder.get())
                                           board.DusterrectTransform = h->rectTransform();
                                       if (GameObject* a = area.get())
                                           board.parentRectTransform = a->rectTransform();
                                       if (GameObject* p = pencil.get())
                                           board.ActivePencil = &p->transform();
                                   };
                               }));
    // The duster's holder talks to the board it lies on.
    registry.RegisterComponent("DusterHandle", Make<DusterHandle>([](TemplateFields&, const TemplateContext&) {
                                   return [](DusterHandle& handle, GameObject& object) {
                                       // The search begins at the parent, so a painter on the
                                       // handle's own object is not considered. It climbs until
                                       // the nearest board is found; the break keeps a board
                                       // further up from replacing it. With none above, the
                                       // painter field keeps its value.
                                       for (engine::Transform* t = object.transform().parent(); t; t = t->parent())
                                           if (auto* board = t->gameObject().GetComponent<TexturePainter>()) {
                                               handle.painter = board;
                                               break;
                                           }
                                   };
                               }));
    // A pencil's button: the board beside it takes its colour.
    registry.RegisterHandler("CycleToNextColor", [](GameObject& pencil) {
        // At each ancestor a child called "_texturePainter" is looked for, so the board may hang
        // beside the pencil or beside one of the pencil's ancestors. A child of that name without
        // a TexturePainter does not end the search.
        for (engine::Transform* t = pencil.transform().parent(); t; t = t->parent())
            if (engine::Transform* surface = t->Find("_texturePainter"))
                if (auto* board = surface->gameObject().GetComponent<TexturePainter>()) {
                    // The pencil's own transform goes along, since one board can be reached from
                    // several pencils. Returning here limits a tap to the nearest board.
                    board->CycleToNextColor(&pencil.transform());
                    return;
                }
    });
    // The activity takes nothing from the template. It is registered all the same so that the
    // template can name it, and the empty lambda fills the place of the setter that Make is given
    // for each component.
    registry.RegisterComponent("PianoActivity", Make<PianoActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](PianoActivity&, GameObject&) {};
                               }));
    // The sounds are read in the outer step because they come from the bundle, which is reached
    // through the context; the inner step receives only the component and its object.
    registry.RegisterComponent("GardenEggControl",
                               Make<GardenEggControl>([](TemplateFields& f, const TemplateContext& c) {
                                   auto spine = Object(f, c, "spine");
                                   std::map<std::string, Clip> clips;
                                   // Each clip name is spelled in this list, in the matching at()
                                   // call and as a field of the component. A sound that fails to
                                   // load still gets an entry, with an empty clip, so the egg is
                                   // set up with the sounds that do exist.
                                   for (const char* name : {"Egg_N_I_am_so_happy_01",
                                                            "Egg_N_I_am_so_happy_02",
                                                            "Egg_N_I_am_so_happy_03",
                                                            "Egg_N_I_am_so_happy_04",
                                                            "Egg_N_I_am_so_happy_05",
                                                            "Egg_N_I_am_so_happy_06",
                                                            "Wave_Wave_and_say_hello",
                                                            "Jump_HappySmiling_05_6",
                                                            "TK_I_am_so_happy_01",
                                                            "TK_I_am_so_happy_02",
                                                            "TK_I_am_so_happy_03",
                                                            "TK_I_am_so_happy_04",
                                                            "TK_I_am_so_happy_05",
                                                            "TK_I_am_so_happy_06",
                                                            "TK_Wave_Wave_and_say_hello",
                                                            "TK_Hehe_Laugh4",
                                                            "Dance_2_Hand_1",
                                                            "Dance_2_Hand_2",
                                                            "Dizziling",
                                                            "Funny_Face_With_Hand",
                                                            "Funny_Face_With_Hand_R",
                                                            "Hi_1_Hand",
                                                            "Hi_2_Hand",
                                                            "Jump_Happy"})
                                       clips[name] = BundleClip(c, name);
                                   // The map is captured by value along with the spine handle, so
                                   // the clips outlive the loading step.
                                   return [=](GardenEggControl& egg, GameObject&) {
                                       egg.eggSpineObject = spine;
                                       // at() throws for a name that was never put in the map,
                                       // unlike operator[], which would quietly add an empty clip.
                                       // A name used below but left out of the list above
                                       // therefore shows up at once.
                                       auto at = [&](const char* n) { return clips.at(n); };
                                       // A new sound takes three edits: its name in the list, a
                                       // field in GardenEggControl and a line here.
                                       egg.Egg_N_I_am_so_happy_01 = at("Egg_N_I_am_so_happy_01");
                                       egg.Egg_N_I_am_so_happy_02 = at("Egg_N_I_am_so_happy_02");
                                       egg.Egg_N_I_am_so_happy_03 = at("Egg_N_I_am_so_happy_03");
                                       egg.Egg_N_I_am_so_happy_04 = at("Egg_N_I_am_so_happy_04");
                                       egg.Egg_N_I_am_so_happy_05 = at("Egg_N_I_am_so_happy_05");
                                       egg.Egg_N_I_am_so_happy_06 = at("Egg_N_I_am_so_happy_06");
                                       egg.Wave_Wave_and_say_hello = at("Wave_Wave_and_say_hello");
                                       egg.Jump_HappySmiling_05_6 = at("Jump_HappySmiling_05_6");
                                       egg.TK_I_am_so_happy_01 = at("TK_I_am_so_happy_01");
                                       egg.TK_I_am_so_happy_02 = at("TK_I_am_so_happy_02");
                                       egg.TK_I_am_so_happy_03 = at("TK_I_am_so_happy_03");
                                       egg.TK_I_am_so_happy_04 = at("TK_I_am_so_happy_04");
                                       egg.TK_I_am_so_happy_05 = at("TK_I_am_so_happy_05");
                                       egg.TK_I_am_so_happy_06 = at("TK_I_am_so_happy_06");
                                       egg.TK_Wave_Wave_and_say_hello = at("TK_Wave_Wave_and_say_hello");
                                       egg.TK_Hehe_Laugh4 = at("TK_Hehe_Laugh4");
                                       egg.Dance_2_Hand_1 = at("Dance_2_Hand_1");
                                       egg.Dance_2_Hand_2 = at("Dance_2_Hand_2");
                                       egg.Dizziling = at("Dizziling");
                                       egg.Funny_Face_With_Hand = at("Funny_Face_With_Hand");
                                       egg.Funny_Face_With_Hand_R = at("Funny_Face_With_Hand_R");
                                       egg.Hi_1_Hand = at("Hi_1_Hand");
                                       egg.Hi_2_Hand = at("Hi_2_Hand");
                                       egg.Jump_Happy = at("Jump_Happy");
                                   };
                               }));
    // As with PianoActivity, there is nothing to read or set; the registration only makes the name
    // usable in a template.
    registry.RegisterComponent("GardenEggActivity",
                               Make<GardenEggActivity>([](TemplateFields&, const TemplateContext&) {
                                   return [](GardenEggActivity&, GameObject&) {};
                               }));
    // Each key repeats the name given to the controller inside its function. Templates refer to
    // these strings, so a rename has to cover the template as well.
    registry.RegisterAnimatorController("GardenDecorShake", &DecorShake);
    registry.RegisterAnimatorController("GardenBirdHouse", &BirdHouse);
    registry.RegisterAnimatorController("GardenButterFly", &ButterFly);
    registry.RegisterAnimatorController("DusterHint", &DusterHint);

    // Written out by hand, but it follows the same rule as Decor: the controller is looked up at
    // the tap, and without one nothing happens.
    registry.RegisterHandler("OnBallonButtonClicked", [](GameObject& balloon) {
        if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
            effects->OnBallonButtonClicked(&balloon);
    });
    // The strings are matched against the names in the template, so their unusual spellings are
    // part of the contract and must stay the same on both sides. Decor checks only the controller;
    // a missing Animator on the object is dealt with by the controller's methods.
    registry.RegisterHandler("OnFrontTreeAnimation", &Decor<&SpawnPartilcleControl::OnFrontTreeAnimation>);
    registry.RegisterHandler("BackTreeAnimation", &Decor<&SpawnPartilcleControl::BackTreeAnimation>);
    registry.RegisterHandler("OnBushesScaleAnimation", &Decor<&SpawnPartilcleControl::OnBushesScaleAnimation>);
    registry.RegisterHandler("OnMushRoomButtonClick", &Decor<&SpawnPartilcleControl::OnMushRoomButtonClick>);
    registry.RegisterHandler("OnleafButtonClick", &Decor<&SpawnPartilcleControl::OnleafButtonClick>);
    registry.RegisterHandler("OnThemsTreeAnimation", &Decor<&SpawnPartilcleControl::OnThemsTreeAnimation>);
    registry.RegisterHandler("OnFlowerPotClicked", &Decor<&SpawnPartilcleControl::OnFlowerPotClicked>);
    registry.RegisterHandler("OnHouseShoesButtonClick", &Decor<&SpawnPartilcleControl::OnHouseShoesButtonClick>);
}

namespace {

// The value itself is not read; its initializer is what performs the registration, during static
// initialization. If this file is linked from a static library and nothing refers to it, a linker
// may leave it out, and then none of these names would be registered.
const bool kRegistered = [] {
    RegisterGardenLifeTemplateComponents(engine::BundleTemplateRegistry::Instance());
    return true;
}();

}  // namespace

}  // namespace game::garden

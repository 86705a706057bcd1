/*
 * Keeps a table of particle looks by effect name and turns an entry into a configured particle
 * system on a UI object. The table is built once, on first use, and stays constant; the list of
 * names is drawn from it, so a new entry there is enough to add an effect. During static
 * initialization each name is registered as a template whose factory builds the object, looks the
 * name up again and copies the look into its components.
 */
#include "game/garden/effects/GardenEffects.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/garden/effects/ParticleImages.h"

namespace game::garden {
namespace {

using engine::Color;
using engine::MinMax;
using engine::ParticleShape;

// The defaults describe a one-shot effect that fades out, without burst, stream, spin or gravity,
// so a builder sets only what differs. A usable look needs at least one art and a burst or a rate
// above zero.
struct Look {
    std::vector<std::string> arts;  // names under "Art/Garden/Effects/"
    float artSize = 32;
    bool looping = false;
    float duration = 1;
    float rate = 0;  // particles a second while looping
    int burst = 0;   // particles at the start
    MinMax lifetime = 1;
    MinMax speed = 100;
    MinMax size = 32;
    MinMax spin = 0;  // degrees a second
    MinMax startRotation = 0;
    float gravity = 0;  // canvas units a second², down
    ParticleShape shape = ParticleShape::Circle;
    float radius = 10;
    float angle = 25;
    Color color = Color::white();
    Color color2 = Color::white();
    bool randomColor = false;
    bool fade = true;
};

// Maps 0 to 255 channels onto 0 to 1 with full alpha, without clamping: (255, 120, 40) becomes
// about (1, 0.47, 0.16).
Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Base for whatever is shaken off trees and bushes. Callers take the returned copy and override
// single fields, so a change here reaches the snow, bush and trampoline looks too, except where
// they set their own value. The duration of 1.6 seconds outlasts the longest lifetime of 1.5.
Look Leaves(const char* art, Color a, Color b) {
    Look l;
    l.arts = {art};
    l.artSize = 30;
    l.duration = 1.6f;
    l.burst = 9;
    l.lifetime = {1.0f, 1.5f};
    l.speed = {60, 160};
    l.size = {18, 30};
    l.spin = {-200, 200};
    l.startRotation = {0, 360};
    l.gravity = 260;
    l.shape = ParticleShape::Box;
    l.radius = 80;
    l.color = a;
    l.color2 = b;
    l.randomColor = true;
    return l;
}

// Spin, gravity and colour stay at their defaults, so the puffs neither turn nor fall and keep the
// white tint.
Look Puff() {
    Look l;
    l.arts = {"Puff"};
    l.artSize = 60;
    l.duration = 0.7f;
    l.burst = 10;
    l.lifetime = {0.4f, 0.6f};
    l.speed = {90, 180};
    l.size = {40, 70};
    l.radius = 20;
    return l;
}

// Fast but short-lived, so the burst stays compact: before gravity a piece travels between 220 ×
// 0.35 = 77 and 380 × 0.55 = 209 units.
Look Pop(Color a, Color b) {
    Look l;
    l.arts = {"Confetti", "Star"};
    l.artSize = 24;
    l.duration = 0.7f;
    l.burst = 12;
    l.lifetime = {0.35f, 0.55f};
    l.speed = {220, 380};
    l.size = {14, 26};
    l.spin = {-360, 360};
    l.startRotation = {0, 360};
    l.gravity = 300;
    l.radius = 6;
    l.color = a;
    l.color2 = b;
    l.randomColor = true;
    return l;
}

// The function-local static is built on the first call, which lets the registration at the end of
// the file use it during static initialization. The map also fixes the order of the effect names:
// sorted by character code, with capitals before small letters.
const std::map<std::string, Look>& Looks() {
    static const std::map<std::string, Look> looks = [] {
        std::map<std::string, Look> m;
        Look hit;
        hit.arts = {"Star"};
        hit.artSize = 40;
        hit.duration = 0.6f;
        hit.burst = 8;
        hit.lifetime = {0.3f, 0.45f};
        hit.speed = {220, 320};
        hit.size = {26, 40};
        hit.spin = {-300, 300};
        hit.radius = 4;
        hit.color = Rgb(255, 214, 0);
        hit.color2 = Rgb(255, 120, 40);
        hit.randomColor = true;
        m["Punch_Hit"] = hit;

        Look dizzy;
        dizzy.arts = {"Star"};
        dizzy.artSize = 30;
        dizzy.looping = true;
        dizzy.duration = 1;
        // Five a second at 1.2 seconds each keeps about six stars of the stream alive, besides
        // those from the burst.
        dizzy.rate = 5;
        dizzy.burst = 3;
        dizzy.lifetime = 1.2f;
        dizzy.speed = {10, 30};
        dizzy.size = {20, 30};
        dizzy.spin = {90, 180};
        dizzy.radius = 55;
        dizzy.color = Rgb(255, 222, 40);
        m["ZumpoDizziness"] = dizzy;

        Look zzz;
        zzz.arts = {"Zzz"};
        zzz.artSize = 40;
        zzz.looping = true;
        zzz.duration = 2;
        zzz.rate = 1.2f;
        zzz.burst = 1;
        zzz.lifetime = 2.2f;
        zzz.speed = {40, 60};
        zzz.size = {26, 44};
        zzz.shape = ParticleShape::Cone;
        zzz.angle = 20;
        zzz.radius = 4;
        zzz.color = Rgb(120, 150, 255);
        m["Zumpo_Zzz"] = zzz;

        Look radio;
        radio.arts = {"Note", "NoteDouble"};
        radio.artSize = 40;
        radio.looping = true;
        radio.duration = 2;
        radio.rate = 2.5f;
        radio.burst = 1;
        radio.lifetime = 1.8f;
        radio.speed = {50, 80};
        radio.size = {26, 40};
        radio.spin = {-40, 40};
        radio.shape = ParticleShape::Cone;
        radio.angle = 35;
        radio.radius = 10;
        radio.color = Rgb(255, 90, 160);
        radio.color2 = Rgb(80, 180, 255);
        radio.randomColor = true;
        m["Radio"] = radio;

        m["TransitionParticle_FootBall"] = Puff();
        m["TransitionParticle_Plane"] = Puff();
        m["TransitionParticle_Horse"] = Puff();

        Look snow = Leaves("Snowflake", Color::white(), Rgb(220, 240, 255));
        // Less than half the leaves' gravity, paired with longer lifetimes. In 1.5 seconds gravity
        // alone pulls a flake down 0.5 × 120 × 1.5² = 135 units, a leaf with 260 about 292.
        snow.gravity = 120;
        snow.lifetime = {1.4f, 2.0f};
        snow.duration = 2.2f;
        snow.burst = 14;
        m["Snow falling Tree"] = snow;
        m["Tree_Shaking_Leaf_1"] = Leaves("Leaf", Rgb(92, 190, 70), Rgb(160, 215, 60));
        m["Tree_Shaking_Leaf_2"] = Leaves("Leaf", Rgb(245, 170, 40), Rgb(230, 100, 40));
        m["Tree_Shaking_Leaf_3"] = Leaves("Leaf", Rgb(255, 170, 200), Rgb(250, 120, 170));
        Look bush = Leaves("Leaf", Rgb(80, 170, 70), Rgb(130, 200, 80));
        bush.burst = 6;
        // Narrows the box the leaves start in from 160 to 100 units, as Apply makes it twice the
        // radius wide.
        bush.radius = 50;
        bush.speed = {60, 120};
        m["Bushes_Shaking"] = bush;

        Look appear;
        appear.arts = {"Star", "Sparkle"};
        appear.artSize = 34;
        appear.duration = 0.9f;
        appear.burst = 14;
        appear.lifetime = {0.5f, 0.8f};
        appear.speed = {120, 260};
        appear.size = {20, 34};
        appear.spin = {-180, 180};
        appear.radius = 40;
        appear.color = Rgb(255, 230, 90);
        appear.color2 = Rgb(255, 150, 200);
        appear.randomColor = true;
        m["Balloons_Appear"] = appear;

        m["balloon_Pop1"] = Pop(Rgb(240, 70, 80), Rgb(255, 200, 60));
        m["balloon_Pop2"] = Pop(Rgb(70, 150, 240), Rgb(140, 230, 120));
        m["balloon_Pop3"] = Pop(Rgb(180, 90, 220), Rgb(255, 150, 60));

        Look tramp = Leaves("Snowflake", Color::white(), Rgb(210, 235, 255));
        tramp.shape = ParticleShape::Cone;
        tramp.angle = 45;
        tramp.speed = {160, 260};
        tramp.burst = 12;
        tramp.gravity = 320;
        m["Trempoline_Snow"] = tramp;

        // The piano's notes: the one that jumps from key to key (its colour set per beat) and the steady
        // stream over the piano while it plays.
        Look note;
        note.arts = {"Note", "NoteDouble"};
        note.artSize = 64;
        note.duration = 0.8f;
        note.burst = 3;
        note.lifetime = {0.8f, 1.0f};
        note.speed = {110, 170};
        note.size = {48, 64};
        note.spin = {-30, 30};
        note.shape = ParticleShape::Cone;
        note.angle = 25;
        note.radius = 6;
        note.fade = true;
        m["Piano_Note"] = note;
        // Copied after radio is complete, so arts, looping, duration, speed, spin, burst and the
        // random colour flag carry over. A later change to any of these in radio changes this
        // stream as well.
        Look stream = radio;
        stream.rate = 2;
        stream.size = {36, 50};
        stream.lifetime = 2.4f;
        stream.color = Rgb(255, 200, 60);
        stream.color2 = Rgb(120, 220, 255);
        stream.shape = ParticleShape::Edge;
        stream.radius = 220;
        m["Music_note_infinite"] = stream;
        return m;
    }();
    return looks;
}

// Writes one look into a particle system that may be new or already in use, which is why switches
// such as looping, rotation and the picture sheet are assigned in both directions.
void Apply(const Look& look, engine::ParticleSystem& s) {
    s.main.looping = look.looping;
    s.main.duration = look.duration;
    s.main.startLifetime = look.lifetime;
    s.main.startSpeed = look.speed;
    s.main.startSize = look.size;
    s.main.startRotation = look.startRotation;
    s.main.startColor = look.color;
    s.main.startColor2 = look.color2;
    s.main.randomStartColor = look.randomColor;
    // Expresses the look's acceleration as a multiple of 9.81: the leaves' 260 becomes about 26.5.
    s.main.gravityModifier = look.gravity / 9.81f;
    s.main.maxParticles = 60;
    s.main.playOnAwake = true;
    s.emission.rateOverTime = look.rate;
    // Without clearing, applying a look to a system a second time would stack its burst on the
    // earlier one.
    s.emission.bursts.clear();
    if (look.burst > 0)
        s.emission.bursts.push_back({0, look.burst, 1, 0.01f, 1});
    s.shape.shape = look.shape;
    s.shape.radius = look.radius;
    s.shape.angle = look.angle;
    // Set whatever the shape is; the leaf looks, which use Box, depend on it. Radius 80 gives a
    // strip 160 wide and 10 high.
    s.shape.boxSize = {look.radius * 2, 10, 1};
    // Testing both ends matters: a range of -40 to 40 still turns the particles, and just 0 to 0
    // switches rotation off.
    s.rotationOverLifetime.enabled = look.spin.min != 0 || look.spin.max != 0;
    s.rotationOverLifetime.angularVelocity = look.spin;
    if (look.fade) {
        s.colorOverLifetime.enabled = true;
        // The colour stays white so the start colour is kept. Alpha holds at full for 60% of the
        // lifetime and then falls to zero: a particle living 1.5 seconds starts to fade after 0.9.
        s.colorOverLifetime.color =
            engine::Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1.0f}, {0.6f, 1.0f}, {1, 0.0f}});
    }
    // Each art counts as one column of a single-row sheet, so the number of arts decides how many
    // pictures a particle can start with.
    const int frames = static_cast<int>(look.arts.size());
    s.textureSheetAnimation.enabled = frames > 1;
    s.textureSheetAnimation.tilesX = frames > 0 ? frames : 1;
    s.textureSheetAnimation.tilesY = 1;
    // A constant curve keeps a particle on the picture it started with instead of running through
    // the others.
    s.textureSheetAnimation.frameOverTime = engine::AnimationCurve::Constant(0, 1, 0);
    // The upper end stays just below the frame count: two arts give 0 to 1.99, so the whole part
    // is 0 or 1 and never the missing index 2.
    s.textureSheetAnimation.startFrame = {0, static_cast<float>(frames) - 0.01f};
}

}  // namespace

const std::vector<std::string>& GardenEffectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, look] : Looks())
            out.push_back(name);
        return out;
    }();
    return names;
}

// An unknown name returns before the object is touched. Components already present are reused, so
// a second call with another name changes the look instead of adding a second system.
bool SetUpGardenEffect(const std::string& name, engine::GameObject& object) {
    auto it = Looks().find(name);
    if (it == Looks().end())
        return false;
    auto* system = object.GetComponent<engine::ParticleSystem>();
    if (!system)
        system = &object.AddComponent<engine::ParticleSystem>();
    Apply(it->second, *system);
    auto* images = object.GetComponent<ParticleImages>();
    if (!images)
        images = &object.AddComponent<ParticleImages>();
    // Emptied first so that the list matches the frame count Apply has just set from the same
    // look.
    images->arts.clear();
    for (const std::string& art : it->second.arts)
        images->arts.push_back("Art/Garden/Effects/" + art);
    images->artSize = it->second.artSize;
    return true;
}

engine::GameObject* BuildGardenEffect(const std::string& name, engine::Transform* parent) {
    // Checked before the object is created, so a failed lookup leaves nothing under the parent; it
    // also means the set-up below cannot fail on the name.
    if (Looks().find(name) == Looks().end())
        return nullptr;
    engine::GameObject& object = engine::GameObject::CreateUI(name, parent);
    auto* rect = object.rectTransform();
    // Equal anchors and a zero size make the object a point at the parent's centre, from which the
    // particles spread.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    SetUpGardenEffect(name, object);
    return &object;
}

namespace {

// The value itself carries nothing; its initializer runs for the registration. Each factory holds
// its own copy of the name, and the dereference is sound because the names come from the same
// table that BuildGardenEffect searches, so it does not return null here.
const bool kRegistered = [] {
    for (const std::string& name : GardenEffectNames())
        engine::TemplateRegistry::Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
            return *BuildGardenEffect(name, parent);
        });
    return true;
}();

}  // namespace

}  // namespace game::garden

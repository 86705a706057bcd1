/*
 * Runs one animal act at a stand: entry draws an animal, moves the character under the stand,
 * hides the matching mask and plays the first clip, and the step table leads through the second
 * clip to the hand-back. A finished act and an interrupted one both pass through ExitState, which
 * restores masks and character. The draw list belongs to the toy, so a cycle carries on from one
 * visit to the next.
 */
#include "game/garden/toys/AnimalMaskActivity.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/skeletal/TrackEntry.h"
#include "game/garden/AudioControlNewCC.h"

namespace game::garden {
namespace {

struct Animal {
    const char* name;
    const char* act1;
    const char* act2;
};
// Each name must also be in the draw list and in the masks map of EnterState: masks.at throws for
// a missing key.
constexpr Animal kAnimals[] = {
    {"Cow", "Animal/Zu_1Mooo I am a cow", "Animal/Zu_2Mooo_Mooo"},
    {"Ducky", "Animal/Zu_1Quack Quack here comes", "Animal/Zu_2Quack Quack"},
    {"Pig", "Animal/Zu_1oinky oinky here comes pig", "Animal/Zu_2oinky oinky"},
};

// Climbs the parents and gives null when the object is missing or the hierarchy is too short. With
// up = 2 it returns the grandparent.
engine::Transform* Ancestor(engine::GameObject* object, int up) {
    engine::Transform* t = object ? &object->transform() : nullptr;
    for (int i = 0; i < up && t; ++i)
        t = t->parent();
    return t;
}

}  // namespace

ToyTable AnimalMaskTable() {
    using A = ToyStep::Action;
    ToyTable t;
    t.status = Status::AnimalMaskActivity;
    t.bandAtCreation = false;
    t.chain = {};
    // Two steps per animal, six in all. The table names no first clip, because EnterState starts
    // the drawn animal's act1 itself.
    for (const Animal& a : kAnimals) {
        t.chain.push_back({a.act1, A::Next, a.act2});
        // The cast is valid only while this table sits in an AnimalMaskActivity, whose constructor
        // installs it.
        t.chain.push_back({a.act2, A::Special, "", "", "", nullptr,
                           [](ToyActivity& m) { static_cast<AnimalMaskActivity&>(m).MaskHandBack(); }});
    }
    return t;
}

void AnimalMaskActivity::Refill() {
    AnimalSelectablelst = {"Cow", "Pig", "Ducky"};
}

std::string AnimalMaskActivity::DrawAnimal() {
    // A list emptied elsewhere would be indexed empty: refill it before drawing.
    if (AnimalSelectablelst.empty())
        Refill();
    const int count = static_cast<int>(AnimalSelectablelst.size());
    // A full list gives its front entry, the cow; the next draw picks between the two left, and
    // the third takes the last. The literal 3 has to match the size Refill gives.
    const int index = count == 3 ? 0 : engine::Random::Range(0, count);
    std::string drawn = AnimalSelectablelst[static_cast<size_t>(index)];
    AnimalSelectablelst.erase(AnimalSelectablelst.begin() + index);
    if (AnimalSelectablelst.empty())
        Refill();
    return drawn;
}

void AnimalMaskActivity::EnterState(ICharacter& character) {
    Take(character);
    SetCharacterPerformingActivityStatus(true);
    character.SetCurrentStatus(table.status);
    Subscribe(character);
    if (engine::Transform* t = character.CharacterTransform()) {
        if (engine::Transform* stand = Ancestor(_cow.get(), 2))
            t->SetParent(stand, true);
        // Set after the change of parent, because a local position is relative to the parent.
        t->SetLocalPosition({-170, -14.7f, 0});
    }
    character.SetCanvasOrder(18);
    if (engine::SkeletonGraphic* skeleton = character.CharcterSkeleton(); skeleton && skeleton->valid())
        skeleton->state().ClearTracks();
    const std::string drawn = DrawAnimal();
    const std::map<std::string, engine::GameObject*> masks = {
        {"Cow", _cow.get()}, {"Ducky", _ducky.get()}, {"Pig", _pig.get()}};
    for (const Animal& a : kAnimals)
        if (drawn == a.name) {
            // Only the drawn mask is hidden; ExitState shows all three again, so the choice needs
            // no field of its own.
            Play(a.act1);
            if (engine::GameObject* mask = masks.at(a.name))
                mask->SetActive(false);
        }
}

void AnimalMaskActivity::MaskHandBack() {
    ICharacter* character = _character;
    Play("Idle");
    character->SetCurrentStatus(Status::Idle);
    character->SetRayCastStatus(true);
    ExitState();
}

void AnimalMaskActivity::ExitState() {
    // Raised first, so that an interrupt callback arriving during the rest of the exit returns
    // early.
    IsActivityFree = true;
    SetCharacterPerformingActivityStatus(false);
    ICharacter* character = _character;
    if (character && character->CharacterTransform())
        if (engine::Transform* home = Ancestor(_cow.get(), 4))
            character->CharacterTransform()->SetParent(home, true);
    for (engine::GameObject* mask : {_cow.get(), _ducky.get(), _pig.get()})
        if (mask)
            mask->SetActive(true);
    Unsubscribe();
    // Without a character the masks are already back and the flags cleared; only the character's
    // own state is left out.
    if (!character)
        return;
    character->SetCanvasOrder(16);
    character->SetRayCastStatus(true);
    character->SetCurrentStatus(Status::Idle);
    Play("Idle");
}

void AnimalMaskActivity::ZumpoAnimation_Interrupt_Callback(engine::TrackEntry&) {
    if (!_character || IsActivityFree)
        return;
    ExitState();
    ResetHulaHoopActivity();
}

void AnimalMaskActivity::ResetHulaHoopActivity() {
    if (!_character)
        return;
    _character->SetCanvasOrder(_zumpoSortingOrder);
    SetCharacterPerformingActivityStatus(false);
    _character->SetRayCastStatus(true);
    _character->SetCurrentStatus(Status::Idle);
    Play("Idle");
    _character->SetCanvasOrder(25);
}

void AnimalMaskActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    static const std::map<std::string, std::string> keys = {
        {"Game/Quorbel/Animal/1Mooo I am a cow", "Mooo_I_am_a_cow"},
        {"Game/Quorbel/Animal/1Quack Quack here comes", "Quack_Quack_here_comes"},
        {"Game/Quorbel/Animal/1oinky oinky here comes pig", "oinky_oinky_here_comes_pig"},
        {"Game/Quorbel/Animal/2Mooo_Mooo", "Mooo_Mooo"},
        {"Game/Quorbel/Animal/2oinky oinky", "oinky_oinky"},
        {"Game/Quorbel/Animal/2Quack Quack", "Quack_Quack"},
    };
    // The whole event name has to match; an event outside the map makes no sound.
    auto it = keys.find(event.name());
    if (it == keys.end())
        return;
    AudioControlNewCC::Play(GetActivitySongWithPrefix(_character->characterName(), it->second));
}

}  // namespace game::garden

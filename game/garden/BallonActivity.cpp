/*
 * Describes the balloon stand's act as a table of animation steps and brings a character into it.
 * Entering completes the table with the stand's position and scale, then takes, subscribes and
 * places the character before the first clip plays. From there the chain leads to the step that
 * starts the balloons through the effects controller, and on into a waiting ring that depends on
 * the ropes left. Events in the character's animation are turned into sound keys along the way.
 */
#include "game/garden/BallonActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/skeletal/TrackEntry.h"
#include "game/garden/AudioControlNewCC.h"
#include "game/garden/effects/SpawnPartilcleControl.h"

namespace game::garden {
namespace {

constexpr const char* kPos = "BalloonStandPos";

// The laugh is requested with a 2.5 s delay while the balloons are started at once. Without an
// effects controller only the laugh is requested.
void Pinout(ToyActivity&) {
    AudioControlNewCC::Play("Wobble_toy_Zumpo_Laugh", CharacterName::Zumpo, 2.5f);
    if (SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get())
        effects->FirstBallonpopupAnimation();
}

void Raise(ToyActivity&) {
    BallonActivity::RaiseAllBalloonPop();
}

bool StillWaiting(const ToyActivity&) {
    return BallonActivity::Waiting();
}

}  // namespace

ToyTable BallonTable() {
    using A = ToyStep::Action;
    const std::string pop = "Toy_Garden/Pop balloons/";
    ToyTable t;
    t.status = Status::BallonActivity;
    t.activityScale = 0.88f;
    // EnterState adds this to the stand's sorting order, so a stand at 10 puts the character at 9,
    // just behind it.
    t.enterOrderOffset = -1;
    t.placement = ToyTable::Placement::UnderToy;
    t.first = "Toy_Garden/Zu_Hanging_R";
    // The waiting steps form a ring: Pointing_To_Idle, Idle, Idle_EB, Idle_New,
    // Popping_Pointing_Idle and round again. Popping_Pointing_Idle has no condition, so if the
    // last rope goes during it, the chain still moves on and holds at the end of Pointing_To_Idle.
    t.chain = {
        {"Toy_Garden/Zu_Hanging_R", A::Next, pop + "Zu_Look_To_Balloon"},
        {pop + "Zu_Look_To_Balloon", A::Next, pop + "Zu_Pinout_&_Pop_Balloon", "", "", nullptr, &Pinout},
        {pop + "Zu_Pinout_&_Pop_Balloon", A::Next, pop + "Zu_Popping_Pointing_Idle"},
        {pop + "Zu_Popping_Pointing_Idle", A::Next, pop + "Zu_Popping_Pointing_To_Idle"},
        // The waiting loop, while the child pops; a step that finds every rope gone holds its last pose.
        {pop + "Zu_Popping_Pointing_To_Idle", A::Next, "Idle", "", "", &StillWaiting, &Raise},
        {"Idle", A::Next, "Idle_EB", "", "", &StillWaiting, &Raise},
        {"Idle_EB", A::Next, "Idle_New", "", "", &StillWaiting, &Raise},
        {"Idle_New", A::Next, pop + "Zu_Popping_Pointing_Idle", "", "", &StillWaiting, &Raise},
        // The jump off the stand is the character controller's, once the last rope has gone.
        {"Toy_Garden/Happy_Jumping", A::HandBack},
    };
    t.afterOrder = 1;
    t.afterOrderFromBase = true;
    t.handBackHitAreas = false;
    return t;
}

// The count lives in the effects controller; without one the result is 0, the same as when every
// rope is gone.
int BallonActivity::RopeCount() {
    SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get();
    return effects ? effects->RopeCount : 0;
}

void BallonActivity::RaiseAllBalloonPop() {
    if (!AllBalloonPop.empty())
        AllBalloonPop.Invoke();
}

void BallonActivity::Start() {
    ToyActivity::Start();
    // The effects controller runs the balloons and ends the act: a stand that is not its stand would hold a
    // character for ever.
    SpawnPartilcleControl* effects = SpawnPartilcleControl::Instance.get();
    // The order matters: the controller is tested for null before its stand is read. Only the
    // first reason that applies is logged.
    const char* missing = !transform().Find(kPos)                        ? "has no \"BalloonStandPos\""
                          : !effects                                     ? "has no effects controller"
                          : effects->BalloonStand.get() != &gameObject() ? "is not the effects controller's stand"
                                                                         : nullptr;
    if (missing) {
        engine::Log::Error("Garden", gameObject().name(), ": the balloon stand", missing, "; it stays closed");
        // Makes EnterState return at once, even for a caller that did not look at IsActivityFree.
        usable_ = false;
        IsActivityFree = false;
    }
}

void BallonActivity::EnterState(ICharacter& character) {
    if (!usable_)
        return;
    // Read at each entry, because the table is built without a stand at hand. It has to be in the
    // table before the character is placed.
    if (engine::Transform* pos = transform().Find(kPos))
        if (engine::RectTransform* rect = pos->gameObject().rectTransform())
            table.placeAt = rect->anchoredPosition();
    // Replaces the 0.88 from BallonTable with this stand's own scale.
    table.activityScale = _zumpoActivityScale;
    ToyActivity::Take(character);
    // Comes before the first Play, so that no event of the opening clip is missed.
    Subscribe(character);
    character.SetCanvasOrder(thisActivitiesCanvasSortingOrder + table.enterOrderOffset);
    PlaceCharacter(character);
    Play(table.first);
    character.SetCurrentStatus(table.status);
    SetCharacterPerformingActivityStatus(true);
}

void BallonActivity::ZumpoEventCallBack(engine::TrackEntry&, const engine::SkeletonEvent& event) {
    if (!_character)
        return;
    const CharacterName who = _character->characterName();
    struct Key {
        const char* event;
        const char* zumpo;
        const char* tiko;
        bool performer;  // on the performing character's source, else the key's own (Zumpo's argument)
    };
    // Event names are matched exactly, and spaces count: the laugh's event has a space before its
    // underscore, while Zumpo's key for it has none.
    static const Key keys[] = {
        {"Blink", "Blink", "Blink", true},
        {"Hehehehehe _Balloon_pop", "Hehehehehe_Balloon_pop", "TK_Hehehehehe _Balloon_pop", false},
        {"Ohh2", "Ohh2", "TK_Ohh2", false},
        {"Pin power touch Object", "Pin_power_touch_Object", "Pin_power_touch_Object", true},
        {"Pin_Power_Apper", "Pin_Power_Apper", "Pin_Power_Apper", true},
        {"Yahhhh1", "Yahhhh1", "TK_Yahhhh1", false},
    };
    for (const Key& key : keys)
        if (event.name() == key.event) {
            // With Tiko performing, "Ohh2" plays "TK_Ohh2" with Zumpo as the argument, while
            // "Blink" keeps its key and passes Tiko. An event not in the table plays nothing.
            AudioControlNewCC::Play(who == CharacterName::Tiko ? key.tiko : key.zumpo,
                                    key.performer ? who : CharacterName::Zumpo);
            return;
        }
}

}  // namespace game::garden

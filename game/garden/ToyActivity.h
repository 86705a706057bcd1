// A toy of the garden as a table: its status, scale, orders, placement and chain of animations (finished name →
// next step), its keyed events → sound keys per character; the protocol's steps run the table in a fixed order
// and call the toy's own specials at their places. One class runs every toy; a toy adds a table and specials.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/skeletal/AnimationListeners.h"
#include "engine/skeletal/AnimationState.h"
#include "game/garden/GardenStateInfo.h"

namespace game::garden {

// The character's animation state, none without a valid skeleton.
engine::AnimationState* SkeletonStateOf(ICharacter* character);

// A toy's completion, keyed-event and interruption handlers on a character skeleton, through a weak reference to
// the toy: a handler of a toy destroyed first does nothing.
class SkeletonHandlers {
  public:
    template <class Toy>
    void Subscribe(ICharacter& character, Toy& toy, bool keyedEvents = true) {
        engine::AnimationState* state = SkeletonStateOf(&character);
        if (!state || subscribed_)
            return;
        auto listen = engine::Listen(*state, toy);
        listen.OnComplete(&Toy::ZumpoEvent_Complete_CallBack);
        if (keyedEvents)
            listen.OnEvent(&Toy::ZumpoEventCallBack);
        listen.OnInterrupt(&Toy::ZumpoAnimation_Interrupt_Callback);
        subscribed_ = true;
    }
    // `character` none when it has gone first (its skeleton went with it).
    void Unsubscribe(ICharacter* character, const void* toy);
    bool subscribed() const { return subscribed_; }

  private:
    bool subscribed_ = false;
};

class ToyActivity;

struct ToyStep {
    enum class Action { Next, JumpOff, HandBack, Special };
    std::string finished;  // the finished animation ("Zu_" resolved per character)
    Action action = Action::Next;
    std::string next;                   // the animation it starts (Next), the jump (JumpOff)
    std::string soundZumpo, soundTiko;  // played as the step starts ("" none)
    // Taken only while this holds (none: always); the first step whose name and guard match runs.
    std::function<bool(const ToyActivity&)> when;
    // The toy's own part of the step, after the action (the whole step for Special).
    std::function<void(ToyActivity&)> then;
    bool countUp = false;  // AnimCounter + 1 before the action
};

struct ToyEventKey {
    std::string event, zumpo, tiko;
};

struct ToyTable {
    enum class Placement { AtToy, UnderToy, BesideToy };
    enum class ScaleOn { Character, Toy, None };
    Status status = Status::Idle;
    float activityScale = 1;
    ScaleOn scaleOn = ScaleOn::Character;
    int enterOrderOffset = -1;  // character order on entry, from the toy's base order
    int enterOrderTikoExtra = 0;
    bool enterOrderFromBase = true;  // false: enterOrderOffset is the order itself
    bool resetCounterAtEntry = true;
    // AtToy: at the toy's world position, parent kept. UnderToy: re-parented under `placeUnder` (a child's name,
    // "" the toy itself) at the anchored position `placeAt`. BesideToy: parent kept, at the toy's anchored
    // position plus `placeAt`.
    Placement placement = Placement::AtToy;
    std::string placeUnder;
    engine::Vector2 placeAt{};
    bool bandAtCreation = true;   // the depth band replaces the authored order at creation
    bool bandBeforeBase = false;  // the band's order, not the authored one, is the base
    std::string first;            // the chain's first animation
    bool firstLoops = false;
    std::vector<std::string> enterSounds;  // one-shots on the character's source at entry
    std::string loopSound;                 // a loop on the character's source while on the toy ("" none)
    std::vector<ToyStep> chain;
    float jumpOffY = -40;  // the jump-off's y, from the toy's own anchored y (or the character's parent's frame)
    bool jumpOffYFromToy = true;
    bool jumpOffKeepY = false;                         // the jump's y is the character's own y plus jumpOffY
    float jumpOffZumpoDx = -100, jumpOffTikoDx = 100;  // Zumpo jumps off to the left, Tiko to the right
    float jumpOffSeconds = 0.3f, jumpOffDelay = 0;
    bool jumpOffHitAreas = true;  // hit areas off at the jump-off
    int afterOrder = 19;          // character order at the hand-back
    bool afterOrderFromBase = false;
    bool handBackHitAreas = true;  // hit areas on at the hand-back
    int afterRespawnOffset = 2;    // character order once the prop is back, from the base order
    bool keyedEvents = true;       // subscribes the keyed-event handler
    std::vector<ToyEventKey> events;
};

class ToyActivity : public GardenStateInfo {
  public:
    ToyTable table;
    engine::Ref<engine::GameObject> prop;  // the toy's own picture, hidden while the rider animations draw it
    int thisActivitiesCanvasSortingOrder = 0;
    ICharacter* _character = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnterState(ICharacter& character) override;
    void ExitState() override;

    void ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry);
    virtual void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    virtual void ZumpoAnimation_Interrupt_Callback(engine::TrackEntry& entry);
    void SetCharacterPerformingActivityStatus(bool performing);
    // The reset on interruption: counter, the loop on the character's source, the prop.
    virtual void ResetActivity();

    // Clears the character's tracks and plays `name` (resolved per character) once; a name the skeleton lacks
    // is logged once and the step taken as done, so the toy never stays busy.
    void Play(const std::string& name, bool loop = false);
    void JumpOff(const std::string& jump);
    void HandBack();
    // The character's name, None without one.
    CharacterName Who() const { return _character ? _character->characterName() : CharacterName::None; }
    // The character's anchored position (zero without one).
    engine::Vector2 CharacterAt() const;
    // Plays a key for the character: `zumpo` for Zumpo, `tiko` for any other (character argument Zumpo).
    void Say(const std::string& zumpo, const std::string& tiko, float delay = 0) const;

  protected:
    // The toy's specials at their places in the protocol.
    virtual void OnEntered() {}
    virtual void OnHandBack();
    // The character is still there (a character destroyed first is left alone).
    bool CharacterAlive() const { return _character && characterObject_.get(); }
    // Stores the character and marks the toy busy.
    void Take(ICharacter& character);
    void Subscribe(ICharacter& character);
    void Unsubscribe();
    // Places the character as the table says (parent, position, scale).
    void PlaceCharacter(ICharacter& character);

  private:
    SkeletonHandlers handlers_;
    engine::Ref<engine::GameObject> characterObject_;  // the rider's object: a rider destroyed first is left alone
    std::vector<std::string> missingLogged_;
    const ToyStep* StepFor(const std::string& finished) const;
    void RunStep(const ToyStep& step);
};

}  // namespace game::garden

// A toy of the garden as a table: its status, scale, orders, placement and chain of animations (finished name →
// next step), its keyed events → sound keys per character; the protocol's steps run the table in a fixed order
// and call the toy's own specials at their places. One class runs every toy; a toy adds a table and specials.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/garden/GardenStateInfo.h"

namespace engine {
class TrackEntry;
struct SkeletonEvent;
}  // namespace engine

namespace garden {

struct ToyStep {
    enum class Action { Next, JumpOff, HandBack };
    std::string finished;  // the finished animation ("Zu_" resolved per character)
    Action action = Action::Next;
    std::string next;                   // the animation it starts (Next), the jump (JumpOff)
    std::string soundZumpo, soundTiko;  // played as the step starts ("" none)
};

struct ToyEventKey {
    std::string event, zumpo, tiko;
};

struct ToyTable {
    Status status = Status::Idle;
    float activityScale = 1;
    int enterOrderOffset = -1;             // character order on entry, from the toy's base order
    std::string first;                     // the chain's first animation
    std::vector<std::string> enterSounds;  // one-shots on the character's source at entry
    std::string loopSound;                 // a loop on the character's source while on the toy ("" none)
    std::vector<ToyStep> chain;
    float jumpOffY = -40;        // the jump-off's y, from the toy's own anchored y
    int afterOrder = 19;         // character order at the hand-back
    int afterRespawnOffset = 2;  // character order once the prop is back, from the base order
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
    void ZumpoEventCallBack(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
    void ZumpoAnimation_Interrupt_Callback(engine::TrackEntry& entry);
    void SetCharacterPerformingActivityStatus(bool performing);
    // The reset on interruption: counter, the loop on the character's source, the prop.
    virtual void ResetActivity();

  protected:
    // The toy's specials at their places in the protocol.
    virtual void OnEntered() {}
    virtual void OnHandBack();

    // Clears the character's tracks and plays `name` (resolved per character) once; a name the skeleton lacks
    // is logged once and the step taken as done, so the toy never stays busy.
    void Play(const std::string& name);
    void JumpOff(const std::string& jump);
    void HandBack();

  private:
    bool subscribed_ = false;
    engine::Ref<engine::GameObject> characterObject_;  // the rider's object: a rider destroyed first is left alone
    std::vector<std::string> missingLogged_;
    void Subscribe(ICharacter& character);
    void Unsubscribe();
    const ToyStep* StepFor(const std::string& finished) const;
    void RunStep(const ToyStep& step);
};

}  // namespace garden

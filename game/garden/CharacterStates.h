// The states a garden character passes through apart from the toys: hanging while it is held (`DragActivity`)
// and the idle walks (`WalkActivity`, one class for the four walks, each a table of its names and turn).
#pragma once

#include <string>

#include "game/garden/GardenStateInfo.h"

namespace engine {
class TrackEntry;
}

namespace game::garden {

// Hanging: the pick-up animation, then the tummy or face hanging loop until the release.
class DragActivity : public GardenStateInfo {
  public:
    ICharacter* _character = nullptr;
    std::string _currentrayCastObjName;

    void SetCurrentRaycastObjectName(const std::string& name) { _currentrayCastObjName = name; }
    void EnterState(ICharacter& character) override;
    void ExitState() override;
    // The release: the hanging's end, hit areas on, timers restarted, status Idle.
    void SetRealeaseAnimation();
    void ZumpoEvent_Complete_CallBack(engine::TrackEntry& entry);
    void OnDestroy() override { ExitState(); }

  private:
    bool subscribed_ = false;
};

struct WalkTable {
    Status status;       // this walk's status
    Status opposite;     // the walk of the same kind the other way
    std::string turnIn;  // the opposite walk's stop animation, after which this walk starts
    std::string start, loop, stop;
    bool towardsLargerX;  // turns 200 units before the content's far end; else below x 500
};

// The four walks' tables, by status (2 to 5).
const WalkTable& WalkFor(Status status);

// A walk of one character: plain object owned by the character controller.
class WalkActivity : public IGardenActivities {
  public:
    explicit WalkActivity(Status status) : table_(WalkFor(status)) {}
    ~WalkActivity() override { ExitState(); }
    WalkActivity(const WalkActivity&) = delete;
    WalkActivity& operator=(const WalkActivity&) = delete;

    float thresold = 200;
    ICharacter* _character = nullptr;

    void EnterState(ICharacter& character) override;
    void ExitState() override;
    bool IsactivityFree() const override { return true; }
    engine::Vector2 GetUIElementSize(const engine::RectTransform*) const override { return {0, 0}; }
    void ZumpoEvent_Complete_CallBack(const std::string& finished);
    const WalkTable& table() const { return table_; }

  private:
    const WalkTable& table_;
    bool subscribed_ = false;
    void Play(const std::string& name);
    // True when the character has reached this walk's turning point.
    bool AtTurn() const;
};

}  // namespace game::garden

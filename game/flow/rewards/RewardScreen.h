// What the reward screens share: the cycle counter taken once per screen while a collectable reward is shown and
// given back when it is taken, the gameplay Next button, the child's records, the voice lines and the mascot
// sliding out when a screen goes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game::rewards {

// One off the cycle counter (once for the life of the screen, however often it is hidden and shown again).
class CounterHold {
  public:
    void Take();    // the screen is shown
    void Return();  // the reward was taken
    bool returned() const { return returned_; }

  private:
    bool taken_ = false;
    bool returned_ = false;
};

void ShowGameplayNext();
// The attribute `attribute` of every `record` of the current child's `section`, oldest first.
std::vector<std::string> ChildRecords(const char* section, const char* record, const char* attribute);
void VoiceLine(const std::string& clip, bool motivational);
void RewardMusic(bool goodJob);
void MascotOut();
// A reward screen shown: halfway through the board slide the music switches once to the reward's (`goodJob`: the
// celebration's). `owner` is the screen.
void ListenForRewardMusic(const void* owner, bool goodJob);
// A reward screen hidden: its gameplay listeners are dropped and the mascot slides out.
void RewardScreenHidden(const void* owner);
// An image child `name` showing `art` under `parent`, not taking touches.
engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, const std::string& art,
                            engine::Vector2 size, engine::Vector2 at);

}  // namespace game::rewards

// The demonstrating hand's "hand_click": a pointing hand that answers the two triggers of its little state
// machine, "ClickHint" (one tap: a quick press down and back) and "hand_click_idle" (rest).
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {
class PixelHand : public engine::Component {
  public:
    static constexpr const char* kClickHint = "ClickHint";
    static constexpr const char* kIdle = "hand_click_idle";

    bool machineEnabled = true;  // the state machine runs
    int taps = 0;                // "ClickHint" triggers taken, for tests

    void SetTrigger(std::string_view trigger);
    void Update() override;

  private:
    float tapTime_ = -1;  // seconds into the current tap; negative at rest
};
}  // namespace game

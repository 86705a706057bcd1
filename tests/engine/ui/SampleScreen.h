// A small sample screen built by a template factory, as every screen of the game is: the factory describes
// the tree (names, placement, widgets and their fields) and the screen's own component finds its children by
// name when it wakes.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace sample {

inline constexpr const char* kSampleScreenPath = "Prefabs/UIScreens/SampleScreen";

// The screen's behaviour: counts presses of Play and fills the hold ring while Music is on.
class SampleScreen : public engine::Component {
  public:
    void Awake() override;

    engine::Button* playButton = nullptr;
    engine::Toggle* musicToggle = nullptr;
    engine::Image* holdRing = nullptr;
    engine::Text* title = nullptr;
    int plays = 0;
};

}  // namespace sample

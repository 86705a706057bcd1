// The "btnOurStory" entry that opens the our-story screen from the pages that host it (the onboarding page for
// grown-ups and the about page).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIPlacement.h"

namespace game {
class OurStoryEntry : public engine::Component {
  public:
    static constexpr const char* kButtonName = "btnOurStory";
    void onOurStoryPressed(engine::GameObject* button);
    // Adds the entry's button to `parent` at `placement`.
    static engine::GameObject& Add(engine::GameObject& parent, const engine::Placement& placement);
};
}  // namespace game

// The story-video player screen "OurStory_Video"; here, what the keyboard navigator reaches of it: the full-screen
// tap area and its tap-anywhere action.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class OurStory_Video : public engine::Component {
  public:
    static inline engine::Ref<OurStory_Video> Instance;

    engine::Ref<engine::GameObject> btn_AllScreen;  // the full-screen tap area

    // The tap-anywhere action of the player.
    void onClickAnyPlace(engine::GameObject* tapped);

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};

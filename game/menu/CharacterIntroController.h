// The scheduler of the main-menu character intros; here, the run the main menu begins and ends. The intros
// themselves come with the characters.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"

class CharacterIntroController : public engine::Component {
  public:
    static inline engine::Ref<CharacterIntroController> Instance;

    bool isRunning = false;  // a run of intros has begun and not ended

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
    // Begins a run of intros.
    void StartAnimationFromMainScreen() {
        isRunning = true;
        engine::Log::Info("CharacterIntroController", "intros begin");
    }
    // Ends the run at once.
    void StopAnimationFromMainScreen() { isRunning = false; }
};

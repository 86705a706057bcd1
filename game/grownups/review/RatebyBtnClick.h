// The store-rating popup "RateForGame" (and the about page's "RateForGame_IOS", whose button passes through the
// grown-ups gate): a pointing check mark and the button that opens the store's rating page.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"

class RatebyBtnClick : public engine::Component {
  public:
    static constexpr const char* kScreenName = "RateForGame";
    static constexpr float kInputPause = 2.0f;

    bool _ISRateUsFlowDone = false;
    bool _isOpenFromAboutUs = false;
    int count = 5;
    double SpawnTime = 0;
    engine::Ref<engine::GameObject> checkmarkHint;

    void OnRateButton(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void ResumeUIInput();
    engine::Ref<engine::EventSystem> pausedEvents_;
};

// The navigator of a screen with one control to focus: it focuses that control shortly after the screen opens
// (or after each enable when the screen belongs to gameplay) and when the app resumes, keeps the highlight on
// whatever the toolkit selects while an arrow is held, and presses on the extra submit key.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

class ExplicitNavigation : public engine::Component {
  public:
    static constexpr float kFocusDelay = 0.6f;

    engine::Ref<engine::Selectable> Firstselectable;
    bool isCallFromGamePlay = false;  // focus again every time the screen is enabled

    // Selects and highlights Firstselectable (keyboard mode only).
    void SelectFirstSelectable();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
};

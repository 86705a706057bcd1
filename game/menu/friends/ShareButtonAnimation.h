// The attention call of a share button: 4 s after it shows and then every 16 s its animator plays the highlight
// ("StartAnimation"), and 5 s after each highlight the button gives a small squash.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShareButtonAnimation : public engine::Component {
  public:
    static constexpr float kFirstHighlight = 4;
    static constexpr float kHighlightEvery = 16;
    static constexpr float kSquashAfter = 5;
    static constexpr const char* kAnimatorName = "ShareHighlight";  // the controller the button's animator runs

    engine::Ref<engine::GameObject> AndroidButton;             // the share button of this platform
    engine::Ref<engine::GameObject> iOSButton, WindowsButton;  // other platforms' buttons, left as placed
    engine::Ref<engine::Animator> CurrentActiveAnimator;
    int highlights = 0;  // highlights fired since shown
    int squashes = 0;    // squashes started since shown

    // Called by name.
    void ShareAnimationHightlight();
    void buttonAnimationAfterHighlight();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

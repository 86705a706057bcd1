// The Home tab's quick-facts strip: cards side by side that step forward by themselves, one every 5 s (the first
// 3 s after showing), to the last card and then jump back to the first. A swipe, a drag or an arrow key while it
// has the focus moves one card; one against the running direction moves without turning it. Dots show the card.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "game/grownups/settings/PagedStrip.h"

namespace game {
// The card order: which card shows and which way the next step goes.
struct QuickFactsSteps {
    static constexpr float kCardWidth = 727;
    static constexpr float kStepSlide = 0.7f;
    static constexpr float kReturnSlide = 0.5f;

    int count = 4;
    int circleEnableCount = 0;  // the card shown, from 0
    int direction = 1;          // 1 forward, -1 back
    bool directionChangedThroughSwipe = false;

    // A swipe towards `d`: false when there is no card that way (the step is not taken).
    bool Swipe(int d);
    // One step in the current direction; the slide's length in seconds. The automatic step back from the last
    // card jumps to the first; a swipe back from it shows the card before, and the run then goes on forward.
    float Step(bool bySwipe = false);
    // After the slide: a swipe's turn is undone, and the ends turn the direction round.
    void Finish();
    float X() const { return -circleEnableCount * kCardWidth; }
};
}  // namespace game

class QuickFactsScrollManager : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
  public:
    static constexpr float kFirstStep = 3;
    static constexpr float kNextStep = 5;
    static constexpr float kDragRefused = 0.8f;
    static constexpr float kSwipeDistance = 30;

    engine::Ref<engine::RectTransform> strip;
    std::vector<engine::Ref<engine::Image>> dots;
    std::string dotOn = "Art/Kit/PageDotActive";
    std::string dotOff = "Art/Kit/PageDot";

    const game::QuickFactsSteps& steps() const { return steps_; }
    bool IsAnimationStarted() const { return idle_; }

    // The step towards `d` now (1 forward, -1 back), when there is a card that way.
    void OnSwipe(int d);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void StartAnimation(bool bySwipe);
    void ShowDots();

    game::QuickFactsSteps steps_;
    bool idle_ = true;  // no step runs: drags are taken
    game::StripDrag drag_{kSwipeDistance, false};
    bool swiped_ = false;
};

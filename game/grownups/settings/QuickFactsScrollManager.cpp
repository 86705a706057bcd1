/*
 * Runs the strip as a chain of delayed calls: a step slides the cards, its end updates the dots
 * and direction, and that end schedules the next step. Drags and arrow keys enter the same chain
 * through OnSwipe, which replaces the waiting step. The card and direction live in steps_, while
 * idle_ keeps new gestures out during a slide.
 */
#include "game/grownups/settings/QuickFactsScrollManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenKit.h"

using game::QuickFactsSteps;
using game::StripArrow;

bool QuickFactsSteps::Swipe(int d) {
    d = d > 0 ? 1 : -1;
    // Nothing lies before the first card, nor after the last.
    if ((d < 0 && circleEnableCount == 0) || (d > 0 && circleEnableCount >= count - 1))
        return false;
    if (d != direction)
        directionChangedThroughSwipe = true;
    direction = d;
    return true;
}

float QuickFactsSteps::Step(bool bySwipe) {
    if (direction > 0) {
        circleEnableCount = std::min(circleEnableCount + 1, count - 1);
        return kStepSlide;
    }
    // With 4 cards, an automatic step from card 3 returns to card 0. A swipe back goes to card 2
    // instead; the running direction was already -1 there, so the flag is set here to make Finish
    // turn it forward.
    if (bySwipe && circleEnableCount >= count - 1)
        directionChangedThroughSwipe = true;
    else if (circleEnableCount >= count - 1) {
        direction = 1;
        circleEnableCount = 0;
        return kReturnSlide;
    }
    circleEnableCount = std::max(circleEnableCount - 1, 0);
    return kStepSlide;
}

void QuickFactsSteps::Finish() {
    // The swipe's turn is undone before the ends are checked, so the end rule has the last word on
    // direction.
    if (directionChangedThroughSwipe) {
        direction = -direction;
        directionChangedThroughSwipe = false;
    }
    if (direction > 0 && circleEnableCount >= count - 1)
        direction = -1;
    else if (direction < 0 && circleEnableCount == 0)
        direction = 1;
}

void QuickFactsScrollManager::OnEnable() {
    steps_ = {};
    steps_.count = std::max<int>(1, static_cast<int>(dots.size()));
    idle_ = true;
    drag_.End();
    if (strip)
        strip->SetAnchoredPosition({0, strip->anchoredPosition().y});
    ShowDots();
    Invoke("StartAnimation", kFirstStep, [this] { StartAnimation(false); });
}

void QuickFactsScrollManager::OnDisable() {
    // Stops the chain, which would otherwise keep scheduling itself.
    CancelInvoke();
    if (strip)
        engine::tween::KillTarget(*strip);
}

void QuickFactsScrollManager::OnSwipe(int d) {
    if (!steps_.Swipe(d))
        return;
    CancelInvoke("StartAnimation");
    StartAnimation(true);
}

void QuickFactsScrollManager::StartAnimation(bool bySwipe) {
    CancelInvoke("StartAnimation");
    const float seconds = steps_.Step(bySwipe);
    idle_ = false;
    // The 0.8 s outlasts the 0.7 s slide, so gestures resume after Finish has settled the
    // direction.
    Invoke("DragsBack", kDragRefused, [this] { idle_ = true; });
    if (strip) {
        engine::tween::KillTarget(*strip);
        engine::tween::AnchorPosX(*strip, steps_.X(), seconds).SetEase(engine::Ease::Linear);
    }
    // The wait is 0.7 s even for the 0.5 s return, so the next automatic step starts 5.7 s after
    // this one.
    Invoke("animComp", QuickFactsSteps::kStepSlide, [this] {
        ShowDots();
        steps_.Finish();
        Invoke("StartAnimation", kNextStep, [this] { StartAnimation(false); });
    });
}

void QuickFactsScrollManager::ShowDots() {
    game::screenkit::MarkPageDots(dots, steps_.circleEnableCount, dotOn, dotOff);
}

void QuickFactsScrollManager::OnBeginDrag(engine::PointerEventData& eventData) {
    // While a step runs the drag is not taken.
    if (idle_ && InputController::canInput())
        drag_.Begin(eventData.pressPosition.x);
    else
        drag_.End();
    swiped_ = false;
}

void QuickFactsScrollManager::OnDrag(engine::PointerEventData& eventData) {
    if (!drag_.active() || swiped_ || !idle_)
        return;
    int d = drag_.Direction(eventData.position.x - drag_.pointerStart());
    // No card lies before the first, nor after the last.
    if ((d < 0 && steps_.circleEnableCount <= 0) || (d > 0 && steps_.circleEnableCount > steps_.count - 2))
        d = 0;
    if (d == 0)
        return;
    // Allows one step per drag, however far it continues.
    swiped_ = true;
    InputController::Instance()->DisableInputForDelay(1.0f);
    OnSwipe(d);
}

void QuickFactsScrollManager::OnEndDrag(engine::PointerEventData&) {
    drag_.End();
}

void QuickFactsScrollManager::Update() {
    if (!idle_)
        return;
    if (const int d = StripArrow(gameObject()); d != 0)
        OnSwipe(d);
}

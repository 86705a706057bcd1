/*
 * Moves a strip of pages under a masked view, by timer, drag or arrow key. A move first changes
 * the page number in paging_, then SlideTo lights the matching dot, tweens the strip to that
 * page's x and sets locked_ until the slide is over. Drags and arrows are ignored while locked_ is
 * set. The timer is a one-shot call that books its own successor, first booked by Reset; OnDisable
 * cancels it, so Reset has to run again when the carousel comes back.
 */
#include "game/grownups/settings/HomeCarousel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/input/InputController.h"
#include "game/core/ui/ScreenKit.h"

using game::CarouselPaging;
using game::HomeCarousel;
using game::StripArrow;

bool CarouselPaging::Step(int direction) {
    // On page 3 of 3 a step forward gives 4, clamped back to 3, and the result is false. A
    // direction of 0 would count as backward, so callers test for 0 first.
    const int next = std::clamp(page + (direction > 0 ? 1 : -1), 1, pages);
    if (next == page)
        return false;
    page = next;
    return true;
}

namespace {

// The pointer's place along the strip's parent, in layout units rather than window pixels.
float Along(const engine::RectTransform& frame, engine::Vector2 screen) {
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(frame, screen, nullptr, local))
        return 0;
    return local.x;
}

}  // namespace

void HomeCarousel::Reset(bool withShop) {
    // A tween still running would overwrite the position set below.
    if (content)
        engine::tween::KillTarget(*content);
    paging_ = {};
    paging_.pages = withShop ? 3 : 2;
    if (engine::GameObject* shop = shopPage.get())
        shop->SetActive(withShop);
    if (dots.size() > 2 && dots[2])
        dots[2]->gameObject().SetActive(withShop);
    if (content)
        content->SetAnchoredPosition({paging_.X(), content->anchoredPosition().y});
    locked_ = false;
    drag_.End();
    ShowDots();
    ScheduleAdvance();
}

void HomeCarousel::ScheduleAdvance() {
    // Drops the pending step first; otherwise each call would start another chain that renews
    // itself.
    CancelInvoke("InstagramAnimationMove");
    Invoke("InstagramAnimationMove", kAdvancePeriod, [this] {
        paging_.Advance();
        SlideTo(kAdvanceSlide, kAdvanceSlide);
        ScheduleAdvance();
    });
}

void HomeCarousel::SlideTo(float seconds, float lock) {
    ShowDots();
    if (!content)
        return;
    engine::tween::KillTarget(*content);
    locked_ = true;
    engine::tween::AnchorPosX(*content, paging_.X(), seconds);
    // An unlock left from an earlier slide would otherwise free the input in the middle of this
    // one.
    CancelInvoke("Unlock");
    Invoke("Unlock", lock, [this] { locked_ = false; });
}

void HomeCarousel::ShowDots() {
    game::screenkit::MarkPageDots(dots, paging_.page - 1, dotOn, dotOff);
}

void HomeCarousel::Swipe(int direction) {
    // At either end Step changes nothing, yet the wait restarts and the strip still slides to its
    // own page.
    ScheduleAdvance();
    paging_.Step(direction);
    SlideTo(kSnapSlide, kSnapLock);
}

void HomeCarousel::OnBeginDrag(engine::PointerEventData& eventData) {
    if (locked_ || !content || !InputController::canInput())
        return;
    // Measured in the parent because the strip itself moves under the pointer.
    auto* frame = dynamic_cast<engine::RectTransform*>(content->parent());
    if (!frame)
        return;
    drag_.Begin(Along(*frame, eventData.pressPosition), content->anchoredPosition().x);
    CancelInvoke("InstagramAnimationMove");
}

void HomeCarousel::OnDrag(engine::PointerEventData& eventData) {
    if (!drag_.active() || !content)
        return;
    auto* frame = dynamic_cast<engine::RectTransform*>(content->parent());
    if (!frame)
        return;
    // The strip follows the finger, a little past either end at most.
    const float x = drag_.stripStart() + Along(*frame, eventData.position) - drag_.pointerStart();
    // With three pages this is -568, so the strip may go from -608 to 40.
    const float last = CarouselPaging::X(paging_.pages);
    content->SetAnchoredPosition({std::clamp(x, last - kSwipeDistance, kSwipeDistance), content->anchoredPosition().y});
}

void HomeCarousel::OnEndDrag(engine::PointerEventData&) {
    if (!drag_.active() || !content)
        return;
    drag_.End();
    ScheduleAdvance();
    if (const int direction = drag_.Direction(content->anchoredPosition().x - drag_.stripStart()); direction != 0)
        paging_.Step(direction);
    SlideTo(kSnapSlide, kSnapLock);
}

void HomeCarousel::Update() {
    // The arrows page the carousel only while it holds the focus; elsewhere they move the focus.
    if (locked_ || drag_.active())
        return;
    if (const int direction = StripArrow(gameObject()); direction != 0)
        Swipe(direction);
}

void HomeCarousel::OnDisable() {
    // Cancels the pending unlock too, which is why locked_ is cleared by hand below.
    CancelInvoke();
    if (content) {
        engine::tween::KillTarget(*content);
        content->SetAnchoredPosition({0, content->anchoredPosition().y});
    }
    paging_.page = 1;
    locked_ = false;
    drag_.End();
}

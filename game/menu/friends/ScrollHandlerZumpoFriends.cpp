/*
 * Turns the pages of both carousels, by timer and by the user's hand, and keeps the dots in step.
 * Awake registers the timed methods under names; OnEnable resets both carousels and starts the
 * timers, and the automatic moves re-arm themselves. A move kills the running slide, switches its
 * scroll view off and tweens the content's x; the view comes back on when the slide ends or by a
 * timer. Until isAllowScroll is set, scroll reports turn no page. OnDisable cancels timers and
 * slides.
 */
#include "game/menu/friends/ScrollHandlerZumpoFriends.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/grownups/ShopController.h"

namespace {

// These names tie Awake's registrations to the Invoke and CancelInvoke calls. A message added here
// needs its cancel in OnDisable too, or it could fire on a hidden screen.
constexpr const char* kAppsMove = "MoreAppsAnimationMove";
constexpr const char* kShopMove = "ShopAnimationMove";
constexpr const char* kAppsScroll = "changebool";
constexpr const char* kShopScroll = "changeboolshop";
constexpr const char* kAllowScroll = "ChangeFlag";

void SetDot(engine::Image* dot, bool current, const std::string& on, const std::string& off) {
    if (dot)
        dot->SetArt(current ? on : off);
}

}  // namespace

bool ScrollHandlerZumpoFriends::ShopValid() {
    return ShopController::IsValidCountryForShop;
}

void ScrollHandlerZumpoFriends::SetEnabled(engine::ScrollRect* view, bool on) {
    if (view)
        view->SetEnabled(on);
}

void ScrollHandlerZumpoFriends::Awake() {
    RegisterMessage(kAppsMove, [this] { MoreAppsAnimationMove(); });
    RegisterMessage(kShopMove, [this] { ShopAnimationMove(); });
    RegisterMessage(kAppsScroll, [this] { changebool(); });
    RegisterMessage(kShopScroll, [this] { changeboolshop(); });
    RegisterMessage(kAllowScroll, [this] { ChangeFlag(); });
}

// With the default delays the views are switched on at 0.4 s, scroll reports count from 1 s, the
// apps first move at 3 s and the shop at 5 s. The 1 s wait keeps any report caused by resetting
// the contents to x = 0 from being taken for scrolling.
void ScrollHandlerZumpoFriends::OnEnable() {
    CheckShopAvailable();
    Invoke(kAppsScroll, delayforAnimation);
    Invoke(kShopScroll, delayforAnimation);
    appsCurrentPage = 1;
    shopCurrentPage = 1;
    ShowAppsDots();
    ShowShopDots(1);
    Invoke(kAppsMove, instNextAnimationTime);
    Invoke(kShopMove, instNextShopAnimationTime);
    for (engine::GameObject* content : {AppContent.get(), ShopContent.get()})
        if (content)
            content->rectTransform()->SetAnchoredPosition({0, 0});
    Invoke(kAllowScroll, 1);
}

void ScrollHandlerZumpoFriends::OnDisable() {
    CancelInvoke(kAppsMove);
    CancelInvoke(kShopMove);
    CancelInvoke(kAppsScroll);
    CancelInvoke(kShopScroll);
    CancelInvoke(kAllowScroll);
    for (engine::GameObject* content : {AppContent.get(), ShopContent.get()})
        if (content)
            engine::tween::KillTarget(*content->rectTransform());
    appsCurrentPage = 1;
    shopCurrentPage = 1;
    isAllowScroll = false;
}

void ScrollHandlerZumpoFriends::CheckShopAvailable() {
    const bool valid = ShopValid();
    if (!valid)
        if (engine::GameObject* content = ShopContent.get())
            if (engine::Transform* page = content->transform().Find("Page2"))
                page->gameObject().SetActive(false);
    if (engine::GameObject* button = BottomButton.get())
        button->SetActive(valid);
    // One page needs no dots.
    for (engine::Image* dot : {pageshop_1.get(), pageshop_2.get()})
        if (dot)
            dot->gameObject().SetActive(valid);
    SetEnabled(scrollShop.get(), valid);
}

void ScrollHandlerZumpoFriends::changebool() {
    SetEnabled(scroll.get(), true);
}
void ScrollHandlerZumpoFriends::changeboolshop() {
    // Asks again instead of passing true, so the timer started in OnEnable does not undo
    // CheckShopAvailable where there is no shop.
    SetEnabled(scrollShop.get(), ShopValid());
}
void ScrollHandlerZumpoFriends::ChangeFlag() {
    isAllowScroll = true;
}

void ScrollHandlerZumpoFriends::ShowAppsDots() {
    SetDot(page_1.get(), appsCurrentPage == 1, pagingEnable, pagingDisable);
    SetDot(page_2.get(), appsCurrentPage == 2, pagingEnable, pagingDisable);
    SetDot(page_3.get(), appsCurrentPage == 3, pagingEnable, pagingDisable);
}

void ScrollHandlerZumpoFriends::ShowShopDots(int page) {
    SetDot(pageshop_1.get(), page == 1, ShoppagingEnable, ShoppagingDisable);
    SetDot(pageshop_2.get(), page == 2, ShoppagingEnable, ShoppagingDisable);
}

void ScrollHandlerZumpoFriends::MoreAppsAnimationMove() {
    appsCurrentPage = appsCurrentPage % 3 + 1;
    ShowAppsDots();
    if (engine::GameObject* content = AppContent.get()) {
        engine::RectTransform& rect = *content->rectTransform();
        engine::tween::KillTarget(rect);
        SetEnabled(scroll.get(), false);
        engine::Ref<ScrollHandlerZumpoFriends> self = this;
        engine::tween::AnchorPosX(rect, kAppsPageX[appsCurrentPage - 1], kSlideSeconds)
            .SetTarget(rect)
            .OnComplete([self] {
                if (ScrollHandlerZumpoFriends* friends = self.get())
                    friends->changebool();
            });
    }
    Invoke(kAppsMove, instNextAnimationTime);
}

void ScrollHandlerZumpoFriends::OnValueChanged_Scroll(engine::Vector2 position) {
    if (!isAllowScroll)
        return;
    // Position runs from 0 to 1: 0.2 gives page 1, 0.5 page 2 and 0.7 page 3. The timer is left
    // alone, so the next automatic move goes on from the page found here.
    appsCurrentPage = position.x < 0.33f ? 1 : position.x < 0.66f ? 2 : 3;
    ShowAppsDots();
}

// Pages count from 1. With setNormalised false the view is switched back on when the slide ends;
// with true it is only placed exactly at 0 or 1, and the caller has to book kShopScroll or the
// view stays off.
void ScrollHandlerZumpoFriends::SlideShop(int page, float seconds, bool setNormalised) {
    shopCurrentPage = page;
    ShowShopDots(page);
    engine::GameObject* content = ShopContent.get();
    if (!content)
        return;
    engine::RectTransform& rect = *content->rectTransform();
    engine::tween::KillTarget(rect);
    SetEnabled(scrollShop.get(), false);
    engine::Ref<ScrollHandlerZumpoFriends> self = this;
    engine::tween::AnchorPosX(rect, kShopPageX[page - 1], seconds)
        .SetTarget(rect)
        .OnComplete([self, page, setNormalised] {
            ScrollHandlerZumpoFriends* friends = self.get();
            if (!friends)
                return;
            if (setNormalised)
                if (engine::ScrollRect* view = friends->scrollShop.get())
                    view->SetHorizontalNormalizedPosition(page == 1 ? 0.0f : 1.0f);
            if (!setNormalised)
                friends->changeboolshop();
        });
}

void ScrollHandlerZumpoFriends::ShopAnimationMove() {
    if (!ShopValid())
        return;
    SlideShop(shopCurrentPage == 1 ? 2 : 1, kSlideSeconds, false);
    Invoke(kShopMove, instNextShopAnimationTime);
}

void ScrollHandlerZumpoFriends::OnShopScrollReport(engine::Vector2 position) {
    engine::ScrollRect* view = scrollShop.get();
    if (view && (view->dragging() || !(view->velocity() == engine::Vector2{})))
        OnValueChanged_Scroll_ForShop(position);
    else
        lastposition = position.x;
}

void ScrollHandlerZumpoFriends::OnValueChanged_Scroll_ForShop(engine::Vector2 position) {
    if (!ShopValid() || !isAllowScroll)
        return;
    // A swipe restarts the 5 s wait, so an automatic move does not follow right behind it.
    CancelInvoke(kShopMove);
    Invoke(kShopMove, instNextShopAnimationTime);
    // Direction comes from the last report: 0 then 0.1 is forward, 1 then 0.9 is back, and no
    // change counts as back. SlideShop changes shopCurrentPage at once, so further reports in the
    // same direction start no second slide.
    const bool back = position.x <= lastposition;
    if (back && shopCurrentPage == 2) {
        if (engine::ScrollRect* view = scrollShop.get())
            view->StopMovement();
        // The slide takes 0.4 - 0.1 = 0.3 s; kShopScroll fires at 0.4 s, after it has landed, to
        // switch the view on.
        SlideShop(1, delayforAnimation - 0.1f, true);
        Invoke(kShopScroll, delayforAnimation);
    } else if (!back && shopCurrentPage == 1) {
        if (engine::ScrollRect* view = scrollShop.get())
            view->StopMovement();
        SlideShop(2, delayforAnimation - 0.1f, true);
        Invoke(kShopScroll, delayforAnimation);
    } else if (!back) {
        ShowShopDots(2);
    }
    lastposition = position.x;
}

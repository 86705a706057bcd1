// The Home tab's carousel: two pages of the maker's social content, plus a shop page where the shop is offered,
// side by side on a strip that advances by itself every 5.5 s and wraps round. A swipe or a mouse drag moves one
// page towards it, and while the carousel has the keyboard focus the left and right arrows do the same; those
// stop at the ends. Every move starts the 5.5 s wait again; the dots under the strip follow the page.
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
// Which page shows, from 1, and where the strip stands for it.
struct CarouselPaging {
    static constexpr float kPageWidth = 284;

    int pages = 2;
    int page = 1;

    // The automatic step: the next page, or the first after the last.
    void Advance() { page = page % pages + 1; }
    // A swipe or an arrow key: one page towards `direction` (+1 forward), kept between the first and the last.
    // False when the strip is already at that end.
    bool Step(int direction);
    static float X(int page) { return -(page - 1) * kPageWidth; }
    float X() const { return X(page); }
};

class HomeCarousel : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    static constexpr float kAdvancePeriod = 5.5f;
    static constexpr float kAdvanceSlide = 0.5f;
    static constexpr float kSnapSlide = 0.3f;
    static constexpr float kSnapLock = 0.4f;
    // A drag shorter than this springs back to its page.
    static constexpr float kSwipeDistance = 40;

    engine::Ref<engine::RectTransform> content;    // the strip of pages
    engine::Ref<engine::GameObject> shopPage;      // the third page, shown only where the shop is offered
    std::vector<engine::Ref<engine::Image>> dots;  // one a page; the third hides with the shop page
    std::string dotOn = "Art/Kit/PageDotActive";
    std::string dotOff = "Art/Kit/PageDot";

    const CarouselPaging& paging() const { return paging_; }
    bool locked() const { return locked_; }

    // Back to page 1 with or without the shop page; the automatic step is due 5.5 s later.
    void Reset(bool withShop);
    // A swipe or an arrow key: +1 forward, -1 back.
    void Swipe(int direction);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void Update() override;
    void OnDisable() override;

  private:
    void ScheduleAdvance();
    void SlideTo(float seconds, float lock);
    void ShowDots();

    CarouselPaging paging_;
    bool locked_ = false;
    StripDrag drag_{kSwipeDistance, true};
};
}  // namespace game

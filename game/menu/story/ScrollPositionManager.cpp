/*
 * Turns the laid-out heights of a long scrolled page into section fractions, button places and a
 * scrollbar height. OnEnable and each resolution change schedule a pass 0.6 s ahead, and both
 * kinds of pass end in Measure. Measure feeds the helpers in order: Percentages first,
 * ButtonPositions on its result, then ScrollbarHeight. SectionPercentages is emptied as a pass
 * begins and stays empty when there are no headers or the content has no height.
 */
#include "game/menu/story/ScrollPositionManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/device/ResolutionDetector.h"

namespace {

constexpr const char* kLabel = "ScrollPositionManager";

// A missing object stays in the result as null, so index i still means the same section as in the
// source list; callers must check each pointer.
template <class T>
std::vector<T*> Present(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const engine::Ref<T>& ref : refs)
        out.push_back(ref.get());
    return out;
}

}  // namespace

std::vector<engine::RectTransform*> ScrollPositionManager::GetSectionHeaders() const {
    return Present(sectionHeaders);
}
std::vector<engine::RectTransform*> ScrollPositionManager::GetSectionButtons() const {
    return Present(sectionButtons);
}

// The first section is 0 whatever its header's y. With ys 0, -300, -310, height 1000 and gap 0.02,
// the result is 0, 0.3 and 0.32: the third would be 0.31 but is pushed on by the gap.
std::vector<float> ScrollPositionManager::Percentages(const std::vector<float>& headerYs, float height, float minGap) {
    std::vector<float> out;
    if (headerYs.empty() || height <= 0)
        return out;
    out.push_back(0);
    for (std::size_t i = 1; i < headerYs.size(); ++i) {
        const float previous = out.back();
        // NaN has to be caught before the arithmetic, because std::max and std::clamp would pass
        // it on into the list.
        if (std::isnan(headerYs[i])) {
            out.push_back(previous);
            continue;
        }
        float p = std::fabs(headerYs[i]) / height;
        p = std::max(p, previous + minGap);
        // The clamp comes after the gap and wins over it: following 0.99, sections end up at 1
        // together.
        out.push_back(std::clamp(p, 0.0f, 1.0f));
    }
    return out;
}

std::vector<float> ScrollPositionManager::ButtonPositions(const std::vector<float>& percentages, int buttonCount,
                                                          float stripHeight, float contentHeight, float sixthOffset) {
    // Buttons go no lower than one strip's share above the bottom: strip 400 and content 1600 give
    // r 0.25 and lowest 0.75. Content without height gives lowest 1; a strip as tall as the
    // content gives 0, which puts the buttons at the top.
    const float r = contentHeight > 0 ? stripHeight / contentHeight : -1;
    const float lowest = std::max(r >= 0 ? 1 - std::min(r, 1.0f) : 1.0f, 0.0f);
    const int count = std::min<int>(buttonCount, static_cast<int>(percentages.size()));
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        // The sixth button ignores its section's start and sits a fixed distance above the lowest
        // place: with lowest 0.75, strip 400 and offset 15 it lands at 0.7125.
        if (i == 5)
            out.push_back(std::max(lowest - (stripHeight > 0 ? sixthOffset / stripHeight : 0), 0.0f));
        else
            out.push_back(percentages[i] < 0 ? 0 : std::min(percentages[i], lowest));
    }
    return out;
}

float ScrollPositionManager::ScrollbarHeight(ScreenType type, float aspect) {
    switch (type) {
        case ScreenType::ExtraTall:
            return aspect >= 1.2f && aspect <= 1.35f ? 500 : 600;
        case ScreenType::Tall:
            return 470;
        case ScreenType::NormalTall:
            return 450;
        default:
            return 400;
    }
}

void ScrollPositionManager::OnEnable() {
    // Both pending passes are cancelled first, so a run of changes leads to one measurement, 0.6 s
    // after the last. A change soon after enabling also replaces the resetting pass with the one
    // that keeps the scroll position.
    resolution_ = engine::Subscription(ResolutionDetector::OnResolutionChangedEvent, [this](engine::Vector2) {
        CancelInvoke("CalculateAllPositions");
        CancelInvoke("CalculateAllPositionsWithoutReset");
        Invoke("CalculateAllPositionsWithoutReset", 0.6f, [this] { CalculateAllPositionsWithoutReset(); });
    });
    Invoke("CalculateAllPositions", 0.6f, [this] { CalculateAllPositions(); });
}

void ScrollPositionManager::OnDisable() {
    resolution_ = {};
}

void ScrollPositionManager::CalculateAllPositions() {
    Measure(true);
}

// The rebuild comes first so that Measure reads heights of the new layout, not those from before
// the size changed.
void ScrollPositionManager::CalculateAllPositionsWithoutReset() {
    if (_mainContainer)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_mainContainer);
    Measure(false);
}

// `reset` matters only in the deferred step at the end; the measuring is the same either way.
void ScrollPositionManager::Measure(bool reset) {
    SectionPercentages.clear();
    if (sectionHeaders.empty())
        return;
    if (!_mainContainer) {
        engine::Log::Error(kLabel, "no content to measure");
        return;
    }
    mainContainerHeight = _mainContainer->rect().height;
    if (mainContainerHeight <= 0)
        return;
    std::vector<float> ys;
    // A missing header still takes a slot, which keeps the percentages aligned with sectionButtons
    // by index.
    for (const auto& header : sectionHeaders)
        ys.push_back(header ? header->anchoredPosition().y : std::nanf(""));
    SectionPercentages = Percentages(ys, mainContainerHeight, minSectionGap);

    scrollAreaHeight = scrollArea_Container ? scrollArea_Container->rect().height : 0;
    const std::vector<float> positions =
        ButtonPositions(SectionPercentages, static_cast<int>(sectionButtons.size()), scrollAreaHeight,
                        mainContainerHeight, sixthButtonUpwardOffset);
    // The y is negative because positions count downwards from the strip's top: 0.7125 on a strip
    // of 400 becomes -285.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (engine::RectTransform* button = sectionButtons[i].get())
            button->SetAnchoredPosition({button->anchoredPosition().x, -positions[i] * scrollAreaHeight});

    if (scrollbarPoint)
        if (engine::RectTransform* bar = scrollbarPoint->rectTransform()) {
            const ResolutionDetector* detector = ResolutionDetector::Instance.get();
            const float h = ScrollbarHeight(detector ? detector->screenType : ScreenType::Normal,
                                            detector ? detector->AspectRatio : 1.6f);
            bar->SetSizeDelta({20, h});
        }

    // One frame later the layout has settled: refresh it, and outside English start from the top.
    engine::Ref<ScrollPositionManager> self = this;
    // The callback holds a Ref instead of the bare pointer, so it can tell when the manager is
    // gone by the time it runs.
    Invoke("RefreshLayout", 0.0f, [self, reset] {
        ScrollPositionManager* manager = self.get();
        if (!manager)
            return;
        if (manager->_mainContainer)
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*manager->_mainContainer);
        if (reset && manager->scrollRectToReset && GameUIController::CurrentLanguageCode() != "EN") {
            manager->scrollRectToReset->SetVerticalNormalizedPosition(1);
            manager->scrollRectToReset->StopMovement();
        }
    });
}

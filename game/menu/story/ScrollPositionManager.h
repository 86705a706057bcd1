// Where each section of the about page's long text starts: measures the headers against the whole content, places
// the side buttons along their strip at those fractions and sizes the section scrollbar for the screen's shape.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/device/ScreenType.h"

class ScrollPositionManager : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> _mainContainer;        // the whole scrolled content (100 %)
    engine::Ref<engine::RectTransform> scrollArea_Container;  // the strip the side buttons sit along
    std::vector<engine::Ref<engine::RectTransform>> sectionHeaders;
    std::vector<engine::Ref<engine::RectTransform>> sectionButtons;
    float minSectionGap = 0.02f;
    float sixthButtonUpwardOffset = 15;
    engine::Ref<engine::ScrollRect> scrollRectToReset;
    engine::Ref<engine::Scrollbar> scrollbarPoint;  // sized by screen type
    float scrollAreaHeight = 0;
    float mainContainerHeight = 0;
    std::vector<float> SectionPercentages;

    const std::vector<float>& SectionPercents() const { return SectionPercentages; }
    const std::vector<engine::Ref<engine::RectTransform>>& SectionHeaders() const { return sectionHeaders; }
    std::vector<engine::RectTransform*> GetSectionHeaders() const;
    std::vector<engine::RectTransform*> GetSectionButtons() const;

    void CalculateAllPositions();
    void CalculateAllPositionsWithoutReset();

    // Section starts as fractions of `height` from the headers' anchored y (a missing header, nullopt here as NaN,
    // repeats the one before); each at least `minGap` after the previous one, all within 0 to 1.
    static std::vector<float> Percentages(const std::vector<float>& headerYs, float height, float minGap);
    // The buttons' positions along the strip (0 top, 1 bottom) for those starts.
    static std::vector<float> ButtonPositions(const std::vector<float>& percentages, int buttonCount, float stripHeight,
                                              float contentHeight, float sixthOffset);
    // The scrollbar's height for a screen type and aspect ratio.
    static float ScrollbarHeight(ScreenType type, float aspect);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Measure(bool reset);
    engine::Subscription resolution_;
};

// The older collection screen "Showcase": the current child's gifts, stickers and stamps in three scrolling tabs,
// with a row of page markers, one for each 15 items of the tab shown. The collection viewer has taken its place;
// only the development menu opens it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"

class Showcase : public engine::Component {
  public:
    static constexpr int kItemsPerPage = 15;

    engine::Ref<engine::ScrollRect> ToyScroll;
    engine::Ref<engine::ScrollRect> StickerScroll;
    engine::Ref<engine::ScrollRect> StampScroll;
    engine::Ref<engine::GameObject> StickerObject;  // gifts and stickers: an item with an image
    engine::Ref<engine::GameObject> StampObject;    // stamps: an item whose child "StampPrefab" has the image
    engine::Ref<engine::GameObject> PagingObject;   // a marker with "Paging-Enable" and "Paging-Disable"
    int pageCount = 0;
    std::vector<float> valueList;  // where the pages begin on the scroll bar, and 1 after the last
    engine::Ref<engine::GameObject> Paging_Panel;
    engine::Ref<engine::GameObject> CurrentActivePanel;
    engine::Ref<engine::GameObject> Showcase_Content;
    int StickersDataCount = 0;
    int GiftsDataCount = 0;
    int StampsDataCount = 0;
    engine::Vector3 Vector3One{1, 1, 1};
    engine::Vector3 Vector3Zero{0, 0, 0};

    // Pages of `records` items, rounded up.
    static int PageCount(int records);
    // 0, 1/pages, ... 1: the scroll values where each page begins, and the end.
    static std::vector<float> PageStarts(int pages);
    // Which markers light at scroll `value`: page i's when the value lies within its bounds, ends included, so a
    // value on a border lights both pages.
    static std::vector<bool> LitMarkers(const std::vector<float>& starts, float value);
    // The tab shown first: gifts, else stickers, else stamps; none (empty) without records.
    static std::string FirstTab(int gifts, int stickers, int stamps);

    void Start() override;
    // A tab header pressed (its name is the tab's).
    void OnTabHeader(engine::GameObject* header);
    void SelectTab(const std::string& tab);
    // The scroll bar of `tab`'s list moved to `value`.
    void OnScrollValueChanged(const std::string& tab, float value);
    void OnBackButton();

    const std::string& shownTab() const { return shownTab_; }
    // The markers of the tab shown, in order.
    std::vector<engine::GameObject*> markers() const;
    static bool MarkerLit(const engine::GameObject& marker);

  private:
    void FillList(const char* section, const char* record, const char* attribute, const std::string& tab,
                  const std::string& sprites, int& count);
    void BuildMarkers(int count);
    void LightMarker(engine::GameObject& marker, bool lit);
    engine::GameObject* Header(const std::string& tab) const;
    engine::GameObject* List(const std::string& tab) const;
    int Count(const std::string& tab) const;

    std::string shownTab_;
    std::vector<engine::Ref<engine::GameObject>> markers_;
};

namespace game {
// Pointer over an item: a little larger, back on leaving.
class ShowcaseItemHover : public engine::Component,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
  public:
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ShowcaseItemHover>(); }
};
}  // namespace game

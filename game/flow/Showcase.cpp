/*
 * Fills three scrolling lists with an item for each record whose sprite exists, shows one list at
 * a time and keeps a row of page markers in step with its scroll bar. Start fills the lists before
 * it picks a tab, because the choice and the page count rest on the item counts FillList leaves
 * behind. Tab changes go through SelectTab, which swaps header and list and has BuildMarkers renew
 * valueList and markers_. Scroll notifications are then measured against valueList, and the result
 * lights markers_ by the same index.
 */
#include "game/flow/Showcase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ArtService.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/rewards/RewardScreen.h"

using game::ScreenPress;
using game::ShowcaseItemHover;

namespace {

constexpr const char* kLabel = "Showcase";
// These strings are also the header objects' names, the keys List and Count compare with, and the
// values of shownTab_, so a rename must reach all of them.
constexpr const char* kTabs[] = {"Gifts", "Stickers", "Stamps"};

void Show(engine::Transform* object, bool shown) {
    if (object)
        object->gameObject().SetActive(shown);
}

// A tab header shows its "Select" look when chosen, its "Deselect" look otherwise.
void MarkHeader(engine::GameObject& header, bool selected) {
    Show(header.transform().Find("Select"), selected);
    Show(header.transform().Find("Deselect"), !selected);
}

// The list's own drawing layer: switched off, the list neither draws nor takes touches.
void ShowLayer(engine::GameObject* list, bool shown) {
    if (!list)
        return;
    // The object stays active and just its Canvas is switched, so a hidden list can still report
    // scroll movement.
    if (auto* layer = list->GetComponent<engine::Canvas>())
        layer->SetEnabled(shown);
}

// True when the built-in sprite exists, with its own size.
bool SpriteSize(const std::string& path, engine::Vector2& size) {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (!runtime)
        return false;
    auto natural = runtime->Service<engine::ArtService>().NaturalSize(path);
    if (!natural)
        return false;
    size = *natural;
    return true;
}

}  // namespace

int Showcase::PageCount(int records) {
    // Adding 14 before the integer division rounds up: 15 records give 29 / 15 = 1 page, 16 give
    // 30 / 15 = 2.
    return records <= 0 ? 0 : (records + kItemsPerPage - 1) / kItemsPerPage;
}

// Returns one bound more than there are pages, so page i spans entries i and i + 1: four pages
// give 0, 0.25, 0.5, 0.75, 1. No pages give an empty list.
std::vector<float> Showcase::PageStarts(int pages) {
    std::vector<float> starts;
    if (pages <= 0)
        return starts;
    for (int i = 0; i <= pages; ++i)
        starts.push_back(i == pages ? 1.0f : static_cast<float>(i) / static_cast<float>(pages));
    return starts;
}

std::vector<bool> Showcase::LitMarkers(const std::vector<float>& starts, float value) {
    std::vector<bool> lit;
    // Begins at 1 because each pass looks back one bound. With bounds 0, 0.5, 1 a value of 0.7
    // gives false, true; an empty list gives no flags.
    for (std::size_t i = 1; i < starts.size(); ++i)
        lit.push_back(value >= starts[i - 1] && value <= starts[i]);
    return lit;
}

std::string Showcase::FirstTab(int gifts, int stickers, int stamps) {
    if (gifts > 0)
        return "Gifts";
    if (stickers > 0)
        return "Stickers";
    if (stamps > 0)
        return "Stamps";
    return {};
}

engine::GameObject* Showcase::Header(const std::string& tab) const {
    engine::GameObject* content = Showcase_Content.get();
    engine::Transform* found = content ? content->transform().Find("Header_Images/" + tab) : nullptr;
    return found ? &found->gameObject() : nullptr;
}

engine::GameObject* Showcase::List(const std::string& tab) const {
    engine::ScrollRect* scroll = tab == "Gifts"      ? ToyScroll.get()
                                 : tab == "Stickers" ? StickerScroll.get()
                                 : tab == "Stamps"   ? StampScroll.get()
                                                     : nullptr;
    return scroll ? &scroll->gameObject() : nullptr;
}

// Counts items placed in the list, which can be fewer than the records, since FillList skips some.
int Showcase::Count(const std::string& tab) const {
    if (tab == "Gifts")
        return GiftsDataCount;
    if (tab == "Stickers")
        return StickersDataCount;
    if (tab == "Stamps")
        return StampsDataCount;
    return 0;
}

void Showcase::Start() {
    // The sprite folders end in a slash because FillList appends the record's name directly.
    FillList("GiftsData", "Gift", "GiftName", "Gifts", "Texture/Toys/", GiftsDataCount);
    FillList("StickersData", "Sticker", "StickerName", "Stickers", "Texture/Stickers/", StickersDataCount);
    FillList("StampsData", "Stamp", "StampName", "Stamps", "Texture/StampPicture/", StampsDataCount);
    // Everything is put out first, since SelectTab puts out just the tab it replaces and the first
    // call has none to replace.
    for (const char* tab : kTabs) {
        if (engine::GameObject* header = Header(tab))
            MarkHeader(*header, false);
        ShowLayer(List(tab), false);
    }
    const std::string first = FirstTab(GiftsDataCount, StickersDataCount, StampsDataCount);
    if (first.empty())
        return;  // nothing collected: no tab
    SelectTab(first);
}

void Showcase::FillList(const char* section, const char* record, const char* attribute, const std::string& tab,
                        const std::string& sprites, int& count) {
    // This is the tab's own member, zeroed before the early return so that a list that cannot be
    // filled counts as empty and FirstTab passes it over.
    count = 0;
    engine::GameObject* list = List(tab);
    engine::Transform* content = list ? list->transform().Find("Container/Content") : nullptr;
    const bool stamps = tab == "Stamps";
    const engine::GameObject* itemTemplate = stamps ? StampObject.get() : StickerObject.get();
    if (!content || !itemTemplate) {
        engine::Log::Error(kLabel, "no list or item template for", tab);
        return;
    }
    for (const std::string& name : game::rewards::ChildRecords(section, record, attribute)) {
        const std::string art = sprites + name;
        // SpriteSize serves here as a test that the sprite exists; the size itself goes unused.
        // Names with a slash, backslash or dot are refused before the lookup, as they would alter
        // the path.
        engine::Vector2 natural;
        // An edited or older document may name what the game does not draw.
        if (name.empty() || name.find_first_of("/\\.") != std::string::npos || !SpriteSize(art, natural)) {
            engine::Log::Error(kLabel, "a record names no sprite:", tab, name);
            continue;
        }
        engine::GameObject* item = engine::Instantiate(*itemTemplate, content);
        if (!item)
            continue;
        item->SetName(name);
        engine::Transform* picture = stamps ? item->transform().Find("StampPrefab") : item->transform().Find("Image");
        if (auto* image = picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr) {
            image->SetArt(art);
            // Must follow SetArt, since the native size is that of the sprite just set. Gifts and
            // stickers keep the template's frame.
            if (stamps)
                image->SetNativeSize();
        }
        item->transform().SetLocalScale(Vector3One);
        item->transform().SetLocalPosition(Vector3Zero);
        item->SetActive(true);
        // Skipped records are not counted, so they add no empty pages: 17 records with 2 refused
        // make 15 items, one page.
        ++count;
    }
    // Whole pages side by side, so that each page's share of the scroll bar is one page of the list.
    if (auto* rect = content->gameObject().rectTransform())
        if (auto* viewport = content->parent() ? content->parent()->gameObject().rectTransform() : nullptr)
            rect->SetSizeDelta({std::max(1, PageCount(count)) * viewport->rect().width, rect->sizeDelta().y});
}

void Showcase::OnTabHeader(engine::GameObject* header) {
    // A press on the tab already shown is dropped, as rebuilding its markers would light the
    // opening page's marker wherever the list is scrolled.
    if (!header || !ScreenPress::GateOpen() || header->name() == shownTab_)
        return;
    SelectTab(header->name());
}

void Showcase::SelectTab(const std::string& tab) {
    // Looked up before anything changes, so an unknown tab leaves the current one as it was.
    engine::GameObject* header = Header(tab);
    if (!header) {
        engine::Log::Error(kLabel, "no tab", tab);
        return;
    }
    // Read before shownTab_ is set below. The opening choice made by Start is no press, so it
    // neither clicks nor closes the gate.
    const bool first = shownTab_.empty();
    // The old tab goes out before the new one lights, so choosing the same tab again still ends
    // with it shown.
    if (engine::GameObject* old = CurrentActivePanel.get()) {
        MarkHeader(*old, false);
        ShowLayer(List(old->name()), false);
    }
    MarkHeader(*header, true);
    ShowLayer(List(tab), true);
    CurrentActivePanel = header;
    shownTab_ = tab;
    BuildMarkers(Count(tab));
    if (!first) {
        ScreenPress::CloseGate(0.2f);
        ScreenPress::Click();
    }
}

void Showcase::BuildMarkers(int count) {
    for (auto& old : markers_)
        if (engine::GameObject* marker = old.get())
            engine::Destroy(marker);
    markers_.clear();
    // Page count and bounds are set before the early return, so they hold for the new tab even
    // when no markers can be made.
    pageCount = PageCount(count);
    valueList = PageStarts(pageCount);
    engine::GameObject* row = Paging_Panel.get();
    const engine::GameObject* markerTemplate = PagingObject.get();
    if (!row || !markerTemplate) {
        engine::Log::Error(kLabel, "no marker row or marker template");
        return;
    }
    for (int i = 0; i < pageCount; ++i) {
        engine::GameObject* marker = engine::Instantiate(*markerTemplate, &row->transform());
        if (!marker)
            continue;
        marker->SetName("PagingCountBtn" + std::to_string(i));
        marker->transform().SetLocalScale(Vector3One);
        marker->SetActive(true);
        LightMarker(*marker, false);
        markers_.emplace_back(marker);
    }
    if (count > 0 && !markers_.empty()) {
        // The list opens at its reading start: its right end in right-to-left languages, whose marker is the last.
        engine::Ref<engine::GameObject> firstMarker = game::rtl::RightToLeft() ? markers_.back() : markers_.front();
        // By the time the delayed call runs, the screen may be gone or another tab may have
        // destroyed the marker, so both are captured as Ref and checked again.
        engine::Ref<Showcase> self = this;
        engine::tween::DelayedCall(0.01f, [self, firstMarker] {
            if (Showcase* showcase = self.get())
                if (engine::GameObject* marker = firstMarker.get())
                    showcase->LightMarker(*marker, true);
        });
    }
}

// The two children are set as opposites, and MarkerLit reads the state back from the first; no
// separate flag is kept.
void Showcase::LightMarker(engine::GameObject& marker, bool lit) {
    Show(marker.transform().Find("Paging-Enable"), lit);
    Show(marker.transform().Find("Paging-Disable"), !lit);
}

void Showcase::OnScrollValueChanged(const std::string& tab, float value) {
    if (tab != shownTab_)
        return;  // a hidden list moving (laid out, say) says nothing of the pages shown
    const std::vector<bool> lit = LitMarkers(valueList, value);
    // Stops at the shorter list, since markers_ can be empty while valueList is not. Rewriting
    // each marker also puts out the page just left.
    for (std::size_t i = 0; i < lit.size() && i < markers_.size(); ++i)
        if (engine::GameObject* marker = markers_[i].get())
            LightMarker(*marker, lit[i]);
}

std::vector<engine::GameObject*> Showcase::markers() const {
    std::vector<engine::GameObject*> out;
    for (const auto& marker : markers_)
        if (engine::GameObject* m = marker.get())
            out.push_back(m);
    return out;
}

bool Showcase::MarkerLit(const engine::GameObject& marker) {
    engine::Transform* on = marker.transform().Find("Paging-Enable");
    // Asks for the child's own state, so the answer holds even while the row or screen is hidden.
    return on && on->gameObject().activeSelf();
}

void Showcase::OnBackButton() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Back(true);
}

void ShowcaseItemHover::OnPointerEnter(engine::PointerEventData&) {
    // The scale is set outright, not multiplied, so repeated enters do not add up, and leaving
    // restores the scale of 1 that FillList gave the item.
    transform().SetLocalScale({1.1f, 1.1f, 1});
}

void ShowcaseItemHover::OnPointerExit(engine::PointerEventData&) {
    transform().SetLocalScale({1, 1, 1});
}

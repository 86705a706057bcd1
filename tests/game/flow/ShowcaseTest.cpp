// The older collection screen: pages of fifteen, the markers lit by the scroll bar (both on a page border), the
// first tab by what the child has, records naming no sprite left out, and the tab switch in the running menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/core/profiles/MultiUserController.h"
#include "game/flow/Showcase.h"
#include "support/MainSceneRun.h"

namespace {

// Checks the paging arithmetic through static methods, so no scene is needed.
TEST(ShowcaseRules, PagesOfFifteenAndTheMarkersEachScrollValueLights) {
    // The count is rounded up. The rows sit on both sides of a full page: 15 records fill one and
    // the 16th opens a second, while 50 fill three and leave 5 for a fourth. No records means no
    // page at all.
    const struct { int records, pages; } pages[] = {{0, 0}, {1, 1}, {15, 1}, {16, 2}, {30, 2}, {31, 3}, {50, 4}};
    for (const auto& c : pages)
        EXPECT_EQ(Showcase::PageCount(c.records), c.pages) << c.records << " records";

    // One more value than pages comes back, as the end of the last page is included: page i
    // reaches from entry i to entry i + 1. Without pages the list is empty and does not hold a
    // lone 0.
    EXPECT_EQ(Showcase::PageStarts(2), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_TRUE(Showcase::PageStarts(0).empty());
    const struct {
        int pages;
        float value;
        std::vector<bool> lit;
    } lighting[] = {
        {1, 0, {true}},
        {2, 0, {true, false}},
        {2, 0.25f, {true, false}},
        {2, 0.5f, {true, true}},  // on the border: both pages
        {2, 1, {false, true}},
        {4, 0.75f, {false, false, true, true}},
        {3, 1.2f, {false, false, false}},
    };
    // Both ends of a page count as inside it. Four pages have the borders 0, 0.25, 0.5, 0.75 and
    // 1, so 0.75 ends the third and starts the fourth, and both light. The value is not clamped:
    // 1.2 lies past the last border and lights none.
    for (const auto& c : lighting)
        EXPECT_EQ(Showcase::LitMarkers(Showcase::PageStarts(c.pages), c.value), c.lit)
            << c.pages << " pages at " << c.value;
}

// Only whether a count is zero matters, not which is largest: 2 gifts win over 5 stickers. With
// nothing at all the name is empty.
TEST(ShowcaseRules, TheFirstTabIsGiftsThenStickersThenStamps) {
    const struct {
        int gifts, stickers, stamps;
        const char* tab;
    } cases[] = {{2, 5, 1, "Gifts"}, {0, 5, 1, "Stickers"}, {0, 0, 1, "Stamps"}, {0, 0, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(Showcase::FirstTab(c.gifts, c.stickers, c.stamps), c.tab);
}

class ShowcaseRun : public testsupport::MainSceneRun {
  public:
    // Gives null when the screen cannot be spawned, so callers assert on it first. The profile's
    // records must be written before this call, as the lists are filled on opening.
    Showcase* Open() {
        engine::GameObject* screen = stack().SpawnUIScreen("Showcase", false, true);
        if (!screen)
            return nullptr;
        runtime->RunFor(0.3);
        return screen->GetComponent<Showcase>();
    }
    // A list that is not found gives -1, so it cannot pass for an empty one, which gives 0.
    static int Items(Showcase& showcase, const std::string& list) {
        engine::Transform* content = showcase.Showcase_Content->transform().Find(list + "-Scroll/Container/Content");
        return content ? static_cast<int>(content->childCount()) : -1;
    }
    // A list is hidden by switching off its Canvas while its object and items stay. That is why
    // the hidden Stamps list can still be counted below.
    static bool LayerShown(Showcase& showcase, const std::string& list) {
        engine::Transform* found = showcase.Showcase_Content->transform().Find(list + "-Scroll");
        auto* layer = found ? found->gameObject().GetComponent<engine::Canvas>() : nullptr;
        return layer && layer->enabled();
    }
    // Keeps the markers' order, so the result can be compared directly with a row of expected
    // pages.
    static std::vector<bool> Lit(Showcase& showcase) {
        std::vector<bool> lit;
        for (engine::GameObject* marker : showcase.markers())
            lit.push_back(Showcase::MarkerLit(*marker));
        return lit;
    }
};

TEST(ShowcaseScreen, ListsTheRecordsWithSpritesAndSwitchesTabs) {
    ShowcaseRun run;
    MultiUserController& profiles = *MultiUserController::Instance;
    profiles.OnWriteGiftData("99");  // no such toy: left out, so there are no gifts to show
    // Sixteen is one more than a page holds, the smallest number that gives two markers.
    for (int i = 1; i <= 16; ++i)
        profiles.OnWriteStickersData(std::to_string(i), "Slot-" + std::to_string(i));
    profiles.OnWriteStampData("7", "Place-1");
    profiles.OnWriteStampData("../7", "Place-2");  // not a stamp's number either
    Showcase* showcase = run.Open();
    ASSERT_NE(showcase, nullptr);

    EXPECT_EQ(showcase->GiftsDataCount, 0);
    EXPECT_EQ(showcase->StickersDataCount, 16);
    EXPECT_EQ(showcase->StampsDataCount, 1);
    EXPECT_EQ(ShowcaseRun::Items(*showcase, "Gifts"), 0);
    EXPECT_EQ(ShowcaseRun::Items(*showcase, "Stickers"), 16);
    EXPECT_EQ(ShowcaseRun::Items(*showcase, "Stamps"), 1);
    // The one gift record was dropped, so the tab follows the counts left after that and not the
    // number of records written.
    EXPECT_EQ(showcase->shownTab(), "Stickers");
    EXPECT_TRUE(ShowcaseRun::LayerShown(*showcase, "Stickers"));
    EXPECT_FALSE(ShowcaseRun::LayerShown(*showcase, "Stamps"));
    // Sixteen stickers: two pages, the first lit.
    ASSERT_EQ(showcase->markers().size(), 2u);
    EXPECT_EQ(showcase->markers()[1]->name(), "PagingCountBtn1");
    EXPECT_EQ(ShowcaseRun::Lit(*showcase), (std::vector<bool>{true, false}));
    showcase->OnScrollValueChanged("Stickers", 0.5f);
    EXPECT_EQ(ShowcaseRun::Lit(*showcase), (std::vector<bool>{true, true}));
    // On the shown list 1.0 would give {false, true}. The unchanged pair proves that the value was
    // ignored.
    showcase->OnScrollValueChanged("Stamps", 1.0f);  // a hidden list changes nothing
    EXPECT_EQ(ShowcaseRun::Lit(*showcase), (std::vector<bool>{true, true}));

    // The stamps' header: its list shows, the stickers' hides, one marker, and the gate closes a moment.
    engine::Transform* header = showcase->Showcase_Content->transform().Find("Header_Images/Stamps");
    ASSERT_NE(header, nullptr);
    // The gate must be open first, because a header tap does nothing while it is shut.
    ASSERT_TRUE(InputController::canInput());
    showcase->OnTabHeader(&header->gameObject());
    EXPECT_EQ(showcase->shownTab(), "Stamps");
    EXPECT_FALSE(InputController::canInput());
    EXPECT_TRUE(header->Find("Select")->gameObject().activeSelf());
    EXPECT_FALSE(header->Find("Deselect")->gameObject().activeSelf());
    EXPECT_TRUE(ShowcaseRun::LayerShown(*showcase, "Stamps"));
    EXPECT_FALSE(ShowcaseRun::LayerShown(*showcase, "Stickers"));
    engine::Transform* stickers = showcase->Showcase_Content->transform().Find("Header_Images/Stickers");
    EXPECT_TRUE(stickers->Find("Deselect")->gameObject().activeSelf());
    // While the gate is shut another header does nothing.
    showcase->OnTabHeader(&stickers->gameObject());
    EXPECT_EQ(showcase->shownTab(), "Stamps");
    // After this pause the gate is open again and the markers match the new tab: one stamp makes
    // one page.
    run.runtime->RunFor(0.3);
    EXPECT_TRUE(InputController::canInput());
    ASSERT_EQ(showcase->markers().size(), 1u);
    EXPECT_EQ(showcase->markers()[0]->name(), "PagingCountBtn0");
    EXPECT_EQ(ShowcaseRun::Lit(*showcase), (std::vector<bool>{true}));
}

// A new profile must still open the screen, with no list layer switched on.
TEST(ShowcaseScreen, WithoutRecordsNoTabIsChosen) {
    ShowcaseRun run;
    Showcase* showcase = run.Open();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->shownTab(), "");
    EXPECT_TRUE(showcase->markers().empty());
    for (const char* list : {"Gifts", "Stickers", "Stamps"})
        EXPECT_FALSE(ShowcaseRun::LayerShown(*showcase, list)) << list;
}

}  // namespace

// The screen template "Prefabs/UIScreens/StickerScreen": the collection viewer over the meadow, with its heading,
// the close cross, one button per page, the three pages of toys, stamps and stickers (every item of each, greyed
// until collected) behind a window the child swipes along, and a row of page dots per page.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/StickerScreen.h"
#include "game/flow/rewards/RewardRules.h"

namespace {

using engine::Placement;
using game::rtl::Reading;
using game::rtl::ReadingX;
using namespace game::screenkit;

constexpr float kCell = 128;
constexpr int kRows = 3;

// Builds one page as a direct child of the window, where StickerScreen::Page looks for it. The
// items are the page's direct children because GiftEntryAnimation walks exactly those. The count
// sets the width, and the width decides how often Swipe can move on.
void BuildPage(engine::GameObject& window, StickerScreen& viewer, const std::string& page, const std::string& prefix,
               const std::string& art, int count, float itemSize) {
    // Rounded up, so a part-filled column still gets its room: 10 items make (10 + 2) / 3 = 4
    // columns.
    const int columns = (count + kRows - 1) / kRows;
    // At least the window's width, which is 1010 less 30 on either side. Up to 21 items (7
    // columns, 936) give 950, and Swipe refuses to move such a page. 30 items make 10 columns and
    // 1320.
    const float width = std::max(950.0f, columns * kCell + 40);
    // Right to left, the page starts at the window's right edge and fills from there.
    const bool rightToLeft = game::rtl::RightToLeft();
    engine::GameObject& items =
        engine::AddUIObject(window, "Screen-" + page,
                            Reading({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {width, kRows * kCell}}, rightToLeft));
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    game::rtl::StartFromReadingEdge(grid, rightToLeft);
    grid.SetCellSize({kCell, kCell});
    // Fills column by column: items 1 to 3 form the first column and item 4 starts the second.
    // Items moved to the front of the sibling order therefore gather at the edge where reading
    // starts.
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(kRows);
    auto& entrance = items.AddComponent<GiftEntryAnimation>();
    for (int n = 1; n <= count; ++n) {
        // The name is a key: ShowRecords finds the item by prefix and record, and ItemNumber reads
        // the digits after the dash.
        engine::GameObject& item =
            engine::AddUIObject(items, prefix + std::to_string(n), Placement::Centre({kCell, kCell}));
        // 14 larger than the picture, which leaves a rim of 7 on each side.
        engine::GameObject& tile = engine::AddUIObject(item, "Tile", Placement::Centre({itemSize + 14, itemSize + 14}));
        Art(tile, art::kTile, art::kTileBorder, true).SetColor({1, 1, 1, 0.55f});
        // MarkCollected and IsCollected find the picture by the name "Image".
        engine::GameObject& picture = engine::AddUIObject(item, "Image", Placement::Centre({itemSize, itemSize}));
        auto& image = Art(picture, art + std::to_string(n));
        image.SetRaycastTarget(false);
        // The alpha must stay below the 0.99 that IsCollected tests for, or uncollected items
        // would answer a tap.
        image.SetColor({0.55f, 0.58f, 0.66f, 0.45f});  // the not-collected look
        Bind(item.AddComponent<engine::Button>(), entrance, &GiftEntryAnimation::OnItemTapped);
    }
    // Pages start hidden; ShowPage activates the one wanted.
    items.SetActive(false);
    (void)viewer;
}

// One row per page, hidden until ShowPage picks it by its "PageDot-" name. LightDot finds the dots
// by number, counted from 1.
void DotRow(engine::GameObject& rows, const std::string& page, int dots) {
    engine::GameObject& row = engine::AddUIObject(rows, "PageDot-" + page, Placement::Stretch());
    for (int i = 1; i <= dots; ++i) {
        // Centred on the row, 44 apart: three dots stand at -44, 0 and 44, five at -88 to 88.
        // Dividing by 2.0f keeps the half step an even count needs.
        engine::GameObject& dot = engine::AddUIObject(
            row, "Dot-" + std::to_string(i), Placement::Centre({30, 30}, {ReadingX((i - (dots + 1) / 2.0f) * 44), 0}));
        Art(dot, art::kPageDot);
    }
    row.SetActive(false);
}

engine::GameObject& BuildStickerScreen(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "StickerScreen");
    engine::GameObject& main = engine::AddUIObject(root, "mainContainer", Placement::Stretch());
    // Added before the children are built, since the buttons below bind to it.
    auto& viewer = main.AddComponent<StickerScreen>();

    engine::GameObject& heading = engine::AddUIObject(main, "Heading", Placement::Top(18, {520, 92}));
    Art(heading, art::kTile, art::kTileBorder).SetColor(kSun);
    LocalisedLabel(heading, "txtMyCollection", "txtMyCollection", "My collection", 44,
                   Placement::Stretch(16, 8, 16, 8));
    Bind(CloseButton(main, "btn_Close", Reading(Placement::TopRight({24, 20}, {92, 92}))), viewer,
         &StickerScreen::OnCloseButton);

    engine::GameObject& buttons = engine::AddUIObject(main, "BtnContainer", Placement::Top(124, {560, 112}));
    const char* pages[] = {"Toy", "Stamp", "Sticker"};
    for (int i = 0; i < 3; ++i) {
        // OnPageButton takes the page from the text after the dash, so these names must match the
        // "Screen-" and "PageDot-" ones. The buttons stand at -180, 0 and 180, mirrored for
        // right-to-left reading.
        engine::GameObject& button = engine::AddUIObject(
            buttons, std::string("btn-") + pages[i], Placement::Centre({150, 112}, {ReadingX((i - 1) * 180.0f), 0}));
        Art(button, std::string("Art/Rewards/Page") + pages[i], {}, true);
        // Not the page shown: a paler copy of the button over it.
        engine::GameObject& off = engine::AddUIObject(button, "DeselectedBtn", Placement::Stretch());
        Art(off, std::string("Art/Rewards/Page") + pages[i]).SetColor({1, 1, 1, 0.55f});
        off.GetComponent<engine::Image>()->SetRaycastTarget(false);
        Bind(button.AddComponent<engine::Button>(), viewer, &StickerScreen::OnPageButton);
    }
    // Sits near the upper outer corner of the sticker button, whose centre is at 180 and whose
    // half width is 75.
    engine::GameObject& badge = engine::AddUIObject(buttons, "badge", Placement::Centre({44, 44}, {ReadingX(250), 44}));
    Art(badge, "Art/Kit/IconBadge").SetRaycastTarget(false);
    viewer.badge = &badge;

    engine::GameObject& frame = engine::AddUIObject(main, "Pages", Placement::Centre({1010, 430}, {0, -110}));
    Art(frame, art::kPanel, art::kPanelBorder).SetColor(kPaper);
    engine::GameObject& window = engine::AddUIObject(frame, "ScreenContainer", Placement::Stretch(30, 24, 30, 24));
    // Clips the page to the window, since a page can be far wider than the 950 on view.
    window.AddComponent<engine::RectMask2D>();
    Fill(window, {1, 1, 1, 0.01f}, true);  // catches the swipes between items
    BuildPage(window, viewer, "Toy", "Toy-", "Texture/Toys/", game::rewards::kToyCount, 112);
    BuildPage(window, viewer, "Stamp", "Stamp-", "Texture/StampPicture/", game::rewards::kStampCount, 104);
    BuildPage(window, viewer, "Sticker", "Sticker-", "Texture/Stickers/", game::rewards::kStickerCount, 108);
    viewer.ScreenContainer = &window;

    engine::GameObject& dots = engine::AddUIObject(main, "ScreenDotContainer", Placement::Bottom(14, {300, 40}));
    DotRow(dots, "Toy", 3);
    DotRow(dots, "Stamp", 3);
    DotRow(dots, "Sticker", 5);
    viewer.ScreenDotContainer = &dots;
    return root;
}

// The constructor registers the builder during static initialisation. BuildStickerScreen has
// internal linkage, so other files reach it through this path and not by its name.
const engine::TemplateRegistrar registrar("Prefabs/UIScreens/StickerScreen", &BuildStickerScreen);

}  // namespace

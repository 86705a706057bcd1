// The screen template "Prefabs/UIScreens/Showcase": over the meadow, the heading, the close cross, three tab
// headers (gifts, stickers, stamps) above a paper board that holds the three scrolling lists, each on a drawing
// layer of its own, and the row of page markers under the board; the item and marker templates wait hidden.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/content/rtl/ReadingDirection.h"
#include "game/core/ui/ScreenKit.h"
#include "game/flow/Showcase.h"

using game::ShowcaseItemHover;

namespace {

using engine::Placement;
using game::rtl::Reading;
using namespace game::screenkit;

// A page is five columns of three items across the list's window; the list's scroll bar lies under the window.
constexpr float kWindowWidth = 950, kWindowHeight = 322;
constexpr int kRows = 3, kColumns = 5;
constexpr engine::Vector2 kItem{170, 96}, kGap{20, 17};
constexpr float kListHeight = kWindowHeight + 4 + 36;
// The tops of the rows, down the 640 units of a wide screen's height.
constexpr float kHeadersTop = 104, kBoardTop = 202, kListTop = 212, kMarkersTop = 584;

struct Tab {
    const char* name;
    const char* icon;
    const char* txtID;
    const char* authored;
    float x;
};

void Header(engine::GameObject& row, Showcase& showcase, const Tab& tab) {
    engine::GameObject& header = engine::AddUIObject(row, tab.name, Reading(Placement::Centre({250, 92}, {tab.x, 0})));
    Fill(header, {1, 1, 1, 0}, true);
    engine::GameObject& other = engine::AddUIObject(header, "Deselect", Placement::Stretch(8, 8, 8, 8));
    Art(other, art::kTile, art::kTileBorder).SetColor({1, 1, 1, 0.7f});
    engine::GameObject& chosen = engine::AddUIObject(header, "Select", Placement::Stretch());
    Art(chosen, art::kTile, art::kTileBorder).SetColor(kSun);
    engine::GameObject& icon = engine::AddUIObject(header, "Icon", Reading(Placement::Centre({74, 56}, {-70, 4})));
    Art(icon, tab.icon).SetRaycastTarget(false);
    engine::Text& title =
        LocalisedLabel(header, "Title", tab.txtID, tab.authored, 28, Reading(Placement::Centre({150, 50}, {36, 4})));
    title.SetRaycastTarget(false);
    title.SetResizeTextForBestFit(true);
    title.SetResizeTextMinSize(16);
    title.SetResizeTextMaxSize(28);
    chosen.SetActive(false);
    Bind(header.AddComponent<engine::Button>(), showcase, &Showcase::OnTabHeader);
}

engine::ScrollRect& List(engine::GameObject& content, Showcase& showcase, const std::string& name,
                         const std::string& tab) {
    engine::GameObject& list =
        engine::AddUIObject(content, name, Placement::Top(kListTop, {kWindowWidth, kListHeight}));
    list.AddComponent<engine::Canvas>();  // the list's own drawing layer, switched off while its tab is not shown
    list.AddComponent<engine::GraphicRaycaster>();
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);

    engine::GameObject& window =
        engine::AddUIObject(list, "Container", Placement::Top(0, {kWindowWidth, kWindowHeight}));
    window.AddComponent<engine::RectMask2D>();
    Fill(window, {1, 1, 1, 0.01f}, true);  // catches the drags between items
    // The pages run in the reading direction: in right-to-left languages the list starts at its right end and the
    // later pages come in from the left.
    const bool rightToLeft = game::rtl::RightToLeft();
    engine::GameObject& items = engine::AddUIObject(
        window, "Content",
        Reading({{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kWindowWidth, kWindowHeight}}, rightToLeft));
    auto& grid = items.AddComponent<engine::GridLayoutGroup>();
    game::rtl::StartFromReadingEdge(grid, rightToLeft);
    grid.SetCellSize(kItem);
    grid.SetSpacing(kGap);
    // Half a gap at each end of the window, so that every page begins one window width further on.
    grid.SetPadding({kGap.x / 2, kGap.x / 2, 0, 0});
    static_assert(kColumns * (kItem.x + kGap.x) == kWindowWidth);
    static_assert(kRows * kItem.y + (kRows - 1) * kGap.y == kWindowHeight);
    grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedRowCount);
    grid.SetConstraintCount(kRows);
    scroll.SetContent(items.rectTransform());
    scroll.SetViewport(window.rectTransform());

    engine::GameObject& bar = engine::AddUIObject(list, "Scrollbar", Placement::Bottom(0, {kWindowWidth - 80, 36}));
    Art(bar, art::kProgressTrack, art::kBarBorder, true);
    engine::GameObject& handle = engine::AddUIObject(bar, "Handle", Placement::Stretch());
    Art(handle, art::kProgressFill, art::kBarBorder);
    auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar.SetDirection(engine::Scrollbar::Direction::LeftToRight);
    scrollbar.SetHandleRect(handle.rectTransform());
    scroll.SetHorizontalScrollbar(&scrollbar);
    // The bar moves with the list without saying so: the list's own notification stands for it then.
    const engine::Ref<Showcase> self = &showcase;
    scrollbar.onValueChanged.AddListener([self, tab](float value) {
        if (Showcase* s = self.get())
            s->OnScrollValueChanged(tab, value);
    });
    scroll.onValueChanged.AddListener([self, tab](engine::Vector2 position) {
        if (Showcase* s = self.get())
            s->OnScrollValueChanged(tab, position.x);
    });
    return scroll;
}

// An item on a tile; `picture` names the child that shows the sprite.
engine::GameObject& ItemTemplate(engine::GameObject& holder, const std::string& name, const std::string& picture,
                                 engine::Vector2 pictureSize, float pictureScale) {
    engine::GameObject& item = engine::AddUIObject(holder, name, Placement::Centre(kItem));
    Art(item, art::kTile, art::kTileBorder, true);
    engine::GameObject& image = engine::AddUIObject(item, picture, Placement::Centre(pictureSize));
    auto& sprite = image.AddComponent<engine::Image>();  // the sprite comes with the record
    sprite.SetRaycastTarget(false);
    sprite.SetPreserveAspect(true);
    image.transform().SetLocalScale({pictureScale, pictureScale, 1});
    item.AddComponent<ShowcaseItemHover>();
    return item;
}

engine::GameObject& MarkerTemplate(engine::GameObject& holder) {
    engine::GameObject& marker = engine::AddUIObject(holder, "PagingObject", Placement::Centre({32, 32}));
    engine::GameObject& on = engine::AddUIObject(marker, "Paging-Enable", Placement::Stretch());
    Art(on, art::kPageDotActive);
    engine::GameObject& off = engine::AddUIObject(marker, "Paging-Disable", Placement::Stretch());
    Art(off, art::kPageDot);
    on.SetActive(false);
    return marker;
}

engine::GameObject& BuildShowcase(engine::Transform* parent) {
    engine::GameObject& root = Backdrop(parent, "Showcase");
    auto& showcase = root.AddComponent<Showcase>();

    // The 640 units of a wide screen's height, centred on taller screens.
    engine::GameObject& content =
        engine::AddUIObject(root, "Showcase_Content", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 640}});
    showcase.Showcase_Content = &content;
    engine::GameObject& heading = engine::AddUIObject(content, "Heading", Placement::Top(14, {520, 84}));
    Art(heading, art::kTile, art::kTileBorder).SetColor(kSun);
    LocalisedLabel(heading, "txtMyCollection", "txtMyCollection", "My collection", 40,
                   Placement::Stretch(16, 8, 16, 8));
    Bind(CloseButton(root, "btnBack", Reading(Placement::TopRight({24, 20}, {92, 92}))), showcase,
         &Showcase::OnBackButton);

    engine::GameObject& headers = engine::AddUIObject(content, "Header_Images", Placement::Top(kHeadersTop, {800, 92}));
    const Tab tabs[] = {{"Gifts", "Art/Rewards/PageToy", "txtShowcaseGifts", "Gifts", -270},
                        {"Stickers", "Art/Rewards/PageSticker", "txtShowcaseStickers", "Stickers", 0},
                        {"Stamps", "Art/Rewards/PageStamp", "txtShowcaseStamps", "Stamps", 270}};
    for (const Tab& tab : tabs)
        Header(headers, showcase, tab);

    engine::GameObject& board = engine::AddUIObject(content, "Board", Placement::Top(kBoardTop, {1010, 428}));
    Art(board, art::kPanel, art::kPanelBorder).SetColor(kPaper);
    board.GetComponent<engine::Image>()->SetRaycastTarget(false);
    showcase.ToyScroll = &List(content, showcase, "Gifts-Scroll", "Gifts");
    showcase.StickerScroll = &List(content, showcase, "Stickers-Scroll", "Stickers");
    showcase.StampScroll = &List(content, showcase, "Stamps-Scroll", "Stamps");

    engine::GameObject& markers = engine::AddUIObject(content, "Paging-Panel", Placement::Top(kMarkersTop, {600, 34}));
    auto& row = markers.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(16);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    showcase.Paging_Panel = &markers;

    engine::GameObject& templates = engine::AddUIObject(root, "Templates", Placement::Centre({0, 0}));
    showcase.StickerObject = &ItemTemplate(templates, "StickerObject", "Image", {84, 84}, 1);
    // A stamp shows at its drawing's own size, which the item's frame scales down to the tile.
    showcase.StampObject = &ItemTemplate(templates, "StampObject", "StampPrefab", {160, 160}, 0.45f);
    showcase.PagingObject = &MarkerTemplate(templates);
    templates.SetActive(false);
    return root;
}

const engine::TemplateRegistrar registrar("Prefabs/UIScreens/Showcase", &BuildShowcase);

}  // namespace

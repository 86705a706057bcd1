// The screen templates "Prefabs/UIScreens/ShopPopUp" (the franchise button's) and
// "Prefabs/UIScreens/ShopInMainScreenPopup" (the main menu's shop button's): a wide paper card with four tabs
// along its top (the maker's apps, videos, books and T-shirts, wooden toys) over their pages of cards. A child
// reaches both from the main menu, so both send their outgoing presses through the grown-ups gate.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/core/animation/WindowTransition.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/ShopPopUp.h"
#include "game/grownups/apps/AppPages.h"
#include "game/grownups/shop/ShopCatalogue.h"

namespace {

using engine::Placement;
using namespace game::screenkit;

constexpr engine::Vector2 kCard{1060, 520};

// Multiplying an x by this mirrors it for Arabic. With no language controller the layout stays
// left to right.
float Flip() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
}

// The calls below pass the label's own size as the largest, so best fit can make a long
// translation smaller but not larger.
engine::Text& Fit(engine::Text& text, float largest, float smallest) {
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(largest);
    text.SetResizeTextMinSize(smallest);
    return text;
}

// A tab button: children 0 and 1 its raised look, child 2 the shade under an unselected tab; then its icon and
// caption, always shown.
engine::GameObject& Tab(engine::GameObject& card, ShopPopUp& page, const std::string& name, const std::string& icon,
                        const std::string& txtID, const std::string& authored, float x) {
    // Anchored to the middle of the card's top edge by its own bottom edge, then lowered by 14: of
    // its height of 92, 78 stands above the card.
    engine::GameObject& tab =
        engine::AddUIObject(card, name, Placement{{0.5f, 1}, {0.5f, 1}, {0.5f, 0}, {x, -14}, {236, 92}});
    engine::Image& flat = Art(tab, "Art/Settings/TabUnselected", {}, true);
    auto& press = tab.AddComponent<engine::Button>();
    press.SetTargetGraphic(&flat);
    // The first three children are known by index, so a child added before or between them would
    // shift the marks that show the selection; anything new belongs after them.
    Art(engine::AddUIObject(tab, "Selected", Placement::Stretch()), "Art/Settings/TabSelected");
    Fill(engine::AddUIObject(tab, "SelectedMark", Placement::Top(10, {120, 6})), kTangerine);
    Fill(engine::AddUIObject(tab, "Unselected", Placement::Bottom(0, {216, 5})), kShadow);
    // Needed for the icon and caption inside the tab; the tab's own x arrives already mirrored.
    const float flip = Flip();
    Art(engine::AddUIObject(tab, "icon", Placement::Centre({54, 54}, {-74 * flip, 2})), icon);
    engine::Text& caption =
        LocalisedLabel(tab, "Text", txtID, authored, 23, Placement::Centre({142, 60}, {30 * flip, 0}));
    caption.SetFontStyle(engine::FontStyle::Bold);
    Fit(caption, 23, 12);
    // The four tabs share one handler and differ by their object names.
    Bind(press, page, &ShopPopUp::HeaderButtonClick);
    return tab;
}

// A card button drawn by its art; `name` is what its handler reads.
engine::Button& CardButton(engine::GameObject& parent, const std::string& name, const std::string& art,
                           const Placement& at) {
    // For videos, items and toys the name comes from ShopCatalogue and is the one its URL lookups
    // accept, so it has to reach the object unchanged.
    engine::GameObject& object = engine::AddUIObject(parent, name, at);
    engine::Image& face = Art(object, art, {}, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

engine::GameObject& Page(engine::GameObject& card, const std::string& name) {
    // Pages fill the same area and start inactive, so none shows until it is activated. The inset
    // of 124 equals the captions' offset of 84 plus their height of 40.
    engine::GameObject& page = engine::AddUIObject(card, name, Placement::Stretch(26, 20, 26, 124));
    page.SetActive(false);
    return page;
}

// Lays out the apps in rows of four. Each title is a label of its own in the grid, next to the
// button and not inside it, so the grid's children alternate between button and title.
void BuildApps(engine::GameObject& page, ShopPopUp& shop) {
    engine::GameObject& grid = engine::AddUIObject(page, "GamesPage1", Placement::Centre({960, 360}, {0, -52}));
    shop.GamesPage1 = &grid;
    const auto& apps = game::AppPages::KidsApps();
    const float flip = Flip();
    for (std::size_t i = 0; i < apps.size(); ++i) {
        // Columns stand at x -345, -115, 115 and 345, mirrored in Arabic, so i = 5 lands at (-115,
        // -20).
        const float x = (static_cast<float>(i % 4) - 1.5f) * 230 * flip;
        // There are just two rows: a ninth app, i = 8, would fall on the place of i = 4, so a
        // longer list needs another row here.
        const float y = i < 4 ? 150.0f : -20.0f;
        engine::Button& app =
            CardButton(grid, apps[i].key, "Art/Apps/" + apps[i].key, Placement::Centre({120, 120}, {x, y}));
        Bind(app, shop, &ShopPopUp::onGameIconButtonClick);
        Fit(Label(grid, "name", apps[i].title, 20, Placement::Centre({210, 32}, {x, y - 78})), 20, 12)
            .SetFontStyle(engine::FontStyle::Bold);
        // Whichever app comes first in the list is handed to ShopPopUp; an empty list leaves the
        // field as it was.
        if (i == 0)
            shop.firstAppButton = &app.gameObject();
    }
}

void BuildVideos(engine::GameObject& page, ShopPopUp& shop) {
    const float flip = Flip();
    for (int n = 1; n <= game::ShopCatalogue::kVideos; ++n) {
        // Numbers start at 1, hence n - 1. Video 8 gives column 2 and row 1, so it sits at (0,
        // 30). Fifteen videos fill three rows at y 130, 30 and -70; a fourth would reach -170 and
        // run into the visit button at -150.
        const int column = (n - 1) % 5, row = (n - 1) / 5;
        const float x = (static_cast<float>(column) - 2) * 184 * flip;
        const float y = 130 - static_cast<float>(row) * 100;
        engine::Button& video = CardButton(page, game::ShopCatalogue::VideoName(n),
                                           "Art/Shop/Video" + std::to_string(n), Placement::Centre({160, 90}, {x, y}));
        Bind(video, shop, &ShopPopUp::OnVideosButtonClick);
        if (n == 1)
            shop.firstVideoButton = &video.gameObject();
    }
    engine::Button& visit = TextButton(page, "btn_Visit", Placement::Centre({300, 56}, {0, -150}), "See all videos",
                                       "txt_shop_visit", Look::Go);
    Bind(visit, shop, &ShopPopUp::OnVisitButtonClick);
}

// Builds one shelf of either kind: a tile for the whole shop, then the numbered items. The flag
// books picks names, pictures, colour and count together, and y lets both shelves share a page.
void BuildItemsRow(engine::GameObject& page, ShopPopUp& shop, bool books, float y) {
    const float flip = Flip();
    engine::GameObject& store = engine::AddUIObject(page, books ? "btn_ShopBook" : "btn_ShopTShirt",
                                                    Placement::Centre({150, 160}, {-420 * flip, y}));
    engine::Image& face = Art(store, art::kTile, art::kTileBorder, true);
    face.SetColor(books ? kSky : kSun);
    auto& press = store.AddComponent<engine::Button>();
    press.SetTargetGraphic(&face);
    Art(engine::AddUIObject(store, "icon", Placement::Centre({76, 76}, {0, 26})),
        books ? "Art/Shop/TabBooks" : "Art/Shop/Tshirt1");
    Fit(LocalisedLabel(store, "Text", books ? "txt_shop_books" : "txt_shop_tshirts", books ? "All books" : "All shirts",
                       20, Placement::Centre({136, 52}, {0, -46})),
        20, 11)
        .SetFontStyle(engine::FontStyle::Bold);
    Bind(press, shop, &ShopPopUp::OnShopButtonClick);
    for (int n = 1; n <= (books ? game::ShopCatalogue::kBooks : game::ShopCatalogue::kTshirts); ++n) {
        // Items start to the right of the shop tile and step by 92: item 1 stands at -304 and item
        // 9 at 432, or at 304 and -432 in Arabic.
        const float x = (-304 + static_cast<float>(n - 1) * 92) * flip;
        engine::Button& item = CardButton(page, game::ShopCatalogue::ItemName(books, n),
                                          std::string(books ? "Art/Shop/Book" : "Art/Shop/Tshirt") + std::to_string(n),
                                          Placement::Centre({86, 104}, {x, y}));
        Bind(item, shop, &ShopPopUp::OnItemsButtonClick);
    }
}

// Splits the toys four and four over two rows, with the store front as the fifth card of the
// first. Of the two rows, the second is the one handed to ShopPopUp.
void BuildToys(engine::GameObject& page, ShopPopUp& shop) {
    const float flip = Flip();
    engine::GameObject& first = engine::AddUIObject(page, "WoodenToyPage1", Placement::Centre({760, 170}, {0, 84}));
    engine::GameObject& second = engine::AddUIObject(page, "WoodenToyPage2", Placement::Centre({760, 170}, {0, -96}));
    shop.WoodenToyPage2 = &second;
    for (int n = 1; n <= game::ShopCatalogue::kToys; ++n) {
        const bool top = n <= 4;
        // The top row starts half a step further out to leave room for the store front: toys 1 to
        // 4 stand at -300, -150, 0 and 150, and the store at 300. The bottom row is centred on its
        // own four, at -225, -75, 75 and 225.
        const float x = (static_cast<float>((n - 1) % 4) - (top ? 2.0f : 1.5f)) * 150 * flip;
        engine::Button& toy = CardButton(top ? first : second, game::ShopCatalogue::ToyName(n),
                                         "Art/Shop/Toy" + std::to_string(n), Placement::Centre({132, 158}, {x, 0}));
        Bind(toy, shop, &ShopPopUp::OnToysButtonClick);
    }
    // Shares the toys' handler; ToyURL knows this name and gives the address without a number.
    engine::Button& store = CardButton(first, game::ShopCatalogue::kToyStoreName, "Art/Shop/StoreFront",
                                       Placement::Centre({132, 158}, {300 * flip, 0}));
    Bind(store, shop, &ShopPopUp::OnToysButtonClick);
}

// Builds either shop screen; the two differ only in the root object's name. The component is added
// before the parts, because the helpers bind their buttons to it and store objects in it.
engine::GameObject& BuildShop(engine::Transform* parent, const std::string& name) {
    engine::GameObject* cardObject = nullptr;
    engine::GameObject& root = Popup(parent, name, kCard, cardObject);
    engine::GameObject& card = *cardObject;
    // Lowers the card by 36, as the tabs rise 78 above its top edge.
    card.rectTransform()->SetAnchoredPosition({0, -36});
    auto& shop = root.AddComponent<ShopPopUp>();
    // Both copies open over the main menu, where a child presses them.
    shop.isMainScreen = true;
    const float flip = Flip();
    engine::GameObject& top = engine::AddUIObject(card, "TopPanel", Placement::Stretch());
    shop.TopPanel = &top;
    // Tab centres are 250 apart and the tabs 236 wide, which leaves gaps of 14. In Arabic the
    // order runs from the right, with Apps at x 375.
    shop.ButtonApps = &Tab(top, shop, "Btn_Apps", "Art/Shop/TabApps", "txt_shop_tab_apps", "Apps", -375 * flip);
    shop.ButtonYoutube =
        &Tab(top, shop, "Btn_Youtube", "Art/Shop/TabVideos", "txt_shop_tab_videos", "Videos", -125 * flip);
    shop.ButtonShop = &Tab(top, shop, "Btn_Books", "Art/Shop/TabBooks", "txt_shop_tab_books", "Books", 125 * flip);
    shop.ButtonWoodenToys =
        &Tab(top, shop, "Btn_WoodenToys", "Art/Shop/TabToys", "txt_shop_tab_toys", "Wooden toys", 375 * flip);
    Bind(CloseButton(card), shop, &ShopPopUp::OnBtnCloseClick);

    engine::Text& common = LocalisedLabel(card, "Coomon_Text", "txt_shop_caption",
                                          "A grown-up opens these pages for you.", 22, Placement::Top(84, {760, 40}));
    Fit(common, 22, 12).SetColor(kMuted);
    shop.Coomon_Text = &common.gameObject();
    // Takes the same place as the caption above, so the two overlap if both are active together.
    engine::Text& wooden =
        LocalisedLabel(card, "Wooden_Text", "txt_shop_toys_caption", "Wooden toys of our friends, made to last.", 22,
                       Placement::Top(84, {760, 40}));
    Fit(wooden, 22, 12).SetColor(kMuted);
    shop.Wooden_Text = &wooden.gameObject();

    engine::GameObject& apps = Page(card, "AppsContent");
    shop.AppsContent = &apps;
    BuildApps(apps, shop);
    engine::GameObject& videos = Page(card, "YoutubeContent");
    shop.YoutubeContent = &videos;
    BuildVideos(videos, shop);
    engine::GameObject& items = Page(card, "ShopContent");
    shop.ShopContent = &items;
    // Shirts stand above books: at y 96 and -90, shop tiles 160 tall keep 26 between the shelves.
    BuildItemsRow(items, shop, false, 96);
    BuildItemsRow(items, shop, true, -90);
    engine::GameObject& toys = Page(card, "WoodenToyContent");
    // Of the four pages, this one alone gets a CanvasGroup, so its alpha can be changed as a
    // whole.
    toys.AddComponent<engine::CanvasGroup>();
    shop.WoodenToyContent = &toys;
    BuildToys(toys, shop);
    root.AddComponent<WindowTransition>().WindowContent = &card;
    return root;
}

// Each lambda fixes the screen's name, since a registered builder is given only the parent.
const engine::TemplateRegistrar franchise("Prefabs/UIScreens/ShopPopUp",
                                          [](engine::Transform* parent) -> engine::GameObject& {
                                              return BuildShop(parent, "ShopPopUp");
                                          });
const engine::TemplateRegistrar menu("Prefabs/UIScreens/ShopInMainScreenPopup",
                                     [](engine::Transform* parent) -> engine::GameObject& {
                                         return BuildShop(parent, "ShopInMainScreenPopup");
                                     });

}  // namespace

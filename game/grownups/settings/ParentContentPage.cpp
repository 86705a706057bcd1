/*
 * Builds the content as a tree of hidden pages under a strip of page buttons, then files the pages
 * in the panel's records by tab name. The same tab name ties a button, its record and the lit
 * state together, so it has to match in all three. The two app pages come from one template that
 * differs in tab component, app list and titles, while the shop page is laid out from a small
 * table. Positions are mirrored through a factor read during building, except those of the page
 * buttons, which ParentContentTabs sets when it is enabled.
 */
#include "game/grownups/settings/ParentContentPage.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/rtl/ArabicLanguageController.h"
#include "game/content/rtl/LTR_RTL_Arabic.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/apps/AppPages.h"
#include "game/grownups/apps/Setting_KidsApp.h"
#include "game/grownups/apps/SpotAds_Screen.h"
#include "game/grownups/settings/ParentContentTabs.h"
#include "game/grownups/settings/Setting_Shop.h"
#include "game/grownups/videos/VideosPage.h"

using game::BuildVideosPage;
using game::OtherAppsTab;
using game::ParentContentTabs;

namespace {

using engine::Placement;
using namespace game::screenkit;

// Gives -1 for a right-to-left layout and 1 otherwise, also when there is no language controller
// yet. Multiplying an x offset by it moves an item to the mirrored place without changing its
// size.
float Flip() {
    ArabicLanguageController* direction = ArabicLanguageController::Instance.get();
    return direction && direction->IsArabicLanguage ? -1.0f : 1.0f;
}

// Returns the same text it was given, so that a call such as SetFontStyle can be chained onto it.
// The larger size comes first in the arguments.
engine::Text& Fit(engine::Text& text, float largest, float smallest) {
    text.SetResizeTextForBestFit(true);
    text.SetResizeTextMaxSize(largest);
    text.SetResizeTextMinSize(smallest);
    return text;
}

// Appends to the first record with this name and creates one if none matches, so repeated calls
// gather on a single record. Adding headerTab and then the shop page under "Shop" gives one record
// holding both, in that order. The record keeps a reference to an object that already exists;
// nothing is created here.
void AddToRecord(Setting_Panel_New& panel, const std::string& tab, engine::GameObject& object) {
    for (auto& record : panel.lstScreenViseObject)
        if (record.ScreenName == tab) {
            record.lstCurrentPanel.push_back(&object);
            return;
        }
    panel.lstScreenViseObject.push_back({tab, {&object}});
}

engine::GameObject& PageButton(engine::GameObject& strip, Setting_Panel_New& panel, const std::string& tab,
                               const std::string& icon, const std::string& txtID, const std::string& authored) {
    // The "tab_" prefix plus the tab name is what ParentContentTabs compares to find the button to
    // light. All the buttons start at the middle of the strip, on top of each other, until its
    // OnEnable spreads them.
    engine::GameObject& object = engine::AddUIObject(strip, "tab_" + tab, Placement::Centre({216, 54}));
    engine::Image& face = Art(object, art::kTile, art::kTileBorder, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    const float flip = Flip();
    // The icon covers -99 to -61 and the label -57 to 93, so they stay apart within the button's
    // half width of 108. Both offsets are mirrored together, which keeps that gap in either
    // direction.
    Art(engine::AddUIObject(object, "icon", Placement::Centre({38, 38}, {-80 * flip, 0})), icon);
    Fit(LocalisedLabel(object, "Text", txtID, authored, 20, Placement::Centre({150, 44}, {18 * flip, 0})), 20, 11)
        .SetFontStyle(engine::FontStyle::Bold);
    Bind(button, panel, &Setting_Panel_New::TapOnTopObjectToScreenChanges);
    return object;
}

// One app button: the icon, its name and its name while selected.
engine::Button& AppButton(engine::GameObject& panel, const game::AppPages::ShownApp& app, engine::Vector2 at) {
    engine::GameObject& object = engine::AddUIObject(panel, app.key, Placement::Centre({136, 112}, at));
    // An image with zero alpha gives the button a target graphic over the full 136 by 112 area,
    // name included, without drawing a tile.
    engine::Image& face = Fill(object, {1, 1, 1, 0}, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    Art(engine::AddUIObject(object, "icon", Placement::Centre({76, 76}, {0, 16})), "Art/Apps/" + app.key);
    Fit(Label(object, "name", app.title, 18, Placement::Centre({136, 28}, {0, -40})), 18, 10);
    // The two names lie exactly on top of each other, so selecting an app means showing this one
    // in place of the plain one, with no layout change.
    engine::Text& chosen = Label(object, "name-Selected", app.title, 18, Placement::Centre({136, 28}, {0, -40}));
    Fit(chosen, 18, 10).SetFontStyle(engine::FontStyle::Bold);
    chosen.SetColor(kTangerine);
    chosen.gameObject().SetActive(false);
    return button;
}

// Tab is the page's own component and must convert to OtherAppsTab, whose click method the app
// buttons use. The list must hold at least one app, because its first entry becomes the default.
template <class Tab>
engine::GameObject& BannerPage(engine::GameObject& area, const std::string& name, bool parents,
                               const std::vector<game::AppPages::ShownApp>& apps, const std::string& titleID,
                               const std::string& title) {
    engine::GameObject& page = engine::AddUIObject(area, name, Placement::Stretch());
    page.SetActive(false);
    auto& tab = page.AddComponent<Tab>();
    auto& screen = page.AddComponent<SpotAds_Screen>();
    screen.isParentSection = parents;
    screen.defaultApp = apps.front().key;
    const float flip = Flip();
    Fit(LocalisedLabel(page, "txt_Title", titleID, title, 26, Placement::Top(10, {900, 44})), 26, 14)
        .SetFontStyle(engine::FontStyle::Bold);
    engine::Button& team = IconButton(page, "btnTeam", Placement::TopRight({-8, -2}, {56, 56}), "Art/Kit/IconStar");
    team.gameObject().AddComponent<LTR_RTL_Arabic>();  // the other top corner in right-to-left languages
    Bind(team, screen, &SpotAds_Screen::OnTeamButtonClick);

    // The banner area spans -480 to 20 and the app grid 50 to 490, leaving 30 between them; with
    // flip at -1 the two swap sides.
    engine::GameObject& banners =
        engine::AddUIObject(page, "BigBaneerPanel", Placement::Centre({500, 234}, {-230 * flip, 14}));
    screen.BigBaneerPanel = &banners;
    screen.CanvasBigBaneerPanel = &banners.AddComponent<engine::CanvasGroup>();
    Art(engine::AddUIObject(banners, "imgAds", Placement::Stretch(-8, -8, -8, -8)), art::kTile, art::kTileBorder)
        .SetColor(kCloud);
    for (const auto& app : apps) {
        // Each banner is named by its app key, the same key used for defaultApp and for the app's
        // button, so a key identifies one app across the page. They all fill the same area and
        // start hidden.
        engine::GameObject& banner = engine::AddUIObject(banners, app.key, Placement::Stretch());
        Fill(banner, {1, 1, 1, 0});
        banner.SetActive(false);
    }
    Art(engine::AddUIObject(banners, "NoInternet", Placement::Stretch()), "Art/Apps/NoInternet");
    engine::Button& play =
        TextButton(page, "btnDownload", Placement::Centre({290, 66}, {-230 * flip, -150}), "Download", "", Look::Go);
    screen.btnDownload = &play.gameObject();
    Bind(play, screen, &SpotAds_Screen::onDownloadOrPlayButtonClick);

    engine::GameObject& scroll = engine::AddUIObject(page, "Scroll", Placement::Centre({440, 340}, {270 * flip, -20}));
    screen.appButtonPanel = &scroll;
    // Rounds up to whole rows of three: 7 apps give (7 + 2) / 3 = 3 rows. The rows are centred on
    // the middle, so the first app lies at y = 114 and the seventh, alone in the last row, at x =
    // -146 and y = -114 when flip is 1. A short row therefore fills from the reading side instead
    // of being centred.
    const int rows = static_cast<int>((apps.size() + 2) / 3);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const float x = (static_cast<float>(i % 3) - 1) * 146 * flip;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / 3)) * 114;
        // The class is named explicitly because tab has the type Tab while the method belongs to
        // OtherAppsTab.
        Bind<OtherAppsTab>(AppButton(scroll, apps[i], {x, y}), tab, &OtherAppsTab::onGameIconButtonClick);
    }
    // At 92 square the frame leaves a rim of 8 round a 76 square icon. It starts hidden in the
    // middle of the grid.
    engine::GameObject& frame = engine::AddUIObject(scroll, "SelectionFrame", Placement::Centre({92, 92}));
    Art(frame, "Art/Apps/SelectionFrame");
    frame.SetActive(false);
    screen.selectedImage = &frame;
    return page;
}

engine::GameObject& ShopPage(engine::GameObject& area) {
    engine::GameObject& page = engine::AddUIObject(area, "ShopPage", Placement::Stretch());
    page.SetActive(false);
    auto& shop = page.AddComponent<Setting_Shop>();
    const float flip = Flip();
    struct Store {
        const char* name;
        const char* art[3];
        const char* txtID;
        const char* authored;
        engine::Color colour;
        float x;
    };
    // The cards are 420 wide at -240 and 240, which leaves 60 between them. A new entry needs its
    // own x, since nothing here spreads the cards by count.
    const Store stores[] = {{"btn_ShopTShirt",
                             {"Art/Shop/Tshirt2", "Art/Shop/Tshirt1", "Art/Shop/Tshirt5"},
                             "txt_settings_shop_tshirts",
                             "T-shirts with our friends",
                             kSun,
                             -240},
                            {"btn_ShopBook",
                             {"Art/Shop/Book1", "Art/Shop/Book2", "Art/Shop/Book3"},
                             "txt_settings_shop_books",
                             "Picture books",
                             kSky,
                             240}};
    for (const Store& store : stores) {
        engine::GameObject& object =
            engine::AddUIObject(page, store.name, Placement::Centre({420, 330}, {store.x * flip, -14}));
        engine::Image& face = Art(object, art::kTile, art::kTileBorder, true);
        face.SetColor({store.colour.r, store.colour.g, store.colour.b, 0.45f});
        auto& button = object.AddComponent<engine::Button>();
        button.SetTargetGraphic(&face);
        // The three pictures are 126 apart and 120 wide, and their order is not mirrored, unlike
        // the cards themselves.
        for (int i = 0; i < 3; ++i)
            Art(engine::AddUIObject(object, "item", Placement::Centre({120, 144}, {(i - 1) * 126.0f, 56})),
                store.art[i]);
        Fit(LocalisedLabel(object, "Text", store.txtID, store.authored, 26, Placement::Centre({380, 50}, {0, -62})), 26,
            14)
            .SetFontStyle(engine::FontStyle::Bold);
        // The whole card is the button; this only shows where to press.
        engine::GameObject& open = engine::AddUIObject(object, "Open", Placement::Centre({220, 60}, {0, -122}));
        Art(open, ButtonArt(Look::Primary), art::kButtonBorder);
        Fit(LocalisedLabel(open, "Text", "txt_settings_shop_open", "Open the shop", 22,
                           Placement::Stretch(12, 6, 12, 6)),
            22, 12)
            .SetFontStyle(engine::FontStyle::Bold);
        Bind(button, shop, &Setting_Shop::OnShopButtonClick);
    }
    return page;
}

}  // namespace

engine::GameObject& game::BuildParentContent(engine::GameObject& pages, Setting_Panel_New& panel,
                                             engine::GameObject& headerTab) {
    engine::GameObject& content = engine::AddUIObject(pages, "ParentContent", Placement::Stretch());
    content.SetActive(false);
    panel.ParentContent = &content;
    engine::GameObject& strip = engine::AddUIObject(content, "SubTabs", Placement::Top(8, {960, 58}));
    auto& tabs = strip.AddComponent<ParentContentTabs>();
    // The order of these additions is the order along the strip. The shop button goes into both
    // buttons and shopButton: the first gives it a place, the second lets ParentContentTabs hide
    // it by country. With all four shown, the row takes 3 * 230 + 216 = 906 of the strip's 960.
    tabs.buttons.push_back(
        &PageButton(strip, panel, "ParentApps", "Art/Apps/ParentPlanner", "txt_settings_sub_parents", "For parents"));
    tabs.buttons.push_back(
        &PageButton(strip, panel, "KidsApp", "Art/Apps/PaintParade", "txt_settings_sub_kids", "Kids' apps"));
    engine::GameObject& shopButton =
        PageButton(strip, panel, "Shop", "Art/Shop/TabBooks", "txt_settings_sub_shop", "Shop");
    tabs.buttons.push_back(&shopButton);
    tabs.shopButton = &shopButton;
    tabs.buttons.push_back(&PageButton(strip, panel, "Youtube", "Art/Shop/TabVideos", "txt_shop_tab_videos", "Videos"));

    // The strip ends 8 + 58 = 66 below the top, so an inset of 72 keeps the pages clear of it by
    // 6.
    engine::GameObject& area = engine::AddUIObject(content, "Pages", Placement::Stretch(0, 0, 0, 72));
    engine::GameObject& parents = BannerPage<Setting_Parents>(
        area, "ParentAppsPage", true, game::AppPages::ParentApps(), "txt_apps_parents_title", "Apps for parents");
    engine::GameObject& kids = BannerPage<Setting_KidsApp>(area, "KidsAppPage", false, game::AppPages::KidsApps(),
                                                           "txt_apps_kids_title", "More games for your child");
    engine::GameObject& shop = ShopPage(area);
    AddToRecord(panel, "ParentApps", parents);
    AddToRecord(panel, "KidsApp", headerTab);
    AddToRecord(panel, "KidsApp", kids);
    AddToRecord(panel, "Shop", headerTab);
    AddToRecord(panel, "Shop", shop);
    BuildVideosPage(area, panel, headerTab);
    return content;
}

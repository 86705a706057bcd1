// The Home page of "Prefabs/UIScreens/Setting_Panel". Left of the button column, above the quick-facts strip, lie
// the founder's card and the carousel; right-to-left languages get the mirror image.
#include "game/grownups/settings/HomePageTemplate.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/ui/ScreenKit.h"
#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/QuickFactsScrollManager.h"
#include "game/grownups/settings/SettingPanelKit.h"

using game::CarouselPaging;
using game::HomeCarousel;
using game::QuickFactsSteps;

namespace {

using engine::Placement;
using namespace game::screenkit;
using game::settingkit::Fit;
using game::settingkit::FitCaption;
using game::settingkit::Icon;
using game::settingkit::Mirror;

// The page is 1016 x 464: a 727-wide left part (the founder's card and the carousel over the quick-facts strip)
// and the 262-wide button column.
constexpr float kLeftWidth = QuickFactsSteps::kCardWidth, kColumnWidth = 262;
// Offsets are from the page's centre, whose half width is 508. The left part is centred at -508 +
// 363.5 = -144.5 and the column at 508 - 8 - 131 = 369, which leaves 8 free at the page's edge.
constexpr float kLeftCentre = -508 + kLeftWidth / 2, kColumnCentre = 508 - 8 - kColumnWidth / 2;
constexpr float kTopHeight = 330, kFactsHeight = 120;
// With a half height of 232, the upper block is centred at 67 and reaches down to -98; the facts
// strip is centred at -172 and starts at -112, so 14 lies between them.
constexpr float kTopCentre = 232 - kTopHeight / 2, kFactsCentre = -232 + kFactsHeight / 2;
constexpr float kCarouselWidth = CarouselPaging::kPageWidth;
// 727 - 284 - 11 = 432: the founder's card takes what the carousel and the gap of 11 leave.
constexpr float kCardWidth = kLeftWidth - kCarouselWidth - 11;
constexpr float kSpeechRow = 48, kSpeechGap = 6;
// The column starts below the close cross on the card's corner.
constexpr float kColumnTop = 44, kColumnBottom = 12, kColumnButton = 62;
constexpr int kSpeechRows = 4;

const engine::Color kFollowPage{1.0f, 0.94f, 0.86f, 1};
const engine::Color kWatchPage{0.93f, 0.90f, 1.0f, 1};
const engine::Color kShopPage{0.88f, 0.97f, 0.90f, 1};
const engine::Color kFactCard{1.0f, 0.98f, 0.90f, 1};

engine::GameObject& Tile(engine::GameObject& parent, const std::string& name, const Placement& at,
                         engine::Color colour) {
    engine::GameObject& tile = engine::AddUIObject(parent, name, at);
    Art(tile, art::kTile, art::kTileBorder).SetColor(colour);
    return tile;
}

engine::Button& PlayButton(engine::GameObject& parent, const std::string& name, const std::string& art,
                           const Mirror& m) {
    // A row is 432 - 32 = 400 wide, so a centre at -176 puts the 40-wide button 4 from the row's
    // starting edge.
    engine::GameObject& object = engine::AddUIObject(parent, name, Placement::Centre({40, 40}, {m.X(-176), 2}));
    engine::Image& face = Art(object, art, {}, true);
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    return button;
}

// A speech row "Sound_<n>": "Normal" (play and the download progress) and "PlayMode" (play or pause, the times
// and the progress bar).
void SpeechRow(engine::GameObject& list, Setting_Home& home, int n, const Mirror& m) {
    // n counts from 0 and also picks the text "txt_home_speech_<n>", so the titles run from 0 to
    // 3.
    const std::string name = "Sound_" + std::to_string(n);
    engine::GameObject& row =
        Tile(list, name, Placement::Top(n * (kSpeechRow + kSpeechGap), {kCardWidth - 32, kSpeechRow}),
             {0.93f, 0.98f, 1.0f, 1});
    // Pushed in the order the rows are built, so the index in speechRows equals n in the row's
    // name.
    home.speechRows.push_back(&row);
    engine::Ref<Setting_Home> self = &home;
    engine::Ref<engine::GameObject> rowRef = &row;
    // Passes the row along, so one handler can tell the rows apart. The play button of "Normal"
    // and both buttons of "PlayMode" use it. The Refs let a tap that arrives after the screen is
    // gone do nothing.
    auto tap = [self, rowRef] {
        if (Setting_Home* h = self.get())
            h->onSpeechNormalPlayButtonClicked(rowRef.get());
    };

    engine::GameObject& normal = engine::AddUIObject(row, "Normal", Placement::Stretch());
    PlayButton(normal, "btn_Play", "Art/Settings/SpeechPlay", m).onClick.AddListener(tap);
    Fit(LocalisedLabel(normal, "txt_Title", "txt_home_speech_" + std::to_string(n), "", 19,
                       Placement::Centre({270, 38}, {m.X(0), 3}), m.Start()),
        19, 11);
    engine::GameObject& progress =
        engine::AddUIObject(normal, "DownloadProgress", Placement::Centre({64, 36}, {m.X(160), 3}));
    Label(progress, "Text", "0%", 17, Placement::Stretch(), engine::TextAnchor::MiddleCenter, kMuted);
    // Hidden at first: a new row offers just its play button and title.
    progress.SetActive(false);

    engine::GameObject& play = engine::AddUIObject(row, "PlayMode", Placement::Stretch());
    engine::Button& resume = PlayButton(play, "btn_Play", "Art/Settings/SpeechPlay", m);
    // Stands on the same spot as the resume button, so showing one of the two means hiding the
    // other.
    engine::Button& pause = PlayButton(play, "btn_Pause", "Art/Settings/SpeechPause", m);
    // Both buttons report the row first and then call the play-or-pause handler, which takes no
    // argument and so is not told the row. The screen is looked up again after the first call,
    // since that call may have closed it.
    for (engine::Button* button : {&resume, &pause})
        button->onClick.AddListener([self, tap] {
            tap();
            if (Setting_Home* h = self.get())
                h->onSpeechPlayButtonClicked();
        });
    engine::GameObject& bar = engine::AddUIObject(play, "progressBarContainer", Placement::Stretch(50, 6, 8, 0));
    Label(bar, "CurrentTimeTxt", "00:00", 16, Placement::Centre({58, 30}, {m.X(-132), 0}),
          engine::TextAnchor::MiddleCenter, kMuted);
    Label(bar, "totalTimeTxt", "- 00:00", 16, Placement::Centre({70, 30}, {m.X(136), 0}),
          engine::TextAnchor::MiddleCenter, kMuted);
    // A thin bar: plain colour reads better than the kit's outlined track at this height.
    engine::GameObject& track = engine::AddUIObject(bar, "Slider", Placement::Centre({180, 8}, {m.X(2), 0}));
    Fill(track, {0.80f, 0.85f, 0.90f, 1});
    engine::GameObject& fillArea = engine::AddUIObject(track, "Fill Area", Placement::Stretch());
    engine::GameObject& fill = engine::AddUIObject(fillArea, "Fill", Placement::Stretch());
    Fill(fill, kGrass);
    auto& slider = track.AddComponent<engine::Slider>();
    // The bar fills from the side where reading starts, in step with the mirrored times at its
    // ends.
    slider.SetDirection(m.rtl ? engine::Slider::Direction::RightToLeft : engine::Slider::Direction::LeftToRight);
    slider.SetFillRect(fill.rectTransform());
    // The bar shows progress and takes no input, so dragging it does not seek.
    slider.SetInteractable(false);
    // Rows start in "Normal"; the two modes cover the same area, so a switch has to turn one off
    // and the other on.
    play.SetActive(false);
}

void FounderCard(engine::GameObject& page, Setting_Home& home, const Mirror& m) {
    // The centre works out at -144.5 - 363.5 + 216 = -292, so the card runs from -508 to -76. The
    // carousel starts at -65, which is the gap of 11.
    engine::GameObject& card = Tile(
        page, "FounderCard",
        Placement::Centre({kCardWidth, kTopHeight}, {m.X(kLeftCentre - kLeftWidth / 2 + kCardWidth / 2), kTopCentre}),
        kCloud);
    Icon(card, "Founder", "Art/Settings/Founder", Placement::Centre({76, 76}, {m.X(-kCardWidth / 2 + 54), 110}));
    engine::Text& heading = LocalisedLabel(card, "txt_FounderTitle", "txt_founder_title", "A note for grown-ups", 26,
                                           Placement::Centre({300, 40}, {m.X(44), 124}), m.Start());
    heading.SetFontStyle(engine::FontStyle::Bold);
    Fit(heading, 26, 14);
    engine::Text& signature =
        Fit(LocalisedLabel(card, "txt_signature", "txt_founder_signature", "Mira, who started the studio", 19,
                           Placement::Centre({300, 30}, {m.X(44), 92}), m.Start()),
            19, 11);
    signature.SetColor(kMuted);
    // Kept because the signature is shown or hidden apart from the message, although it belongs to
    // the card and not to "TextVariant".
    home.signature = &signature;

    // The message heard: four rows, one clip each.
    engine::GameObject& list = engine::AddUIObject(
        card, "SpeechList", Placement::Top(102, {kCardWidth - 32, 4 * kSpeechRow + 3 * kSpeechGap}));
    // "SpeechList" and "TextVariant" occupy nearly the same area and are both left active here;
    // the pointers in home are what lets the screen choose between them.
    home.speechList = &list;
    // The list's height above counts its four rows by hand: 4 x 48 + 3 x 6 = 210, from 102 to 312
    // in a card 330 high. A change to kSpeechRows has to be carried into that sum.
    for (int n = 0; n < kSpeechRows; ++n)
        SpeechRow(list, home, n, m);
    // One source serves the four rows, so the rows have no players of their own to keep in step.
    auto& source = list.AddComponent<engine::AudioSource>();
    // Without this the source would play any clip it holds as soon as the panel becomes active.
    source.playOnAwake = false;
    home.speechSource = &source;

    // The message read, where the speech is not offered.
    engine::GameObject& reading = engine::AddUIObject(card, "TextVariant", Placement::Top(104, {kCardWidth - 40, 196}));
    home.textVariant = &reading;
    engine::Text& message = LocalisedLabel(
        reading, "txt_message", "txt_founder_message",
        "We made this game so that every child can colour, play and learn in peace: no ads, no tricks, just colours. "
        "Thank you for colouring with us!",
        20, Placement::Stretch(), m.TopStart());
    // A translation too long even at the smallest size is cut at the box instead of running over
    // the card's edge.
    message.SetVerticalOverflow(engine::VerticalWrapMode::Truncate);
    // Several lines: right-to-left languages wrap it line by line so that the lines read top to bottom.
    if (auto* localised = message.gameObject().GetComponent<LocaleText_uGUI>())
        localised->iswrappingfixrequired = true;
    Fit(message, 20, 12);
    home.message = &message;
    // The languages with a short message read this line instead of the message and its signature.
    engine::Text& forParents = LocalisedLabel(reading, "txt_for_parents", "txt_founder_for_parents",
                                              "For parents: a calm place to colour, with no ads and nothing to buy "
                                              "for your child.",
                                              22, Placement::Stretch(), m.TopStart());
    Fit(forParents, 22, 12);
    // Stretched over the same box as the message, so the two must not show together; the full
    // message is the default.
    forParents.gameObject().SetActive(false);
    home.forParents = &forParents;
}

engine::GameObject& CarouselPage(engine::GameObject& strip, const std::string& name, int index, engine::Color colour,
                                 const std::string& txtID, const std::string& authored) {
    // Page i starts at i * 284 + 8 from the strip's left and is 268 wide, so page 1 lies from 292
    // to 560. Moving the strip by -284 brings it into the view with 8 free on each side. This
    // spacing has to equal the step in CarouselPaging::X. The index counts from 0 while
    // CarouselPaging counts from 1.
    engine::GameObject& page = engine::AddUIObject(
        strip, name,
        Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {index * kCarouselWidth + 8, 0}, {kCarouselWidth - 16, kTopHeight}});
    Art(page, art::kTile, art::kTileBorder, true).SetColor(colour);
    engine::Text& title = LocalisedLabel(page, "txt_Title", txtID, authored, 24, Placement::Top(16, {240, 40}));
    title.SetFontStyle(engine::FontStyle::Bold);
    Fit(title, 24, 13);
    return page;
}

engine::Button& PageButton(engine::GameObject& page, const std::string& name, const std::string& icon,
                           const std::string& txtID, const std::string& authored, float y, Look look, const Mirror& m) {
    engine::Button& button = TextButton(page, name, Placement::Top(y, {248, 70}), authored, txtID, look);
    Icon(button.gameObject(), "Icon", icon, Placement::Centre({42, 42}, {m.X(-96), 3}));
    // The caption moves 22 away from the icon, towards the end of the line, so that the two do not
    // overlap.
    FitCaption(button, 18, m.X(22));
    return button;
}

void Carousel(engine::GameObject& page, Setting_Home& home, const Mirror& m) {
    // Centred at -144.5 + 363.5 - 142 = 77, so it covers -65 to 219; the button column begins at
    // 238. Mirrored, these signs turn round.
    engine::GameObject& view =
        engine::AddUIObject(page, "Carousel",
                            Placement::Centre({kCarouselWidth, kTopHeight},
                                              {m.X(kLeftCentre + kLeftWidth / 2 - kCarouselWidth / 2), kTopCentre}));
    // Invisible, but it covers the gaps between the pages too, so a drag that starts there has
    // something to land on.
    Fill(view, {1, 1, 1, 0}, true);
    // Clips the strip, three pages wide, to the one page that fits the view.
    view.AddComponent<engine::RectMask2D>();
    // Lets the view take the keyboard focus, without which the arrow keys would not page the
    // carousel.
    view.AddComponent<engine::Selectable>();
    auto& carousel = view.AddComponent<HomeCarousel>();
    home.carousel = &carousel;
    // The left edge is the pivot, so x = 0 shows the first page and x = -568 the third. The strip
    // stays 852 wide without the shop page too; the page count in CarouselPaging is what keeps it
    // from sliding there.
    engine::GameObject& strip =
        engine::AddUIObject(view, "Content", Placement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {3 * kCarouselWidth, 0}});
    carousel.content = strip.rectTransform();

    engine::GameObject& follow = CarouselPage(strip, "Page_Follow", 0, kFollowPage, "txt_settings_follow", "Follow us");
    Fit(LocalisedLabel(follow, "txt_Hint", "txt_home_follow_hint", "Pictures and news from our studio", 17,
                       Placement::Top(56, {236, 44})),
        17, 11)
        .SetColor(kMuted);
    // The first string names the button object and the second picks its picture.
    const char* follows[][2] = {{"Instagram", "FollowPhotos"},
                                {"Facebook", "FollowFriends"},
                                {"Pinterest", "FollowBoards"},
                                {"Youtube", "FollowVideos"}};
    for (int i = 0; i < 4; ++i) {
        engine::Button& button = IconButton(follow, follows[i][0], Placement::Centre({80, 80}),
                                            std::string("Art/Settings/") + follows[i][1]);
        // Lays out two by two: i % 2 gives the column at -50 or 50, and the whole-number i / 2
        // gives the row at 18 or -74. For i = 3 that is 50, -74. The centre placement given to
        // IconButton is replaced here.
        button.gameObject().rectTransform()->SetAnchoredPosition({m.X((i % 2 - 0.5f) * 100), 18 - (i / 2) * 92.0f});
        Bind(button, home, &Setting_Home::onSocialPlatfomFollowButtonClicked);
    }

    engine::GameObject& watch =
        CarouselPage(strip, "Page_Watch", 1, kWatchPage, "txt_home_watch_title", "Watch with us");
    Bind(PageButton(watch, "btn_AnimatedGifs", "Art/Settings/RowAnimated", "txt_home_animated", "Animated pictures", 76,
                    Look::Secondary, m),
         home, &Setting_Home::OnAnimatedGifsButtonClicked);
    Bind(PageButton(watch, "btn_YoutubeVideo", "Art/Settings/FollowVideos", "txt_home_channel", "Our video channel",
                    166, Look::Secondary, m),
         home, &Setting_Home::onYoutubeVideoButtonClicked);

    engine::GameObject& shop = CarouselPage(strip, "Page_Shop", 2, kShopPage, "txt_home_shop_title", "Our shop");
    // Both shop buttons call the same handler, so their object names are what differs between
    // them.
    Bind(PageButton(shop, "btn_ShopTShirt", "Art/Settings/ShopShirt", "txt_home_shop_shirts", "T-shirts", 76,
                    Look::Secondary, m),
         home, &Setting_Home::OnShopButtonClick);
    Bind(PageButton(shop, "btn_ShopBook", "Art/Settings/ShopBook", "txt_home_shop_books", "Books", 166, Look::Secondary,
                    m),
         home, &Setting_Home::OnShopButtonClick);
    // HomeCarousel::Reset switches this page on or off together with the third dot, so the shop
    // has to stay last on the strip.
    carousel.shopPage = &shop;

    engine::GameObject& dots = engine::AddUIObject(view, "Dots", Placement::Bottom(14, {90, 18}));
    // The dots hang on the view and not on the strip, so they stay put while the pages slide. They
    // are pushed in page order at -26, 0 and 26, because the carousel picks them by index.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& dot = engine::AddUIObject(dots, "Dot_" + std::to_string(i + 1),
                                                      Placement::Centre({16, 16}, {(i - 1) * 26.0f, 0}));
        // Each starts unlit; the first one lights when Reset marks the current page.
        carousel.dots.push_back(&Art(dot, carousel.dotOff));
    }
}

void QuickFacts(engine::GameObject& page, const Mirror& m) {
    // This function takes no Setting_Home: the strip is run by its own component, and home gets no
    // pointer to it.
    engine::GameObject& view = engine::AddUIObject(
        page, "QuickFacts", Placement::Centre({kLeftWidth, kFactsHeight}, {m.X(kLeftCentre), kFactsCentre}));
    Fill(view, {1, 1, 1, 0}, true);
    view.AddComponent<engine::RectMask2D>();
    view.AddComponent<engine::Selectable>();
    auto& facts = view.AddComponent<QuickFactsScrollManager>();
    // Four cards of 727 make 2908. The width has to grow with the number of facts, or the last
    // card would lie beyond the strip.
    engine::GameObject& strip =
        engine::AddUIObject(view, "Strip", Placement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {4 * kLeftWidth, 0}});
    facts.strip = strip.rectTransform();
    // The three arrays run in parallel by card index. Another fact needs an entry in each, new
    // text IDs ending in that index, and a higher count in the strip's width and in both loops.
    const char* pictures[] = {"NoAds", "Offline", "Learn", "Children"};
    const char* titles[] = {"No ads, ever", "Plays without the internet", "Learning through colour",
                            "A place for every child"};
    const char* bodies[] = {"Children colour in peace: nothing pops up and nothing is sold to them.",
                            "Once on the device, every picture and game plays offline.",
                            "Colours, numbers, shapes and letters, learned by playing.",
                            "Each child keeps their own paintings, settings and rewards."};
    for (int i = 0; i < 4; ++i) {
        // Cards run left to right in both directions of reading; only their insides mirror.
        engine::GameObject& card = engine::AddUIObject(
            strip, "Fact_" + std::to_string(i),
            Placement{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {i * kLeftWidth + 8, 0}, {kLeftWidth - 16, kFactsHeight - 8}});
        // Each card is 711 wide with 8 free on either side, so one step of kLeftWidth replaces one
        // card exactly with the next.
        Art(card, art::kTile, art::kTileBorder, true).SetColor(kFactCard);
        Icon(card, "Picture", std::string("Art/Settings/QuickFact") + pictures[i],
             Placement::Centre({90, 90}, {m.X(-kLeftWidth / 2 + 72), 3}));
        // The text box spans -215 to 255: clear of the picture, which ends at -246.5, and of the
        // dots, which begin at 260.
        engine::Text& title = LocalisedLabel(card, "txt_Title", "txt_home_fact_title_" + std::to_string(i), titles[i],
                                             24, Placement::Centre({470, 36}, {m.X(20), 26}), m.Start());
        title.SetFontStyle(engine::FontStyle::Bold);
        Fit(title, 24, 13);
        Fit(LocalisedLabel(card, "txt_Body", "txt_home_fact_body_" + std::to_string(i), bodies[i], 18,
                           Placement::Centre({470, 46}, {m.X(20), -12}), m.Start()),
            18, 11)
            .SetColor(kMuted);
    }
    // Placed on the view, so the dots stay over whichever card shows, near its reading end.
    engine::GameObject& dots =
        engine::AddUIObject(view, "Dots", Placement::Centre({90, 14}, {m.X(kLeftWidth / 2 - 64), 0}));
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& dot = engine::AddUIObject(dots, "Dot_" + std::to_string(i + 1),
                                                      Placement::Centre({13, 13}, {m.X((i - 1.5f) * 22), 0}));
        facts.dots.push_back(&Art(dot, facts.dotOff));
    }
}

engine::Button& ColumnButton(engine::GameObject& column, const std::string& name, const std::string& icon,
                             const std::string& txtID, const std::string& authored, Look look, const Mirror& m) {
    // Buttons are all built at the column's top, y 0, so they overlap until something spaces them;
    // no gap is set here.
    engine::Button& button =
        TextButton(column, name, Placement::Top(0, {kColumnWidth, kColumnButton}), authored, txtID, look);
    Icon(button.gameObject(), "Icon", icon, Placement::Centre({44, 44}, {m.X(-kColumnWidth / 2 + 36), 3}));
    FitCaption(button, 21, m.X(24));
    return button;
}

void ButtonColumn(engine::GameObject& page, Setting_Home& home, const Mirror& m) {
    // 464 - 44 - 12 = 408 high and centred at (12 - 44) / 2 = -16, so it runs from 188 down to
    // -220, with 44 free above and 12 below.
    engine::GameObject& column =
        engine::AddUIObject(page, "Buttons",
                            Placement::Centre({kColumnWidth, 464 - kColumnTop - kColumnBottom},
                                              {m.X(kColumnCentre), (kColumnBottom - kColumnTop) / 2}));
    // The column and the button pointers kept below let the screen hide a button and close up the
    // rest.
    home.buttonColumn = &column;
    engine::Button& rate = ColumnButton(column, "btn_RateUs", "Art/Settings/RowRate", "txt_settings_rate",
                                        "Rate the game", Look::Primary, m);
    Bind(rate, home, &Setting_Home::onRateUsButtonClicked);
    home.rateButton = &rate.gameObject();
    engine::Button& story = ColumnButton(column, "btn_OurStory", "Art/Settings/RowVideo", "txtWatchOurStory",
                                         "Watch our story", Look::Secondary, m);
    Bind(story, home, &Setting_Home::onOurStoreVideoButtonClicked);
    home.storyButton = &story.gameObject();
    engine::Button& share = ColumnButton(column, "btn_Share", "Art/Settings/RowShare", "txt_settings_share",
                                         "Share the game", Look::Secondary, m);
    Bind(share, home, &Setting_Home::OnShareClick);
    home.shareButton = &share.gameObject();
    // No pointer is kept for this button, unlike the other four, so the screen has no handle in
    // home for hiding it.
    Bind(ColumnButton(column, "btn_Printables", "Art/Settings/RowPrintables", "txt_home_printables", "Pages to print",
                      Look::Secondary, m),
         home, &Setting_Home::onPrintAbleButtonClicked);
    engine::Button& feedback = ColumnButton(column, "btn_TranslationFeedback", "Art/Settings/RowLanguage",
                                            "txt_TranslationFeedback", "Translation feedback", Look::Secondary, m);
    Bind(feedback, home, &Setting_Home::onTranslationFeedbackButtonClicked);
    home.feedbackButton = &feedback.gameObject();
}

}  // namespace

// Expects a page of 1016 x 464, since the four parts are placed by fixed offsets from its centre.
// It fills in the pointers of home as it goes, so home is not complete until this returns.
void game::BuildHomePage(engine::GameObject& page, Setting_Home& home) {
    // One Mirror serves the four parts, so they agree on the reading direction.
    const Mirror m;
    FounderCard(page, home, m);
    Carousel(page, home, m);
    QuickFacts(page, m);
    ButtonColumn(page, home, m);
}

// The language chooser on the test locale list: the two grids' contents and order by country, the relabelling in
// the selected language, Continue's outcomes, the layout per screen shape and the keyboard neighbours.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "game/content/screens/PreferenceKeys.h"
#include "game/content/screens/SelectLanguagePopup.h"
#include "game/core/device/ResolutionDetector.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

namespace {

using engine::PlayerPrefs;
using testsupport::Device;

// Runs the chooser inside a simulated game session and reads its public fields back. Open starts
// the session, switches the interface language, waits for the string table and spawns the popup;
// the tests then click items or call its handlers and compare grids, labels, saved preferences and
// layout. Names and Item look languages up by their code, which is the name of each grid item.
// Clicks need OpenGate first, and a test that opens several sessions calls End before starting the
// next one.
class LanguageChooser : public testsupport::LanguageScreensTest {
  protected:
    // A returning player's device in `country`, the interface in `interface`, with the chooser opened.
    SelectLanguagePopup& Open(const std::string& country, const std::string& interface = "EN") {
        // Only 0.3 s run here, so that the locale can change before the longer wait below.
        Start({.country = country, .firstLaunch = false}, 0.3);
        if (interface != "EN")
            LocaleManager::Instance()->ChangeLocale(interface);
        // This wait also gives a locale change time to begin loading its table.
        RunFor(4.0);  // the menu keeps input closed for its first seconds
        // With the table still loading, the popup would be labelled in the wrong language. This is
        // EXPECT and not ASSERT because a fatal assertion can only be used in a function returning
        // void.
        EXPECT_TRUE(RunUntil([] { return !LocaleManager::Instance()->isLoading(); })) << "the table never arrived";
        engine::GameObject* screen = stack().SpawnUIScreen("SelectLanguagePopup", false, true);
        // A few frames pass before the caller gets the popup, as the tests read the filled grids
        // straight away.
        RunFor(0.05);
        return *screen->GetComponent<SelectLanguagePopup>();
    }
    // The names come in sibling order, so one comparison checks both which languages a grid holds
    // and how they are sorted.
    static std::vector<std::string> Names(const engine::Ref<engine::GameObject>& grid) {
        std::vector<std::string> names;
        for (int i = 0; i < grid->transform().childCount(); ++i)
            names.push_back(grid->transform().GetChild(i)->gameObject().name());
        return names;
    }
    // A language sits in one of the two grids, so the search order does not change the result;
    // callers need not know whether the country suggests it.
    static engine::GameObject* Item(SelectLanguagePopup& list, const std::string& code) {
        if (engine::GameObject* found = Child(list.Content_All.get(), code))
            return found;
        return Child(list.Content_Filtered.get(), code);
    }
};

using Codes = std::vector<std::string>;

TEST_F(LanguageChooser, GridsFollowTheCountrysSuggestions) {
    struct Case {
        const char* country;
        const char* interface;
        // The suggested grid from first to last; empty means that the grid and both headings are
        // hidden.
        Codes suggested;
        Codes others;
    };
    // In each row the two lists together hold the same eight languages, so a language is neither
    // lost nor shown twice. Trace of IN in German: HI and EN are suggested, DE leads the others as
    // the language in force, and the rest follow as Arabic, Chinese, French, Hebrew, Spanish.
    // English does not come second there because it has already moved to the suggested grid.
    const Case cases[] = {
        // No country: no suggestions, every language in the list's order.
        {"", "EN", {}, {"EN", "DE", "FR", "ES", "AR", "IW", "HI", "ZHsi"}},
        // None suggested: by English name, the language in force first and English second.
        {"JP", "FR", {}, {"FR", "EN", "AR", "ZHsi", "DE", "IW", "HI", "ES"}},
        {"JP", "EN", {}, {"EN", "AR", "ZHsi", "FR", "DE", "IW", "HI", "ES"}},
        // Orders 3, 1, 2 are shown 1, 2, 3; a tie keeps the list's order; countries compare ignoring case.
        {"MU", "EN", {"EN", "HI", "FR"}, {"AR", "ZHsi", "DE", "IW", "ES"}},
        {"SG", "EN", {"EN", "ZHsi"}, {"AR", "FR", "DE", "IW", "HI", "ES"}},
        {"IN", "DE", {"HI", "EN"}, {"DE", "AR", "ZHsi", "FR", "IW", "ES"}},
    };
    // The country and the locale belong to the session, so each row opens a new one and ends it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " in " + c.interface);
        SelectLanguagePopup& list = Open(c.country, c.interface);
        EXPECT_EQ(Names(list.Content_Filtered), c.suggested);
        EXPECT_EQ(Names(list.Content_All), c.others);
        // Headings only make sense with two groups: without suggestions the "all" heading goes
        // too, and one untitled list remains.
        const bool titles = !c.suggested.empty();
        EXPECT_EQ(list.Content_Filtered->activeSelf(), titles);
        EXPECT_EQ(Child(list.ScrollContent.get(), "title_filtered_parent")->activeSelf(), titles);
        EXPECT_EQ(Child(list.ScrollContent.get(), "title_All_parent")->activeSelf(), titles);
        // DE is among the others in every row, and its labels must stay the same whether the
        // interface is English, French or German.
        EXPECT_EQ(TextAt(Item(list, "DE"), "Text_Main"), "Deutsch");
        EXPECT_EQ(TextAt(Item(list, "DE"), "Text_Sub"), "(German)");
        End();
    }
}

// Two sessions are needed because India has its own heading and its own treatment of the selected
// item.
TEST_F(LanguageChooser, OrdinaryModeSelectsTheInterfaceLanguageAndSpeaksIt) {
    // German is not suggested in India, so the selected item is in the others grid, not the
    // suggested one.
    SelectLanguagePopup& list = Open("IN", "DE");
    EXPECT_FALSE(AssetBundleManager::Instance->isFirstLaunchDetection);
    // The two large language buttons belong to the first launch; a returning player sees only the
    // grids.
    EXPECT_FALSE(list.btnOtherLang->activeSelf());
    EXPECT_FALSE(list.btnEnglishLang->activeSelf());
    EXPECT_TRUE(list.Feedbackbtn->activeSelf()) << "the interface is not English";
    EXPECT_TRUE(Child(Item(list, "DE"), "Selected")->activeSelf());
    EXPECT_FALSE(Child(Item(list, "HI"), "Selected")->activeSelf());
    EXPECT_EQ(list.Title->text(), "Sprache wählen");
    // India's suggested group has a heading of its own; the French session below expects the
    // general txt_SuggestedLanguages text instead.
    EXPECT_EQ(list.title_filtered->text(), "Indische Sprachen");
    EXPECT_EQ(list.title_All->text(), Text("title_OtherLanguages", "DE"));
    EXPECT_EQ(TextAt(list.btnContinue.get(), "Text"), "Weiter auf Deutsch");
    // In India the selected item stays at the top of its grid instead of being scrolled to.
    EXPECT_EQ(Names(list.Content_All).front(), "DE");
    EXPECT_FALSE(list.IsInvoking("ScrollToSelectedItem"));
    // The second Open starts another session, so the first one ends here and later checks use
    // `elsewhere`.
    End();

    SelectLanguagePopup& elsewhere = Open("JP", "FR");
    // This must be asked soon after opening: the scroll is a delayed call, and it counts as
    // invoking only until it has run.
    EXPECT_TRUE(elsewhere.IsInvoking("ScrollToSelectedItem"));
    EXPECT_EQ(elsewhere.title_filtered->text(), Text("txt_SuggestedLanguages", "FR"));

    // Choosing relabels in the chosen language and saves nothing.
    OpenGate();
    Click(Item(elsewhere, "IW"));
    // The Hebrew title is not compared with the table, since a label holds right-to-left text in
    // display form. Being different from the French title is not enough by itself, because an
    // empty label would pass that too.
    EXPECT_EQ(elsewhere.Title->text().empty(), false);
    EXPECT_NE(elsewhere.Title->text(), Text("txtSelectLanguage", "FR"));
    // The mark has to move: the new item gains it and the old one loses it, so two items are never
    // marked together.
    EXPECT_TRUE(Child(Item(elsewhere, "IW"), "Selected")->activeSelf());
    EXPECT_FALSE(Child(Item(elsewhere, "FR"), "Selected")->activeSelf());
    // The choice is held in the popup until Continue is pressed.
    EXPECT_EQ(elsewhere.otherSelectedCode, "IW");
    EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kLocaleCodeDownloading));
}

// The chooser is reached here through the first-launch screen instead of being spawned, since the
// first-launch state is what brings out the two language buttons.
TEST_F(LanguageChooser, FirstLaunchWithAGermanDeviceOffersGermanInGerman) {
    // firstLaunch is left at its default, where the other sessions pass false. German comes from
    // the device language; the country is Austria.
    Start({.language = "German", .country = "AT"}, 4.5);
    ASSERT_EQ(Top(), "InitialLanguageSelect");
    OpenGate();
    Click(Child(TopObject(), "SafeArea/Card/btnMoreLanguages"));
    // The change of screen needs time, so the popup is looked up only after this wait.
    RunFor(0.4);
    ASSERT_EQ(Top(), "SelectLanguagePopup");
    RunFor(0.05);
    auto& list = *TopComponent<SelectLanguagePopup>();
    EXPECT_TRUE(AssetBundleManager::Instance->isFirstLaunchDetection);
    EXPECT_TRUE(list.btnOtherLang->activeSelf());
    EXPECT_TRUE(list.btnEnglishLang->activeSelf());
    EXPECT_EQ(TextAt(list.btnOtherLang.get(), "Text_Main"), "Deutsch");
    EXPECT_EQ(TextAt(list.btnOtherLang.get(), "Text_Sub"), "(German)");
    // The two checkboxes exclude each other, and the device's language starts out ticked.
    EXPECT_TRUE(Child(list.btnOtherLang.get(), "Checkbox")->activeSelf());
    EXPECT_FALSE(Child(list.btnEnglishLang.get(), "Checkbox")->activeSelf());
    EXPECT_EQ(list.Title->text(), "Sprache wählen");
    EXPECT_EQ(TextAt(list.btnContinue.get(), "Text"), "Weiter auf Deutsch");
    // In ordinary mode a German interface shows this button; during the first launch it stays
    // hidden although the screen is in German.
    EXPECT_FALSE(list.Feedbackbtn->activeSelf());

    // The English button turns the screen to English; the other-language button back to German.
    OpenGate();
    Click(list.btnEnglishLang.get());
    EXPECT_EQ(TextAt(list.btnContinue.get(), "Text"), "Continue in English");
    EXPECT_TRUE(Child(list.btnEnglishLang.get(), "Checkbox")->activeSelf());
    EXPECT_EQ(TextAt(list.btnOtherLang.get(), "Text_Main"), "Deutsch") << "it keeps the last other language";
    // The gate is opened again before every further click, so a test never relies on an earlier
    // opening lasting past a click.
    OpenGate();
    Click(list.btnOtherLang.get());
    // This flag tells which of the two buttons is chosen, and the remembered other language
    // supplies the code, so German returns without being picked again.
    EXPECT_TRUE(list.isOtherSelected);
    EXPECT_EQ(TextAt(list.btnContinue.get(), "Text"), "Weiter auf Deutsch");
}

// The interface is already English, so Continue has nothing to fetch and goes straight back to the
// menu.
TEST_F(LanguageChooser, ContinueOnTheLanguageInForceSavesNothing) {
    SelectLanguagePopup& list = Open("US");
    OpenGate();
    Click(list.btnContinue.get());
    RunFor(0.05);
    EXPECT_EQ(Top(), "MainScreen");
    // The locale code is EN, while the key that names a language to download must not exist at
    // all.
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kLocaleCodeDownloading), "EN");
    EXPECT_FALSE(PlayerPrefs::HasKey(game::prefs::kSelectedLanguageForDownload));
    // The fallback "none" tells a stored empty string from a missing key: a missing key would read
    // back as "none".
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kFirstLaunchDownloadingBundle, "none"), "");
}

TEST_F(LanguageChooser, ContinueWithALoadedPackOpensAndClosesThePopupAtOnce) {
    // Registers the German sound pack as present, with both an asset and the Downloaded status. It
    // is in place before the popup opens, so Continue finds nothing left to load.
    auto info = std::make_shared<AssetInfo>("sound_de");
    info->myAsset = std::make_shared<engine::Bundle>();
    info->Status = MyAssetBundleStatus::Downloaded;
    AssetBundleManager::dictDownloadedBundles["sound_de"] = info;
    SelectLanguagePopup& list = Open("US");
    OpenGate();
    Click(Item(list, "DE"));
    OpenGate();
    // Declared before the subscription, whose callback refers to it: locals are destroyed in
    // reverse order, so the callback is gone before the vector is.
    std::vector<std::string> opened;
    // The popup closes again by itself, so the stack at the end could not prove that it was ever
    // opened; listening has to start before the click. The flag is ignored, so the list takes the
    // name from every status update.
    engine::Subscription screens(StackManager::OnScreenStatusUpdatedEvent,
                                 [&](bool, std::string name) { opened.push_back(std::move(name)); });
    Click(list.btnContinue.get());
    // No time is run between the click and these checks: the event, the saved choice and the new
    // interface language must all be there when Click returns.
    EXPECT_NE(std::find(opened.begin(), opened.end(), "DownloadingLanguage"), opened.end());
    EXPECT_EQ(PlayerPrefs::GetString(game::prefs::kSelectedLanguageForDownload), "DE");
    EXPECT_EQ(InterfaceLanguage(), "DE");
    RunFor(0.05);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"MainScreen"}) << "the popup and the list closed";
}

// One session serves all shapes; the chooser is closed and spawned again for each, so that it lays
// itself out anew.
TEST_F(LanguageChooser, LayoutFollowsTheScreenShape) {
    struct Case {
        ScreenType shape;
        engine::Vector2 position, viewport, scrollbar, suggestedCell, otherCell;
        // Height of the title box on the Arabic item, which is taller than the 34 of the other
        // titles.
        float arabicTitleHeight;
    };
    // Position and viewport are the values for a card with enough room, and a smaller card cuts
    // them down. Only the two tallest shapes give the others grid higher cells, 91 against 66;
    // Wide, Normal and NormalTall share the same numbers.
    const Case cases[] = {
        {ScreenType::ExtraTall, {0, 13}, {1048, 670}, {18, 650}, {170, 66}, {170, 91}, 60},
        {ScreenType::Tall, {0, 40}, {1095, 580}, {18, 530}, {180, 66}, {180, 91}, 60},
        {ScreenType::ExtraWide, {0, 12}, {1360, 465}, {18, 420}, {233, 66}, {233, 66}, 64},
        {ScreenType::Wide, {0, 12}, {1095, 440}, {18, 420}, {180, 66}, {180, 66}, 60},
        {ScreenType::Normal, {0, 12}, {1095, 440}, {18, 420}, {180, 66}, {180, 66}, 60},
        {ScreenType::NormalTall, {0, 12}, {1095, 440}, {18, 420}, {180, 66}, {180, 66}, 60},
    };
    Start({.country = "US", .firstLaunch = false}, 4.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        // The shape is forced before the popup is spawned while the device keeps its real size.
        // The card may therefore be smaller than the shape suggests, which is why several checks
        // below are limits and not exact values.
        ResolutionDetector::Instance->screenType = c.shape;
        engine::GameObject* screen = stack().SpawnUIScreen("SelectLanguagePopup", false, true);
        RunFor(0.05);
        auto& list = *screen->GetComponent<SelectLanguagePopup>();
        // The scrolled content hangs directly under the viewport, and the viewport directly under
        // the card; the measurements below depend on that nesting.
        engine::RectTransform* viewport = list.ScrollContent->transform().parent()->asRect();
        // The shape's table, shrunk to the room between the heading and Continue when the card is smaller.
        const engine::Rect card = viewport->parent()->asRect()->rect();
        const engine::Vector2 size = viewport->sizeDelta();
        // The width can be checked exactly because only the card limits it: for Tall it is 1095
        // unless the card is narrower than that plus a gap on each side.
        EXPECT_EQ(size.x, std::min(c.viewport.x, card.width - 2 * SelectLanguagePopup::kListGap));
        EXPECT_LE(size.y, c.viewport.y);
        EXPECT_GT(size.y, 200) << "the list keeps a useful height";
        // Heights are measured from the card's centre, so half the list's height is added to reach
        // its top edge. With y 12 and height 440 the list runs from 232 down to -208.
        EXPECT_LE(viewport->anchoredPosition().y + size.y / 2, card.height / 2 - SelectLanguagePopup::kHeadingBand)
            << "below the heading";
        const engine::RectTransform* continueButton = list.btnContinue->rectTransform();
        // The right side is the top edge of Continue: up from the card's bottom by the button's
        // offset and then by its full height.
        EXPECT_GE(viewport->anchoredPosition().y - size.y / 2,
                  -card.height / 2 + continueButton->anchoredPosition().y + continueButton->sizeDelta().y)
            << "above Continue";
        // A shortened list is centred elsewhere to stay between the heading and Continue, so the
        // table's position holds only at full height.
        if (size.y == c.viewport.y) {
            EXPECT_EQ(viewport->anchoredPosition(), c.position) << "the table's place when it fits";
        }
        // Only an upper limit, as the scrollbar may be shortened along with the list.
        EXPECT_LE(Child(&viewport->gameObject(), "Scrollbar")->rectTransform()->sizeDelta().y, c.scrollbar.y);
        EXPECT_EQ(list.Content_Filtered->GetComponent<engine::GridLayoutGroup>()->cellSize(), c.suggestedCell);
        EXPECT_EQ(list.Content_All->GetComponent<engine::GridLayoutGroup>()->cellSize(), c.otherCell);
        EXPECT_EQ(Child(Item(list, "AR"), "Text_Main")->rectTransform()->sizeDelta().y, c.arabicTitleHeight);
        EXPECT_EQ(Child(Item(list, "DE"), "Text_Main")->rectTransform()->sizeDelta(), engine::Vector2(170, 34))
            << "other titles keep the template's box";
        OpenGate();
        // The chooser is closed before the next shape is set, so that choosers do not pile up on
        // the stack.
        list.OnClose();
        RunFor(0.05);
    }
}

// The handler is called directly with a normalised position, where y is 1 at the top of the list
// and 0 at the bottom.
TEST_F(LanguageChooser, ScrollShadowsShowWhileMoreLiesBeyondAnEdge) {
    SelectLanguagePopup& list = Open("US");
    // At the top nothing lies above, so only the bottom shadow shows; the next call checks the
    // reverse.
    list.OnScrollValueChanged({0, 1});
    EXPECT_FALSE(list.topShadow->activeSelf());
    EXPECT_TRUE(list.bottomShadow->activeSelf());
    list.OnScrollValueChanged({0, 0});
    EXPECT_TRUE(list.topShadow->activeSelf());
    EXPECT_FALSE(list.bottomShadow->activeSelf());
}

// The neighbours of a control, as names ("-" for none).
std::vector<std::string> Neighbours(engine::GameObject* control) {
    // The mode is checked as well as the links, because the four links count only in Explicit
    // mode.
    const engine::Navigation& n = control->GetComponent<engine::Selectable>()->navigation();
    auto name = [](const engine::Ref<engine::Selectable>& s) { return s ? s->gameObject().name() : std::string("-"); };
    EXPECT_EQ(n.mode, engine::Navigation::Mode::Explicit) << control->name();
    // The order must match the Links lists in the test below: up, down, left, right.
    return {name(n.selectOnUp), name(n.selectOnDown), name(n.selectOnLeft), name(n.selectOnRight)};
}

TEST_F(LanguageChooser, KeyboardNeighboursRunInRowsOfFive) {
    using Links = std::vector<std::string>;  // up, down, left, right
    struct Case {
        const char* country;
        std::vector<std::pair<std::string, Links>> expected;
        // Five buttons and eight languages make 13, however the languages are split between the
        // grids.
        size_t entries;
    };
    // Without suggestions the rows are EN DE FR ES AR and IW HI ZHsi. Down from FR, the third,
    // leads to the eighth, ZHsi; ES, the fourth, has no ninth below it and goes to Continue. Right
    // from AR runs on to IW in the next row. With suggestions, leaving the first grid downwards
    // leads to the first of the others, and going up from the others leads to the last suggested
    // one, FR.
    const Case cases[] = {
        // Three suggested (EN, HI, FR), five others (AR, ZHsi, DE, IW, ES).
        {"MU",
         {{"EN", {"btnEnglishLang", "AR", "btnEnglishLang", "HI"}},
          {"FR", {"btnEnglishLang", "AR", "HI", "AR"}},
          {"AR", {"FR", "btnContinue", "FR", "ZHsi"}},
          {"ES", {"FR", "btnContinue", "IW", "btnContinue"}},
          {"btn_close", {"btnContinue", "btnOtherLang", "btnContinue", "btnOtherLang"}},
          {"btnOtherLang", {"btn_close", "EN", "btn_close", "btnEnglishLang"}},
          {"btnEnglishLang", {"btn_close", "EN", "btnOtherLang", "EN"}},
          {"btnContinue", {"ES", "btn_close", "Feedbackbtn", "btn_close"}},
          {"Feedbackbtn", {"ES", "btn_close", "ES", "btnContinue"}}},
         13},
        // Nothing suggested: eight others in two rows under the English button.
        {"",
         {{"EN", {"btnEnglishLang", "IW", "btnEnglishLang", "DE"}},
          {"FR", {"btnEnglishLang", "ZHsi", "DE", "ES"}},
          {"ES", {"btnEnglishLang", "btnContinue", "FR", "AR"}},
          {"AR", {"btnEnglishLang", "btnContinue", "ES", "IW"}},
          {"IW", {"EN", "btnContinue", "AR", "HI"}},
          {"ZHsi", {"FR", "btnContinue", "HI", "btnContinue"}},
          {"btnContinue", {"ZHsi", "btn_close", "Feedbackbtn", "btn_close"}},
          {"Feedbackbtn", {"ZHsi", "btn_close", "ZHsi", "btnContinue"}}},
         13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        SelectLanguagePopup& list = Open(c.country);
        list.SetKeyboardNavigations();
        list.SetKeyboardNavigations();  // run again each time the chooser is enabled: nothing is listed twice
        for (const auto& [name, links] : c.expected) {
            // Buttons are not in either grid, so for their names the loop below supplies the
            // control.
            engine::GameObject* control = Item(list, name);
            for (engine::GameObject* button : {list.btn_close.get(), list.btnOtherLang.get(), list.btnEnglishLang.get(),
                                               list.btnContinue.get(), list.Feedbackbtn.get()})
                if (button->name() == name)
                    control = button;
            ASSERT_NE(control, nullptr) << name;
            EXPECT_EQ(Neighbours(control), links) << name;
        }
        auto* navigator = list.GetComponent<ExplicitKeyboardNavigation>();
        // After two calls the count is still 13; entries added without clearing would give 26.
        EXPECT_EQ(navigator->lstOfExplicitSelectables.size(), c.entries);
        // Fatal, because the next line reads element 0.
        ASSERT_EQ(navigator->lstOfDefaultSelectables.size(), 1u);
        EXPECT_EQ(navigator->lstOfDefaultSelectables[0].selectableObject->gameObject().name(), "btnContinue");
        EXPECT_TRUE(navigator->IsListLoaded);
        End();
    }
}

}  // namespace

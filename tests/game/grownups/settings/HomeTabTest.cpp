// The settings panel's Home tab: the carousel's paging (by itself, by swipes and by arrow keys), the quick-facts
// strip's order, the animated-pictures popup opening and closing, the speech rows and the keyboard's column.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/HomeCarousel.h"
#include "game/grownups/settings/QuickFactsScrollManager.h"
#include "game/grownups/settings/Setting_Home.h"
#include "support/Waits.h"
#include "tests/game/grownups/settings/SettingPanelRun.h"

using game::CarouselPaging;
using game::HomeCarousel;
using game::QuickFactsSteps;

namespace {

class HomeRun : public paneltest::PanelRun {
  public:
    using paneltest::PanelRun::PanelRun;
    engine::GameObject* Home(const std::string& path) {
        return Find("WindowContent/MainSelectionPanel/Main_Home/" + path);
    }
    HomeCarousel& Carousel() { return *Home("Carousel")->GetComponent<HomeCarousel>(); }
    float StripX() { return Carousel().content->anchoredPosition().x; }
    // Settles a tenth of a second at a time until `done` holds; gives whether it did.
    bool SettleUntil(const std::function<bool()>& done) {
        return testsupport::StepUntil(done, [this] { Settle(0.1); });
    }
};

TEST(HomeTab, CarouselPagingWrapsByItselfAndStopsAtTheEndsForSwipes) {
    struct Case {
        int pages, from, step;  // step 0 = the automatic advance
        int page;
        bool moved;
    };
    for (const Case c : {Case{2, 1, 0, 2, true}, Case{2, 2, 0, 1, true}, Case{3, 2, 0, 3, true}, Case{3, 3, 0, 1, true},
                         Case{3, 1, 1, 2, true}, Case{3, 3, 1, 3, false}, Case{3, 1, -1, 1, false},
                         Case{2, 2, -1, 1, true}, Case{2, 2, 1, 2, false}}) {
        CarouselPaging paging{c.pages, c.from};
        bool moved = true;
        if (c.step == 0)
            paging.Advance();
        else
            moved = paging.Step(c.step);
        EXPECT_EQ(paging.page, c.page) << c.pages << " pages from " << c.from << " step " << c.step;
        EXPECT_EQ(moved, c.moved) << c.pages << " pages from " << c.from << " step " << c.step;
    }
    EXPECT_EQ(CarouselPaging::X(1), 0);
    EXPECT_EQ(CarouselPaging::X(3), -2 * CarouselPaging::kPageWidth);
}

// Without the shop the carousel alternates between its two pages every 5.5 s; a swipe moves it at once, clamped
// at the last page, and starts the wait again; hiding the tab brings it back to the first page.
TEST(HomeTab, TheCarouselAdvancesEveryFiveAndAHalfSecondsAndASwipeRestartsTheWait) {
    HomeRun run;
    run.OpenPanel();
    HomeCarousel& carousel = run.Carousel();
    ASSERT_EQ(carousel.paging().pages, 2) << "the first launch offers no shop page";
    EXPECT_EQ(carousel.paging().page, 1);
    run.Settle(5.0);
    EXPECT_EQ(carousel.paging().page, 1);
    run.Settle(1.2);
    EXPECT_EQ(carousel.paging().page, 2);
    EXPECT_FLOAT_EQ(run.StripX(), -CarouselPaging::kPageWidth);
    EXPECT_FALSE(carousel.locked());

    carousel.Swipe(1);  // already on the last page: it stays
    run.Settle(0.5);
    EXPECT_EQ(carousel.paging().page, 2);
    carousel.Swipe(-1);
    run.Settle(0.5);
    EXPECT_EQ(carousel.paging().page, 1);
    EXPECT_FLOAT_EQ(run.StripX(), 0);
    run.Settle(4.5);  // 5 s after the swipe: the wait started again
    EXPECT_EQ(carousel.paging().page, 1);
    run.Settle(1.0);
    EXPECT_EQ(carousel.paging().page, 2);

    run.Click(run.Find("WindowContent/Btn_Settings"));
    run.Settle(0.6);
    EXPECT_EQ(carousel.paging().page, 1);
    EXPECT_FLOAT_EQ(run.StripX(), 0);
}

// Four cards run 0, 1, 2, 3 and slide back to 0; a swipe against the running direction moves one card without
// turning the run round, and a swipe back from the last card shows the one before, then the run goes on forward.
TEST(HomeTab, QuickFactsRunToTheLastCardAndJumpBackWhileSwipesMoveOneCard) {
    QuickFactsSteps steps;
    std::vector<int> shown;
    std::vector<float> slides;
    for (int i = 0; i < 5; ++i) {
        slides.push_back(steps.Step());
        steps.Finish();
        shown.push_back(steps.circleEnableCount);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_FLOAT_EQ(slides[3], QuickFactsSteps::kReturnSlide);
    EXPECT_FLOAT_EQ(slides[0], QuickFactsSteps::kStepSlide);

    QuickFactsSteps swiped;
    swiped.circleEnableCount = 2;
    ASSERT_TRUE(swiped.Swipe(-1));
    swiped.Step(true);
    swiped.Finish();
    EXPECT_EQ(swiped.circleEnableCount, 1);
    swiped.Step();
    swiped.Finish();
    EXPECT_EQ(swiped.circleEnableCount, 2) << "the next automatic step goes forward again";

    QuickFactsSteps last;
    last.circleEnableCount = 3;
    last.direction = -1;  // as the run leaves it on the last card
    ASSERT_TRUE(last.Swipe(-1));
    last.Step(true);
    last.Finish();
    EXPECT_EQ(last.circleEnableCount, 2);
    last.Step();
    last.Finish();
    EXPECT_EQ(last.circleEnableCount, 3);

    QuickFactsSteps first;
    EXPECT_FALSE(first.Swipe(-1)) << "nothing lies before the first card";
    first.circleEnableCount = 3;
    EXPECT_FALSE(first.Swipe(1)) << "nor after the last";
}

// The strip on the tab: the first step 3 s after showing, the next 5 s after that step's dots.
TEST(HomeTab, TheQuickFactsStripStepsAfterThreeSecondsThenEveryFive) {
    HomeRun run;
    run.OpenPanel();
    auto& facts = *run.Home("QuickFacts")->GetComponent<QuickFactsScrollManager>();
    run.Settle(2.6);
    EXPECT_EQ(facts.steps().circleEnableCount, 0);
    run.Settle(1.4);
    EXPECT_EQ(facts.steps().circleEnableCount, 1);
    EXPECT_FLOAT_EQ(facts.strip->anchoredPosition().x, -QuickFactsSteps::kCardWidth);
    run.Settle(5.4);
    EXPECT_EQ(facts.steps().circleEnableCount, 2);
    facts.OnSwipe(-1);
    run.Settle(1.0);
    EXPECT_EQ(facts.steps().circleEnableCount, 1);
}

// The watch page's button opens the popup over the panel; the back key closes it, and so does its cross; offline,
// a link opens the connection popup instead of leaving.
TEST(HomeTab, TheAnimatedPicturesPopupOpensFromTheTabAndClosesWithBackOrItsCross) {
    engine::RuntimeOptions offline;
    offline.device.network = "none";
    HomeRun run(offline);
    run.OpenPanel();
    run.Click(run.Home("Carousel/Content/Page_Watch/btn_AnimatedGifs"));
    run.Settle(0.3);
    EXPECT_EQ(run.Top(), Setting_Panel_New::kScreenName) << "it opens after the press";
    run.Settle(0.6);
    ASSERT_EQ(run.Top(), "Animatedgifs_Popup");

    run.Settle(0.5);  // the press holds input for 1 s
    run.Key(engine::KeyCode::Escape);
    run.Settle(0.6);
    EXPECT_EQ(run.Top(), Setting_Panel_New::kScreenName);

    run.Settle(1.0);
    run.Click(run.Home("Carousel/Content/Page_Watch/btn_AnimatedGifs"));
    run.Settle(1.0);
    ASSERT_EQ(run.Top(), "Animatedgifs_Popup");
    engine::GameObject* popup = run.stack().GameWindowStack.back().get();
    ASSERT_NE(popup, nullptr);
    run.Click(&popup->transform().Find("WindowContent/Giphy")->gameObject());
    run.Settle(0.6);
    EXPECT_EQ(run.Top(), "NoInternetConnectionErrorPopup");
    run.stack().OnBackButtonPressed(true);
    run.Settle(1.0);
    ASSERT_EQ(run.Top(), "Animatedgifs_Popup");
    run.Click(&popup->transform().Find("WindowContent/btn_Close")->gameObject());
    run.Settle(0.2);
    EXPECT_EQ(run.Top(), "Animatedgifs_Popup") << "the cross closes it 0.4 s on";
    run.Settle(0.5);
    EXPECT_EQ(run.Top(), Setting_Panel_New::kScreenName);
}

TEST(HomeTab, SpeechRowsPlayTheClipOfTheirNumber) {
    EXPECT_EQ(Setting_Home::ClipNameForRow("Sound_0"), "Speech_0");
    EXPECT_EQ(Setting_Home::ClipNameForRow("Sound_12"), "Speech_12");
    EXPECT_EQ(Setting_Home::ClipNameForRow("Sound_"), "");
    EXPECT_EQ(Setting_Home::ClipNameForRow("Sound_x"), "");
    EXPECT_EQ(Setting_Home::ClipNameForRow("Sound"), "");
}

// Hiding the tab while the speech is fetched must not leave the rows locked for the next showing.
TEST(HomeTab, HidingTheTabMidDownloadUnlocksTheSpeechRows) {
    HomeRun run(HomeRun::Online());
    Setting_Home& home = run.OpenWithEnglishSpeech();
    home.isAnySpeechDownloading = true;
    home.isDownloadingBundle = true;
    run.Click(run.Find("WindowContent/Btn_Settings"));
    run.Settle(0.6);
    EXPECT_FALSE(home.isAnySpeechDownloading);
    EXPECT_FALSE(home.isDownloadingBundle);
    run.Click(run.Find("WindowContent/Btn_Home"));
    run.Settle(0.6);
    EXPECT_EQ(home.CurrentPlayClip, -1);
    for (const auto& row : home.speechRows) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->transform().Find("Normal")->gameObject().activeSelf());
        EXPECT_FALSE(row->transform().Find("PlayMode")->gameObject().activeSelf());
    }
}

// The panel's keyboard column holds the headers, the close cross and the shown tab's controls, the translation
// feedback button among them; the other tab's controls wait for their tab.
TEST(HomeTab, TheKeyboardColumnReachesTheFeedbackButtonAndFollowsTheTab) {
    engine::RuntimeOptions german;
    german.device.language = "German";
    german.device.country = "DE";
    HomeRun run(german);
    Setting_Panel_New& panel = run.OpenPanel();
    auto* navigator = panel.GetComponent<ExplicitKeyboardNavigation>();
    ASSERT_NE(navigator, nullptr);
    auto listed = [&](const std::string& name) {
        return std::ranges::any_of(navigator->lstOfExplicitSelectables, [&](const Explicit_Selectable& entry) {
            return entry.selectableObject && entry.selectableObject->gameObject().name() == name;
        });
    };
    EXPECT_TRUE(listed("Btn_Home"));
    EXPECT_TRUE(listed("btn_Close"));
    EXPECT_TRUE(listed("btn_TranslationFeedback"));
    EXPECT_TRUE(listed("Carousel"));
    EXPECT_FALSE(listed("toggle_Music"));
    // The carousel keeps the side arrows for its pages.
    engine::Selectable* carousel = run.Home("Carousel")->GetComponent<engine::Selectable>();
    EXPECT_FALSE(carousel->navigation().selectOnLeft);
    EXPECT_TRUE(carousel->navigation().selectOnDown);

    run.Click(run.Find("WindowContent/Btn_Settings"));
    run.Settle(0.6);
    EXPECT_TRUE(listed("toggle_Music"));
    EXPECT_FALSE(listed("btn_TranslationFeedback"));
}

}  // namespace

namespace {

bool Playing(const Setting_Home& home, int n) {
    return home.speechRows[n]->transform().Find("PlayMode")->gameObject().activeSelf();
}

// The first tap fetches the speech and then plays its row; a second row closes the first; a tap on the playing
// row pauses it; a clip left to play closes its row near its end.
TEST(HomeTab, SpeechRowsPlayOneAtATimePauseAndCloseAtTheirEnd) {
    HomeRun run(HomeRun::Online());
    Setting_Home& home = run.OpenWithEnglishSpeech();
    ASSERT_TRUE(home.speechList->activeSelf()) << "English on an English device hears the speech";
    run.Click(&home.speechRows[0]->transform().Find("Normal/btn_Play")->gameObject());
    ASSERT_TRUE(run.SettleUntil([&] { return home.CurrentPlayClip == 0; }))
        << "the speech arrives and the tapped row plays";
    EXPECT_FALSE(home.isAnySpeechDownloading);
    EXPECT_TRUE(Playing(home, 0));

    run.Settle(0.6);
    run.Click(&home.speechRows[1]->transform().Find("Normal/btn_Play")->gameObject());
    EXPECT_EQ(home.CurrentPlayClip, 1);
    EXPECT_FALSE(Playing(home, 0));
    EXPECT_TRUE(Playing(home, 1));

    run.Settle(0.6);
    run.Click(&home.speechRows[1]->transform().Find("PlayMode/btn_Pause")->gameObject());
    EXPECT_TRUE(home.speechRows[1]->transform().Find("PlayMode/btn_Play")->gameObject().activeSelf());
    const float pausedAt = home.playedTime;
    run.Settle(1.0);
    EXPECT_FLOAT_EQ(home.playedTime, pausedAt) << "paused, the times stand still";

    run.Click(&home.speechRows[1]->transform().Find("PlayMode/btn_Play")->gameObject());
    ASSERT_TRUE(run.SettleUntil([&] { return home.CurrentPlayClip != 1; })) << "the clip never ended";
    EXPECT_EQ(home.CurrentPlayClip, -1) << "the clip played to its end";
    EXPECT_FALSE(Playing(home, 1));
}

}  // namespace

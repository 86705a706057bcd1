// The story popup, the characters' friends screen and the share button's attention call, opened from their
// templates over the real main menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/ScreenPress.h"
#include "game/grownups/ShopController.h"
#include "game/menu/friends/ScrollHandlerZumpoFriends.h"
#include "game/menu/friends/ShareButtonAnimation.h"
#include "game/menu/story/OnBoardingStoryPopup.h"
#include "game/menu/story/StoryLineVoice.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;
using game::StoryLineVoice;

namespace {

using testsupport::MainSceneRun;

// Opens the popup from its template and steps one frame before handing it out. The check is an
// EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The reference
// holds as long as the screen exists.
OnBoardingStoryPopup& OpenStory(MainSceneRun& run) {
    engine::GameObject* screen = ScreenPress::Open("OnBoardingStoryPopup");
    EXPECT_NE(screen, nullptr);
    run.Frames(1);
    return *screen->GetComponent<OnBoardingStoryPopup>();
}

// The strip pages by moving sideways, so its anchored x tells which page is in view.
float StripX(const OnBoardingStoryPopup& popup) {
    return popup.ViewPort->rectTransform()->anchoredPosition().x;
}

// Runs the button's handlers directly. The path goes into the failure message, as one test presses
// several rows in turn.
void Press(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.transform().Find(path);
    ASSERT_NE(found, nullptr) << path;
    found->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
}

TEST(OnBoardingStoryPopup, PagesChangeFiveSecondsApartAndASwipePostponesTheNextChangeToTenSeconds) {
    MainSceneRun run;
    OnBoardingStoryPopup& popup = OpenStory(run);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "OnBoardingStoryPopup");
    // The popup opens on page 2, so the first timed change goes to page 1.
    EXPECT_EQ(popup.pageno, 2);
    // The change is due at 5 s, and the further 0.6 s lets the strip reach its place before its x
    // is compared.
    run.runtime->RunFor(5.6);
    EXPECT_EQ(popup.pageno, 1);
    EXPECT_FLOAT_EQ(StripX(popup), OnBoardingStoryPopup::kPageOneX);
    run.runtime->RunFor(5.0);
    EXPECT_EQ(popup.pageno, 2);
    EXPECT_FLOAT_EQ(StripX(popup), OnBoardingStoryPopup::kPageTwoX);

    // Moving back on page 2 snaps to page 1 and restarts the timer at 10 s.
    popup.lastposition = 1;
    // The position falls from the 1 set above to 0.8, and this drop is what counts as moving back.
    popup.OnValueChanged_Scroll({0.8f, 0});
    EXPECT_EQ(popup.pageno, 1);
    run.runtime->RunFor(0.5);
    EXPECT_FLOAT_EQ(StripX(popup), OnBoardingStoryPopup::kPageOneX);
    EXPECT_TRUE(popup.scrollRect->enabled());
    // Now 9.5 s after the swipe, well past the usual 5 s, the page must still be 1. One more
    // second passes the 10 s mark and brings page 2.
    run.runtime->RunFor(9.0);
    EXPECT_EQ(popup.pageno, 1);
    run.runtime->RunFor(1.0);
    EXPECT_EQ(popup.pageno, 2);
}

TEST(OnBoardingStoryPopup, OneRowPlaysAtATimeAndTappingItAgainQuietensEveryRow) {
    MainSceneRun run;
    OnBoardingStoryPopup& popup = OpenStory(run);
    engine::GameObject& root = popup.gameObject();
    struct Step {
        const char* row;
        int playing;  // -1: none
    };
    // Rows count from 0, so btnSound1 is row 0. The third step switches back to it from row 1, and
    // the fourth presses it while it plays, which leaves no row playing.
    for (Step step : {Step{"WindowContent/Bottom/btnSound1", 0}, Step{"WindowContent/Bottom/btnSound2", 1},
                      Step{"WindowContent/Bottom/btnSound1", 0}, Step{"WindowContent/Bottom/btnSound1", -1}}) {
        run.runtime->RunFor(0.3);  // past the press gate
        Press(root, step.row);
        EXPECT_EQ(popup.playingRow(), step.playing) << step.row;
        // Looks at all the rows, so a row left lit by an earlier press would show up. With -1 no
        // row matches, and all must be inactive and in the normal colour.
        for (int row = 0; row < OnBoardingStoryPopup::kRows; ++row) {
            const bool playing = row == step.playing;
            EXPECT_EQ(popup.Sound[row]->activeSelf(), playing) << row;
            EXPECT_EQ(popup.sText[row]->color(),
                      OnBoardingStoryPopup::Unpack(playing ? popup.playColor : popup.normalColor));
        }
    }
}

TEST(OnBoardingStoryPopup, AFinishedLineIdlesItsRow) {
    MainSceneRun run;
    AudioManager::Instance->SoundStatus = false;  // nothing to hear: the row stays a while in silence
    OnBoardingStoryPopup& popup = OpenStory(run);
    run.runtime->RunFor(0.3);
    Press(popup.gameObject(), "WindowContent/Bottom/btnSound3");
    EXPECT_EQ(popup.playingRow(), 2);
    // With sound off the line lasts a fixed silent time, and 0.2 s more lets the row fall idle.
    run.runtime->RunFor(StoryLineVoice::kSilentSeconds + 0.2);
    EXPECT_EQ(popup.playingRow(), -1);
    EXPECT_FALSE(popup.Sound[2]->activeSelf());
}

TEST(OnBoardingStoryPopup, WithoutMusicEveryShowingPutsTheStripAtTheSamePlace) {
    MainSceneRun run;
    OnBoardingStoryPopup& popup = OpenStory(run);
    // The popup is already open by now, so the flag is tested by hiding and showing it again
    // below.
    popup.isMusicAvailable = false;
    engine::GameObject& root = popup.gameObject();
    float first = 0;
    for (int showing = 0; showing < 3; ++showing) {
        root.SetActive(false);
        root.SetActive(true);
        run.Frames(1);
        // The first showing gives the reference place, and the later ones must not drift from it.
        if (showing == 0)
            first = StripX(popup);
        EXPECT_FLOAT_EQ(StripX(popup), first);
        EXPECT_FALSE(popup.Bottom->activeSelf());
    }
    // Longer than the 5 s after which the pages would change with music.
    run.runtime->RunFor(6);
    EXPECT_FLOAT_EQ(StripX(popup), first);  // no paging without music
}

struct ShopCase {
    bool valid;
};
// Runs the same test with the shop offered and not offered, so that both sides of the country
// check are covered.
class ZumpoFriendsShop : public testing::TestWithParam<ShopCase> {};

TEST_P(ZumpoFriendsShop, TheShopCarouselPagesOnlyWhereTheShopIsOffered) {
    MainSceneRun run;
    // Set before the screen opens, so that its set-up finds the value. The flag is static and is
    // put back to false at the end of the test.
    ShopController::IsValidCountryForShop = GetParam().valid;
    engine::GameObject* screen = ScreenPress::Open("NewZumpoFriendsmainscreen");
    ASSERT_NE(screen, nullptr);
    auto& friends = *screen->GetComponent<ScrollHandlerZumpoFriends>();
    run.Frames(1);
    EXPECT_EQ(friends.BottomButton->activeSelf(), GetParam().valid);
    EXPECT_EQ(friends.ShopContent->transform().Find("Page2")->gameObject().activeSelf(), GetParam().valid);
    run.runtime->RunFor(0.6);
    EXPECT_EQ(friends.scrollShop->enabled(), GetParam().valid);
    // About 5.8 s after opening, the carousel has moved on once where the shop is offered.
    // Elsewhere it stays on page 1 with x at 0.
    run.runtime->RunFor(5.2);
    EXPECT_EQ(friends.shopCurrentPage, GetParam().valid ? 2 : 1);
    const float x = friends.ShopContent->rectTransform()->anchoredPosition().x;
    // Pages count from 1 and the array from 0, so page 2 is at index 1.
    EXPECT_FLOAT_EQ(x, GetParam().valid ? ScrollHandlerZumpoFriends::kShopPageX[1] : 0);
    ShopController::IsValidCountryForShop = false;
}

INSTANTIATE_TEST_SUITE_P(Countries, ZumpoFriendsShop, testing::Values(ShopCase{true}, ShopCase{false}));

TEST(ScrollHandlerZumpoFriends, TheAppsCarouselCyclesEveryThreeSecondsFromWhereAScrollLeftIt) {
    MainSceneRun run;
    engine::GameObject* screen = ScreenPress::Open("NewZumpoFriendsmainscreen");
    ASSERT_NE(screen, nullptr);
    auto& friends = *screen->GetComponent<ScrollHandlerZumpoFriends>();
    // The move at 3 s raises the page number at once, while the strip is still sliding. Its x is
    // therefore compared 0.6 s later.
    run.runtime->RunFor(3.2);
    EXPECT_EQ(friends.appsCurrentPage, 2);
    run.runtime->RunFor(0.6);
    EXPECT_FLOAT_EQ(friends.AppContent->rectTransform()->anchoredPosition().x,
                    ScrollHandlerZumpoFriends::kAppsPageX[1]);
    // A scroll to 0.7 makes page 3 the current one at about 3.8 s, without restarting the timer.
    friends.OnValueChanged_Scroll({0.7f, 0});
    EXPECT_EQ(friends.appsCurrentPage, 3);
    run.runtime->RunFor(2.4);  // the move due at 6 s goes on from page 3
    // Page 3 is the last, so the next move wraps round to 1. Had the scroll been ignored, the move
    // from page 2 would have given 3.
    EXPECT_EQ(friends.appsCurrentPage, 1);

    // Hidden, it stops and starts again on page 1.
    screen->SetActive(false);
    EXPECT_EQ(friends.appsCurrentPage, 1);
    EXPECT_FALSE(friends.isAllowScroll);
    // Longer than the 3 s between moves, so a timer still running would have changed the page.
    run.runtime->RunFor(4);
    EXPECT_EQ(friends.appsCurrentPage, 1);
}

TEST(ShareButtonAnimation, HighlightsAtFourTwentyAndThirtySixSecondsEachSquashedFiveSecondsLater) {
    testsupport::TestRuntime runtime;
    engine::GameObject& button = engine::GameObject::Create("Share");
    auto& share = button.AddComponent<ShareButtonAnimation>();
    struct Check {
        double at;
        int highlights, squashes;
    };
    double now = 0;
    // The times are absolute, and RunFor is given the difference from the check before. Highlights
    // come 16 s apart, at 4, 20 and 36 s, with squashes due at 9 and 25 s. At 36.1 s there are
    // three highlights but two squashes, as the third would follow at 41 s.
    for (Check check : {Check{3.9, 0, 0}, Check{4.1, 1, 0}, Check{9.2, 1, 1}, Check{19.9, 1, 1}, Check{20.1, 2, 1},
                        Check{25.2, 2, 2}, Check{36.1, 3, 2}}) {
        runtime->RunFor(check.at - now);
        now = check.at;
        EXPECT_EQ(share.highlights, check.highlights) << check.at;
        EXPECT_EQ(share.squashes, check.squashes) << check.at;
    }
    button.SetActive(false);
    // Another highlight 16 s after the last would fall at 52 s, well within this wait, so the
    // unchanged count shows that hiding the button stops the cycle.
    runtime->RunFor(30);
    EXPECT_EQ(share.highlights, 3);
}

}  // namespace

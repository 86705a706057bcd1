// The story video screen in the running game: the keys reach play, pause and close; the download's result against
// the screen on top; replay with the file gone; the video opened from the our-story screen; the furthest time
// watched and the review on close; and the settings' ways in (the story-video row, the videos page).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/OutwardServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Selectable.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/core/keyboard/ExplicitKeyboardNavigation.h"
#include "game/core/keyboard/FocusKeys.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/Setting_Screen.h"
#include "game/grownups/videos/Setting_YoutubeScreen.h"
#include "game/menu/OurStory_Video.h"
#include "game/menu/story/NewOurStoryScreen.h"
#include "game/menu/story/StoryServices.h"
#include "support/MainSceneRun.h"

using game::FocusKeys;

namespace {

// Holds keyboard mode on for a scope. The flag is static, so the destructor clears it even when an
// assertion leaves the test early, and later tests don't inherit it. It sets false instead of the
// earlier value, so two of these must not be nested.
struct KeyboardMode {
    KeyboardMode() { KeyboardNavigationController::isKeyBoardNavigation = true; }
    ~KeyboardMode() { KeyboardNavigationController::isKeyBoardNavigation = false; }
};

// Gives the simulated device a wifi connection, so the video can be downloaded in this fixture's
// tests.
engine::RuntimeOptions OnWifi() {
    engine::RuntimeOptions options;
    options.device.network = "wifi";
    return options;
}

class StoryVideoScreen : public testing::Test {
  protected:
    // The video opened as the settings open it, downloaded and playing.
    OurStory_Video& OpenPlaying() {
        // EXPECT is used because the ASSERT macros return without a value and don't compile in a
        // function that returns one. The reference handed back is good while this screen stays
        // open.
        EXPECT_NE(run.stack().SpawnUIScreen("OurStory_Video", false, true), nullptr);
        run.Frames(2);
        OurStory_Video* video = OurStory_Video::Instance.get();
        EXPECT_NE(video, nullptr);
        EXPECT_TRUE(run.runtime.RunUntil([&] { return video->isPlayingVideo; }, std::chrono::seconds(60)));
        return *video;
    }
    // Looks through the whole stack, so it also finds a screen covered by another.
    // GetPeekScreenName tells about the top one alone.
    bool HasScreen(const std::string& name) {
        const auto names = run.StackNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    testsupport::MainSceneRun run{OnWifi()};
};

engine::GameObject* Focused() {
    return FocusKeys::Selected();
}

TEST_F(StoryVideoScreen, KeysReachPlayPauseAndCloseAndEnterPausesThePlayingVideo) {
    // Keyboard mode has to be on before the screen opens, since the focus is checked right after
    // playback starts.
    KeyboardMode keyboard;
    OurStory_Video& video = OpenPlaying();
    auto* navigator = video.GetComponent<ExplicitKeyboardNavigation>();
    ASSERT_NE(navigator, nullptr);
    ASSERT_TRUE(navigator->IsListLoaded);
    EXPECT_EQ(Focused(), video.btn_AllScreen.get()) << "the playing picture takes the focus";

    run.runtime->RunFor(0.6);
    // InvokeMethod presses whatever has the focus, here the full-screen picture. The focus must
    // then move to play, because the picture is no longer the thing to press.
    navigator->InvokeMethod();  // Enter on the playing video pauses it
    EXPECT_FALSE(video.isPlayingVideo);
    EXPECT_TRUE(video.thisVideoplayer->isPaused());
    EXPECT_EQ(Focused(), video.btn_Play.get());

    // Walks the paused screen's links: up from play to close, left to share, down to play again. A
    // wrong link would leave a button the keys can't reach.
    navigator->HandleHotKeySelect(DIRECTION::up);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_EQ(Focused()->name(), "btn_Close");
    navigator->HandleHotKeySelect(DIRECTION::left);
    EXPECT_EQ(Focused(), video.btn_share.get()) << "opened as the settings open it: share is shown";
    navigator->HandleHotKeySelect(DIRECTION::down);
    EXPECT_EQ(Focused(), video.btn_Play.get());
    navigator->InvokeMethod();
    EXPECT_TRUE(video.isPlayingVideo) << "play resumes";
    EXPECT_EQ(Focused(), video.btn_AllScreen.get());

    run.runtime->RunFor(0.6);
    // While the video plays, close is reached to the right of the picture, a different way from
    // the paused screen's.
    navigator->HandleHotKeySelect(DIRECTION::right);
    ASSERT_EQ(Focused()->name(), "btn_Close");
    navigator->InvokeMethod();
    run.runtime->RunFor(0.5);
    EXPECT_FALSE(HasScreen("OurStory_Video"));
    // This test never opened the settings. The panel is on top because closing a video that wasn't
    // opened from the our-story screen brings it up.
    EXPECT_EQ(run.stack().GetPeekScreenName(), "Setting_Panel") << "the settings opened it: they come back";
}

TEST_F(StoryVideoScreen, ADownloadEndsInPlayOnlyWithTheVideoOnTopAndAFailureSaysOffline) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStory_Video", false, true), nullptr);
    run.Frames(2);
    OurStory_Video& video = *OurStory_Video::Instance;
    struct Case {
        bool ok;
        bool videoOnTop;
        bool plays;
    };
    // The result is handed to the screen directly, so each mix can be set up at will. Success
    // plays with the video on top, success under a popup goes back to the poster with play, and so
    // does a failure.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "ok " << c.ok << ", video on top " << c.videoOnTop);
        if (!c.videoOnTop) {
            // Any screen above the video would do. The popup covers it, so the finished download
            // must not start playing underneath.
            ASSERT_NE(run.stack().SpawnUIScreen("NoInternetConnectionErrorPopup", false, true), nullptr);
        }
        video.OnVideoDownloadCompletedEvent(c.ok);
        EXPECT_FALSE(video.btn_Download->activeSelf());
        EXPECT_FALSE(video.btn_Replay->activeSelf());
        EXPECT_EQ(video.btn_Play->activeSelf(), !c.plays);
        EXPECT_EQ(video.btn_Motivations->activeSelf(), !c.plays);
        if (!c.ok) {
            EXPECT_EQ(run.stack().GetPeekScreenName(), "NoInternetConnectionErrorPopup");
        }
        // Removes the popup whether the test or the failed download opened it, so that the next
        // row starts with the video on top again.
        if (run.stack().GetPeekScreenName() == "NoInternetConnectionErrorPopup") {
            run.stack().OnBackButtonPressed(true);
            run.runtime->RunFor(0.5);
        }
    }
}

TEST_F(StoryVideoScreen, ReplayRestartsFromTheStartAndWithTheFileGoneShowsPlay) {
    OurStory_Video& video = OpenPlaying();
    // The video has to be past 1 s first. Then a time below 0.5 proves the restart, and a progress
    // above 1.0 proves that the furthest time was not reset with it.
    run.runtime->RunFor(1.5);
    ASSERT_GT(video.thisVideoplayer->time(), 1.0);
    video.onReplayButtonPressed(video.btn_Replay.get());
    // Both are awaited, because the screen's own flag and the player's state are separate and the
    // time is read from the player.
    ASSERT_TRUE(run.runtime.RunUntil([&] { return video.isPlayingVideo && video.thisVideoplayer->isPlaying(); },
                                     std::chrono::seconds(20)));
    EXPECT_LT(video.thisVideoplayer->time(), 0.5) << "replay starts again";
    EXPECT_GT(video.videoProgressTime, 1.0) << "the furthest time survives the replay";

    run.runtime->RunFor(0.6);
    // Takes the file away while the screen is open, so the next replay finds nothing to play and
    // must offer play with the poster.
    std::filesystem::remove(game::storyservices::Video().videopath);
    video.onReplayButtonPressed(video.btn_Replay.get());
    EXPECT_TRUE(video.btn_Play->activeSelf()) << "not close alone: play fetches the file again";
    EXPECT_TRUE(video.btn_Motivations->activeSelf());
}

TEST_F(StoryVideoScreen, TheFurthestTimeCountsOnceAndSixteenSecondsAskForTheReviewOnClose) {
    OurStory_Video& video = OpenPlaying();
    // After 1 s of playing, the position is still far below 10. The progress is the furthest point
    // reached and not a sum, so it must stay at exactly 10; adding would give about 11.
    video.videoProgressTime = 10;  // watched 10 s before a replay
    run.runtime->RunFor(1.0);
    EXPECT_DOUBLE_EQ(video.videoProgressTime, 10) << "6 s after a replay still count as 10";

    // The counter belongs to a shared service, so the test compares with the count from before and
    // not with a fixed number.
    const int before = engine::OutwardServices::Instance().reviewLaunches();
    // Sixteen is over the 15 s that the review needs, without playing the video that long.
    video.videoProgressTime = 16;
    run.runtime->RunFor(0.6);
    engine::Transform* close = video.transform().Find("btn_Close");
    ASSERT_NE(close, nullptr);
    video.onCloseButtonPressed(&close->gameObject());
    run.runtime->RunFor(3.0);  // the settings panel, back, shows it after its own check
    EXPECT_EQ(engine::OutwardServices::Instance().reviewLaunches(), before + 1);
}

TEST_F(StoryVideoScreen, FromTheOurStoryScreenCloseBringsNoSettingsAndThePagesStepSevenSecondsLater) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.runtime->RunFor(1.0);
    NewOurStoryScreen& story = *NewOurStoryScreen::Instance;
    engine::Transform* button = story.transform().Find("leftPanel/btnVideo");
    ASSERT_NE(button, nullptr);
    story.onVideoBtnClick(&button->gameObject());
    // The screen appears some time after the press, so Instance is tested before it is used.
    // Waiting for isFromOurStory also makes sure the screen knows who opened it, which decides
    // about the share button and about what close does.
    ASSERT_TRUE(run.runtime.RunUntil(
        [] { return OurStory_Video::Instance && OurStory_Video::Instance->isFromOurStory; }, std::chrono::seconds(5)));
    OurStory_Video& video = *OurStory_Video::Instance;
    EXPECT_FALSE(video.btn_share->activeSelf());
    run.runtime->RunFor(1.2);
    video.onCloseButtonPressed(&video.transform().Find("btn_Close")->gameObject());
    run.runtime->RunFor(0.5);
    // The our-story screen was under the video and is on top again. The settings must not come in
    // between, as they do when the video is opened without it.
    EXPECT_EQ(run.stack().GetPeekScreenName(), "OurStoryScreen");
    EXPECT_FALSE(HasScreen("Setting_Panel"));
    // The page is read 0.5 s after the close. Six more seconds make 6.5, still short of seven, so
    // the page holds. One more makes 7.5, and exactly one step has been taken.
    const int page = story.CurrentPage;
    run.runtime->RunFor(6.0);
    EXPECT_EQ(story.CurrentPage, page);
    run.runtime->RunFor(1.0);
    EXPECT_EQ(story.CurrentPage, NewOurStoryScreen::NextPage(page));
}

// --- Our-story page 1 by language ---------------------------------------------------------------------------------

TEST_F(StoryVideoScreen, PageOneLeadsWithTheGreetingInBengaliAndWithoutTheStoryRowWhereNoVideoPlays) {
    // Set before the screen opens, so that its first layout already sees a device without video.
    engine::PlayerPrefs::SetInt(game::prefs::kIsDeviceSupportVideo, 0);
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.runtime->RunFor(0.5);
    NewOurStoryScreen& story = *NewOurStoryScreen::Instance;
    EXPECT_FALSE(story.page1_story_text->activeSelf()) << "English without video: page 1 is page-1_up_txt";
    // The object page 1 scrolls to depends on whether the story row is there: without video the
    // heading leads, with video the story row does.
    EXPECT_EQ(NewOurStoryScreen::PageTarget(1, false), "page-1_up_txt");
    EXPECT_EQ(NewOurStoryScreen::PageTarget(1, true), "page1_story_behind");
    EXPECT_EQ(NewOurStoryScreen::PageTarget(3, true), "page3_txt-msg");
    auto* heading =
        story.content2->transform().Find("page-1_up_txt/txt-msg")->gameObject().GetComponent<LocaleText_uGUI>();
    EXPECT_EQ(heading->txtID, "txt_messagefromwendo");
    EXPECT_TRUE(story.bottom_txt->activeSelf());
    run.stack().OnBackButtonPressed(true);
    run.runtime->RunFor(1.0);

    LocaleManager& locales = *LocaleManager::Existing();
    const Locale* english = locales.currentLocale;
    // Works on a copy with the language code changed, so the shared English locale stays as it is.
    // currentLocale is a pointer, so it must be set back before this local copy goes out of scope.
    Locale bengali = *english;
    bengali.languageLocale = "BN";
    locales.currentLocale = &bengali;
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.Frames(2);
    // The first screen has been closed, so Instance now gives the new one. Its layout was made
    // with Bengali as the current language.
    NewOurStoryScreen& again = *NewOurStoryScreen::Instance;
    heading = again.content2->transform().Find("page-1_up_txt/txt-msg")->gameObject().GetComponent<LocaleText_uGUI>();
    EXPECT_EQ(heading->txtID, "txtDearParentsTeachers") << "the short page greets the parents";
    EXPECT_TRUE(again.scroll2->activeSelf());
    EXPECT_FALSE(again.bottom_txt->activeSelf()) << "no signature line";
    locales.currentLocale = english;
}

// --- The settings' ways in ----------------------------------------------------------------------------------------

TEST_F(StoryVideoScreen, TheSettingsVideoRowOpensTheStoryOverHomeAndTheVideosPageOpensItsVideos) {
    ASSERT_NE(run.stack().SpawnUIScreen("Setting_Panel", false, true), nullptr);
    run.runtime->RunFor(1.5);
    Setting_Panel_New& panel = *Setting_Panel_New::Instance;
    // The videos tab belongs to the parents' side of the panel, so that side is opened first and
    // given time to change over.
    panel.HeaderButtonClick(panel.ButtonParent.get());
    run.runtime->RunFor(1.2);
    engine::Transform* videosTab = panel.MainSelectionPanel->transform().Find("ParentContent/SubTabs/tab_Youtube");
    ASSERT_NE(videosTab, nullptr);
    panel.TapOnTopObjectToScreenChanges(&videosTab->gameObject());
    EXPECT_EQ(panel.currentActiveScreen, Setting_Panel_New::ScreenList::Youtube);
    engine::Transform* page = panel.MainSelectionPanel->transform().Find("ParentContent/Pages/YoutubePage");
    ASSERT_NE(page, nullptr);
    // Checks the parents too, because the page's own flag could be set while something above it is
    // hidden.
    EXPECT_TRUE(page->gameObject().activeInHierarchy());
    EXPECT_FALSE(
        panel.MainSelectionPanel->transform().Find("ParentContent/Pages/ParentAppsPage")->gameObject().activeSelf());

    run.runtime->RunFor(0.6);
    engine::OutwardServices& outward = engine::OutwardServices::Instance();
    // The list of opened addresses belongs to a shared service, so its length is noted first. One
    // press must add exactly one entry, and that entry must be the one LinkFor gives for this
    // button's name.
    const std::size_t opened = outward.openedURLs().size();
    auto* videos = page->gameObject().GetComponent<Setting_YoutubeScreen>();
    videos->OnVideosButtonClick(&page->Find("btnBus")->gameObject());
    run.runtime->RunFor(1.0);
    ASSERT_EQ(outward.openedURLs().size(), opened + 1);
    EXPECT_EQ(outward.openedURLs().back(), *Setting_YoutubeScreen::LinkFor("btnBus"));

    // Goes back to the settings side, where the story-video row is. The videos page was the last
    // one noted as open, so the final check on Home shows that this has been changed.
    panel.HeaderButtonClick(panel.ButtonSetting.get());
    run.runtime->RunFor(1.2);
    Setting_Screen& settings = *Setting_Screen::instance;
    ASSERT_TRUE(settings.Video);
    EXPECT_TRUE(settings.Video->transform().Find("txt_title")->gameObject().activeSelf());
    settings.OnVideoButtonPressed(settings.Video.get());
    run.runtime->RunFor(1.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "OurStory_Video");
    // Opening the video from its row leaves the panel on the stack beneath it, so closing the
    // video has a screen to return to.
    EXPECT_TRUE(HasScreen("Setting_Panel")) << "the panel waits under the video";
    EXPECT_EQ(panel.currentActiveScreen, Setting_Panel_New::ScreenList::Home);
}

}  // namespace

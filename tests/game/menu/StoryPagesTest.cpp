// The story pages: section measurement of the about page, its text components, the our-story screen's swipes,
// pages and alternation, the story video's review rule, and the story-video file service (old name, atomic write
// on a worker, one report per download, other bundles ignored).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/content/AssetInfo.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/locales/LocaleManager.h"
#include "game/content/locales/LocaleText_uGUI.h"
#include "game/content/locales/LocalizationExtention.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/OurStoryDownloadController.h"
#include "game/menu/AboutusNew.h"
#include "game/menu/OurStory_Video.h"
#include "game/menu/story/AboutTextComponents.h"
#include "game/menu/story/NewOurStoryScreen.h"
#include "game/menu/story/ScrollPositionManager.h"
#include "game/menu/story/StoryServices.h"
#include "support/MainSceneRun.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file into a string through stream iterators. Binary mode keeps the bytes as they
// are on disk, so video data and text can both be compared exactly. A file that can't be opened
// gives an empty string, so a comparison with expected content fails instead of throwing.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// --- Section measurement -----------------------------------------------------------------------------------------

TEST(StorySections, CloseSectionsArePushedApartAndMissingHeadersRepeat) {
    // Section positions run downwards as negative numbers, and each becomes a share of the content
    // height. With 1000, the header at -100 gives 100 / 1000 = 0.10. The one at -110 would give
    // 0.11, which is closer than the 0.02 gap, so it moves to 0.10 + 0.02 = 0.12.
    const float h = 1000;
    auto p = ScrollPositionManager::Percentages({0, -100, -110}, h, 0.02f);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FLOAT_EQ(p[0], 0);
    EXPECT_FLOAT_EQ(p[1], 0.10f);
    // The pushed value comes from a float addition, so it is compared with a tolerance.
    EXPECT_NEAR(p[2], 0.12f, 1e-6);

    // NaN stands for a header that was not found. It takes the previous share, 300 / 1000 = 0.3,
    // without the 0.02 gap being added. The last header lies below the content's end: 2500 / 1000
    // = 2.5, held at 1. The result keeps one entry per header, so indexes still match the
    // sections.
    p = ScrollPositionManager::Percentages({0, -300, std::nanf(""), -2500}, h, 0.02f);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[2], 0.3f);  // repeats the one before
    EXPECT_FLOAT_EQ(p[3], 1.0f);  // clamped

    // A content height of zero, as before any layout, gives no shares at all, so callers must cope
    // with an empty list.
    EXPECT_TRUE(ScrollPositionManager::Percentages({0, -100}, 0, 0.02f).empty());
}

TEST(StorySections, ButtonsStopAtTheLowestPositionAndTheSixthSitsAboveIt) {
    // A content twice the strip's height: the lowest button position is 0.5.
    const std::vector<float> p{0, 0.1f, 0.3f, 0.8f, 0.9f, 0.95f};
    // The limit is 1 - 400 / 800 = 0.5. Shares below it pass through, such as 0.3, while 0.8 is
    // held at 0.5. The sixth button is lifted 15 units of the 400-high strip above the limit: 0.5
    // - 15 / 400 = 0.4625, so it doesn't land on the buttons stopped there.
    const auto b = ScrollPositionManager::ButtonPositions(p, 6, 400, 800, 15);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_FLOAT_EQ(b[0], 0);
    EXPECT_FLOAT_EQ(b[2], 0.3f);
    EXPECT_FLOAT_EQ(b[3], 0.5f);
    EXPECT_FLOAT_EQ(b[5], 0.5f - 15.0f / 400);
    // Fewer buttons than sections place only the buttons.
    EXPECT_EQ(ScrollPositionManager::ButtonPositions(p, 4, 400, 800, 15).size(), 4u);
}

// The screen type alone doesn't settle the height: ExtraTall gives 500 at 1.3 but 600 at 1.0, so
// the second argument chooses within a type. The exact switching point between these two values is
// not fixed here.
TEST(StorySections, ScrollbarHeightFollowsTheScreenType) {
    EXPECT_EQ(ScrollPositionManager::ScrollbarHeight(ScreenType::ExtraTall, 1.3f), 500);
    EXPECT_EQ(ScrollPositionManager::ScrollbarHeight(ScreenType::ExtraTall, 1.0f), 600);
    EXPECT_EQ(ScrollPositionManager::ScrollbarHeight(ScreenType::Tall, 1.4f), 470);
    EXPECT_EQ(ScrollPositionManager::ScrollbarHeight(ScreenType::NormalTall, 1.6f), 450);
    EXPECT_EQ(ScrollPositionManager::ScrollbarHeight(ScreenType::Wide, 2.1f), 400);
}

// --- Text components ---------------------------------------------------------------------------------------------

TEST(StoryText, UpperCaseCoversTheCasedScriptsAndLeavesOthers) {
    // The strings are UTF-8, so a letter outside ASCII takes more than one byte and can't be
    // raised byte by byte. The samples cover plain Latin, accented Latin, Cyrillic and Polish
    // letters.
    EXPECT_EQ(CustomTextScript::UpperCase("our story"), "OUR STORY");
    EXPECT_EQ(CustomTextScript::UpperCase("élan ça ü"), "ÉLAN ÇA Ü");
    EXPECT_EQ(CustomTextScript::UpperCase("привет"), "ПРИВЕТ");
    EXPECT_EQ(CustomTextScript::UpperCase("łódź"), "ŁÓDŹ");
    // Arabic and Hebrew letters have no case. They must come back byte for byte, together with the
    // space and digits, or the caption would be damaged.
    EXPECT_EQ(CustomTextScript::UpperCase("قصتنا 12"), "قصتنا 12");
    EXPECT_EQ(CustomTextScript::UpperCase("הסיפור"), "הסיפור");
}

// An object named after a language code shows in that language alone among these cases, so "FA" is
// hidden even in Arabic. "Body" is the common object: it shows in English and gives way in AR and
// IW, where a variant of its own takes the place.
TEST(StoryText, LanguageVariantsReplaceTheCommonObject) {
    struct Case {
        const char* object;
        const char* language;
        bool shown;
    };
    for (const Case& c :
         {Case{"FA", "EN", false}, Case{"FA", "AR", false}, Case{"FA", "FA", true}, Case{"Body", "EN", true},
          Case{"Body", "AR", false}, Case{"Body", "IW", false}, Case{"IW", "IW", true}, Case{"AR", "DE", false}})
        EXPECT_EQ(AboutUs_RTLEnableDisableLocaleWise::ShownIn(c.object, c.language), c.shown)
            << c.object << " in " << c.language;
}

// --- Our-story screen --------------------------------------------------------------------------------------------

TEST(OurStorySwipes, OnlyLongLevelSwipesTowardsTheOtherPanelCount) {
    using S = NewOurStoryScreen::Swipe;
    struct Case {
        engine::Vector3 start, end;
        // True while the story panel is the one showing. It decides which direction counts:
        // leftwards leaves the story, rightwards leaves the message.
        bool story;
        S expected;
    };
    // Direction, length and slope must all fit. From x = 1 to x = 5 is 4 units with a rise of 0.5,
    // so the swipe is taken. From 1 to 3.9 is 2.9 units and falls just short. From 1 to 6 is long
    // enough, but a rise of 2 rules it out.
    for (const Case& c : {
             Case{{0, 0, 0}, {-4, 0, 0}, true, S::ToMessage},  // from the world origin: a point like any other
             Case{{1, 0, 0}, {5, 0.5f, 0}, false, S::ToStory},
             Case{{1, 0, 0}, {3.9f, 0, 0}, false, S::None},  // shorter than 3
             Case{{1, 0, 0}, {6, 2, 0}, false, S::None},     // 2 or more upwards
             Case{{1, 0, 0}, {6, 0, 0}, true, S::None},      // rightwards on the story panel
             Case{{6, 0, 0}, {1, 0, 0}, false, S::None},     // leftwards on the message panel
         })
        EXPECT_EQ(NewOurStoryScreen::Evaluate(c.start, c.end, c.story), c.expected);
}

TEST(OurStoryPages, StepsWrapAndTheHandleMarksThePage) {
    // Pages count from 1 to 4. Page 4 wraps to 1, and 0, which is no page, also leads to 1.
    EXPECT_EQ(NewOurStoryScreen::NextPage(1), 2);
    EXPECT_EQ(NewOurStoryScreen::NextPage(4), 1);
    EXPECT_EQ(NewOurStoryScreen::NextPage(0), 1);
    // The page is one more than the number of dots the handle has reached, and standing exactly on
    // a dot counts as reached. At 0 two dots (-135 and -45) are behind it, which gives page 3. At
    // 135 all four are, and the fifth page wraps to 1.
    const std::array<float, 4> dots{-135, -45, 45, 135};
    EXPECT_EQ(NewOurStoryScreen::PageAt(-200, dots), 1);
    EXPECT_EQ(NewOurStoryScreen::PageAt(-135, dots), 2);
    EXPECT_EQ(NewOurStoryScreen::PageAt(0, dots), 3);
    EXPECT_EQ(NewOurStoryScreen::PageAt(100, dots), 4);
    EXPECT_EQ(NewOurStoryScreen::PageAt(135, dots), 1);
}

// All conditions must hold together. Fifteen seconds is inclusive, so 15 passes and 10 doesn't.
// With 16 seconds watched, the country code "IN" or a true last flag is each enough on its own to
// hold the review back.
TEST(OurStoryVideoReview, FifteenSecondsWatchedOutsideIndiaBeforeTheFlowEnds) {
    EXPECT_FALSE(OurStory_Video::ReviewDue(10, "DE", false));
    EXPECT_TRUE(OurStory_Video::ReviewDue(16, "DE", false));
    EXPECT_TRUE(OurStory_Video::ReviewDue(15, "", false));
    EXPECT_FALSE(OurStory_Video::ReviewDue(16, "IN", false));
    EXPECT_FALSE(OurStory_Video::ReviewDue(16, "DE", true));
}

// --- Screens in the running game ---------------------------------------------------------------------------------

class StoryScreens : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own run of the
    // main scene and starts without the screens another test opened.
    testsupport::MainSceneRun run;
};

TEST_F(StoryScreens, TheOurStoryScreenAlternatesItsPanelsAndRegistersTheLiveOne) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.Frames(2);
    // Instance is the live screen. The raw pointer is good for this opening alone, and the test
    // fetches Instance again after the screen has been closed and a new one spawned.
    NewOurStoryScreen* first = NewOurStoryScreen::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isleftpanel);
    EXPECT_TRUE(first->btn_share->activeSelf());
    // Back takes the first screen off the stack, and the second of running time lets it finish
    // leaving. The alternation has to outlive the screen object, because the next opening must
    // show the other panel.
    run.stack().OnBackButtonPressed(true);
    run.runtime->RunFor(1.0);

    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.Frames(2);
    NewOurStoryScreen* second = NewOurStoryScreen::Instance.get();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isleftpanel);
    EXPECT_FALSE(second->btn_share->activeSelf());
    // The message panel starts on 4 so that NextPage wraps to 1, which makes page 1 the first one
    // the automatic step reaches.
    EXPECT_EQ(second->CurrentPage, 4);  // the next step lands on page 1
}

TEST_F(StoryScreens, TheOurStoryRowsAndLayoutsFollowTheLanguage) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.Frames(2);
    NewOurStoryScreen& screen = *NewOurStoryScreen::Instance;
    // A path that isn't found counts as hidden. A misspelt path can't slip through as a pass,
    // because the English row expects these same objects to be shown. The check reads the object's
    // own flag, not its parents', so it also works on the short page while scroll2 itself is
    // switched off.
    auto shown = [](engine::GameObject* parent, const char* path) {
        engine::Transform* found = parent->transform().Find(path);
        return found && found->gameObject().activeSelf();
    };
    auto reversed = [](engine::GameObject* row) {
        return row->GetComponent<engine::HorizontalLayoutGroup>()->reverseArrangement();
    };
    struct Case {
        const char* code;
        // founderFirst expects the three heading rows reversed. longPages expects scroll1 in place
        // of scroll2. storyRow is compared where longPages is true, so its value has no effect in
        // the other rows.
        bool founderFirst, longPages, storyRow, greeting;  // greeting: the Bengali short page
    };
    // In order: a language that names the founder first leaves the short page's objects as they were.
    const Case cases[] = {{"EN", false, true, true, false},
                          {"FR", false, true, false, false},
                          {"BN", false, false, false, true},
                          {"HI", true, false, false, true},
                          {"AR", false, false, false, false}};
    // The same screen goes through all the languages, so state carries over. Hindi expects the
    // greeting because Bengali ran just before it and Hindi leaves those objects alone. Arabic
    // doesn't name the founder first, so it puts the ordinary message back. Moving a row would
    // change what the next one must expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        screen.ApplyLanguageLayout(c.code);
        for (engine::GameObject* row :
             {screen.page1_uptext1.get(), screen.page1_uptxt2.get(), screen.screen2_page.get()})
            EXPECT_EQ(reversed(row), c.founderFirst);
        // The language chooses between the two scroll areas inside the first screen. It must not
        // switch the screens themselves, so screen1 stays on and screen2 off throughout.
        EXPECT_TRUE(screen.screen1->activeSelf());
        EXPECT_FALSE(screen.screen2->activeSelf());
        EXPECT_EQ(screen.scroll1->activeSelf(), c.longPages);
        EXPECT_EQ(screen.scroll2->activeSelf(), !c.longPages);
        if (c.longPages) {
            EXPECT_EQ(screen.page1_story_text->activeSelf(), c.storyRow);
        }
        EXPECT_EQ(shown(screen.scroll2.get(), "rightside-slider"), !c.greeting);
        EXPECT_EQ(shown(screen.content2.get(), "page-1_up_txt/txt-wendo"), !c.greeting);
        EXPECT_EQ(shown(screen.content2.get(), "page1_txt-founder"), !c.greeting);
        EXPECT_EQ(screen.bottom_txt->activeSelf(), !c.greeting);
        engine::Transform* heading = screen.content2->transform().Find("page-1_up_txt/txt-msg");
        // One heading object serves both texts. The layout swaps its text id instead of showing a
        // second object, so the id has to be put back when the language changes again.
        EXPECT_EQ(heading->gameObject().GetComponent<LocaleText_uGUI>()->txtID,
                  c.greeting ? "txtDearParentsTeachers" : "txt_messagefromwendo");
        // With the greeting the main text is sized by its own fitter. In the other cases the
        // fitter must be off.
        EXPECT_EQ(screen.content2->transform()
                      .Find("page1_main_txt")
                      ->gameObject()
                      .GetComponent<engine::ContentSizeFitter>()
                      ->enabled(),
                  c.greeting);
    }

    // Named first: the founder's portrait leads the heading, then follows it.
    engine::RectTransform& row = *screen.page1_uptxt2->rectTransform();
    // Child positions are results of the layout, so the row is rebuilt at once before they are
    // read. Without that the comparison would see the places from before the language change.
    auto portraitFirst = [&] {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
        return row.Find("txt-wendo")->asRect()->anchoredPosition().x <
               row.Find("txt-msg")->asRect()->anchoredPosition().x;
    };
    // The loop ended on Arabic, which leaves the row in its normal order with txt-wendo to the
    // left of txt-msg. Hindi then reverses the arrangement and the portrait moves to the right.
    EXPECT_TRUE(portraitFirst());
    screen.ApplyLanguageLayout("HI");
    EXPECT_FALSE(portraitFirst());
}

TEST_F(StoryScreens, TheOurStoryMarginsAndSpeechBoxFollowTheScreenShape) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStoryScreen", false, true), nullptr);
    run.Frames(2);
    NewOurStoryScreen& screen = *NewOurStoryScreen::Instance;
    struct Case {
        ScreenType type;
        // Expected margins: up for the message rows, story for the story row. Among these types
        // only ExtraWide separates them, and there the width changes the story margin alone: 300
        // at width 0 and 250 at 1000, with up at 200 both times.
        float width, up, story;
    };
    for (const Case& c : {Case{ScreenType::ExtraWide, 0, 200, 300}, Case{ScreenType::ExtraWide, 1000, 200, 250},
                          Case{ScreenType::Wide, 1000, 120, 120}, Case{ScreenType::Normal, 1000, 50, 50},
                          Case{ScreenType::Tall, 160, 40, 40}}) {
        EXPECT_EQ(NewOurStoryScreen::SideMargin(c.type, false, c.width), c.up);
        EXPECT_EQ(NewOurStoryScreen::SideMargin(c.type, true, c.width), c.story);
    }
    // Applies the table's Wide margin to real rows. Both margins are 120 for this type, so the
    // message row and the story row must end with the same padding on both sides.
    screen.ApplyScreenType(ScreenType::Wide, "EN");
    for (engine::GameObject* row : {screen.Page1_up_text.get(), screen.page1_story_text.get()}) {
        const engine::RectOffset padding = row->GetComponent<engine::HorizontalLayoutGroup>()->padding();
        EXPECT_EQ(padding.left, 120);
        EXPECT_EQ(padding.right, 120);
    }

    engine::RectTransform& speech = *screen.rightPanel->transform().Find("Page-1/bottom-panel/txt-speech")->asRect();
    auto* body =
        screen.content2->transform().Find("page1_main_txt")->gameObject().GetComponent<engine::LayoutElement>();
    // English comes first on purpose. The body's preferred width must still be negative here,
    // which would prove nothing once Bengali had set it.
    screen.ApplyScreenType(ScreenType::ExtraTall, "EN");
    EXPECT_FLOAT_EQ(speech.rect().height, 600);
    EXPECT_LT(body->preferredWidth(), 0) << "only Bengali narrows the short page";
    // Type and language change in one call, and both effects are checked: the speech box goes from
    // 600 to 515, and the body text gets a preferred width of 364.
    screen.ApplyScreenType(ScreenType::Tall, "BN");
    EXPECT_FLOAT_EQ(speech.rect().height, 515);
    EXPECT_FLOAT_EQ(body->preferredWidth(), 364);
}

TEST_F(StoryScreens, AboutPageTabsChangeOnceAndSectionsMoveTheHandle) {
    ASSERT_NE(run.stack().SpawnUIScreen("ForParents", false, true), nullptr);
    // Leaves time for the page to open and measure its sections, since the section count is read
    // straight afterwards.
    run.runtime->RunFor(1.5);
    AboutusNew* page = AboutusNew::Instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentActiveButton, "Btn_OurStory");
    ASSERT_TRUE(page->scrollPositionManager);
    EXPECT_EQ(page->scrollPositionManager->SectionPercentages.size(), 6u);

    page->HeaderButtonClick(page->ButtonForParents.get());
    run.runtime->RunFor(1.2);
    EXPECT_EQ(page->currentActiveButton, "Btn_ForParents");
    // The tabs' contents are shown and hidden by scale, 1 for the open one and 0 for the other, so
    // an active flag would not tell which one is visible.
    EXPECT_EQ(page->ForParentContent->transform().localScale().x, 1);
    EXPECT_EQ(page->OurStoryContent->transform().localScale().x, 0);

    // Back to the story tab, because the section step below moves that page's handle and content.
    page->HeaderButtonClick(page->ButtonOurStory.get());
    run.runtime->RunFor(1.2);
    ASSERT_EQ(page->currentActiveButton, "Btn_OurStory");

    // The page has six sections, so 7 has no header of its own. CurrentPage keeps the 7 it was
    // given, while the handle goes to the last dot, index 5.
    page->OnCurrentValuechanged(7);  // beyond the last: the last header
    run.runtime->RunFor(1.2);
    EXPECT_EQ(page->CurrentPage, 7);
    const float lastDot = page->pageDots[5]->rectTransform()->anchoredPosition().y;
    EXPECT_FLOAT_EQ(page->handle->rectTransform()->anchoredPosition().y, lastDot);
    // The content moves upwards as the reader scrolls down, so a positive y means the page really
    // moved and not just the handle.
    EXPECT_GT(page->PageContent->rectTransform()->anchoredPosition().y, 0);  // scrolled down to it
}

TEST_F(StoryScreens, TheStoryVideoDownloadsThenPlaysPausesOnATapAndResumesWhereItStopped) {
    ASSERT_NE(run.stack().SpawnUIScreen("OurStory_Video", false, true), nullptr);
    run.Frames(2);
    OurStory_Video& video = *OurStory_Video::Instance;
    // With no video file yet, the screen starts fetching by itself: the download sign shows, play
    // is hidden, and playback below begins without any button being pressed.
    EXPECT_TRUE(video.btn_Download->activeSelf());
    EXPECT_FALSE(video.btn_Play->activeSelf());
    ASSERT_TRUE(run.runtime.RunUntil([&] { return video.isPlayingVideo; }, std::chrono::seconds(60)));
    EXPECT_FALSE(video.btn_Download->activeSelf());
    EXPECT_FALSE(video.btn_Motivations->activeSelf());
    EXPECT_TRUE(video.btn_AllScreen->activeSelf());
    EXPECT_TRUE(video.btn_share->activeSelf()) << "opened as the settings open it: share shown";

    run.runtime->RunFor(1.0);
    // A tap on the picture brings up the pause button, which is then pressed as a separate step.
    video.onClickAnyPlace(video.btn_AllScreen.get());
    EXPECT_TRUE(video.btn_Pause->activeSelf());
    run.runtime->RunFor(0.6);
    video.onPauseButtonPressed(video.btn_Pause.get());
    EXPECT_TRUE(video.btn_Play->activeSelf());
    EXPECT_TRUE(video.btn_Motivations->activeSelf());
    // Read after the pause, then 0.6 s pass before play is pressed. If the player's clock had run
    // on, the time would be 0.6 s off, far outside the 0.05 s allowed below.
    const double pausedAt = video.thisVideoplayer->time();
    run.runtime->RunFor(0.6);
    video.onPlayButtonPressed(video.btn_Play.get());
    EXPECT_TRUE(video.isPlayingVideo);
    EXPECT_NEAR(video.thisVideoplayer->time(), pausedAt, 0.05);
    run.runtime->RunFor(1.0);
    EXPECT_GT(video.videoProgressTime, pausedAt);
}

TEST_F(StoryScreens, ADamagedStoryVideoIsRemovedAndThePlayButtonComesBack) {
    OurStoryDownloadController& videos = game::storyservices::Video();
    // The bytes are put at the service's path before the screen opens, so it finds a file and
    // tries to play it instead of downloading. The temporary stream closes at the end of the
    // statement, so the content is written by the time the screen looks.
    std::ofstream(videos.videopath, std::ios::binary) << "not a video at all";
    ASSERT_NE(run.stack().SpawnUIScreen("OurStory_Video", false, true), nullptr);
    OurStory_Video& video = *OurStory_Video::Instance;
    // The file goes (fetched again on the next play) and the poster with play comes back.
    ASSERT_TRUE(run.runtime.RunUntil([&] { return !videos.isVideoDownloadAtPath(); }, std::chrono::seconds(30)));
    EXPECT_TRUE(video.btn_Play->activeSelf());
    EXPECT_TRUE(video.btn_Motivations->activeSelf());
    EXPECT_FALSE(video.isPlayingVideo);
}

TEST_F(StoryScreens, ACustomTextWithoutAnIdKeepsItsTextAndEnglishTakesTheAlternateInUpperCase) {
    engine::GameObject& object = engine::GameObject::CreateUI("Caption");
    auto& text = object.AddComponent<engine::Text>();
    text.SetText("our story");
    auto& custom = object.AddComponent<CustomTextScript>();
    custom.forceUpperCase = true;
    // The component is called directly with the current locale, as a language change would do.
    // With no txtID there is nothing to look up, so the text already on the object is kept and
    // only its case changes.
    custom.OnLocaleChanged(*LocaleManager::Existing()->currentLocale);
    EXPECT_EQ(text.text(), "OUR STORY") << "no id: the template's text, in upper case";

    custom.txtID = "txtOurStorySettingsNew";
    // The alternate wins over the text that txtID would give while this flag is set and the
    // language is English. Clearing the flag below brings the looked-up text back, still in upper
    // case because forceUpperCase stays on.
    custom.forceAlternateEnglishText = true;
    custom.AlternateEnglishText = "Why it's free";
    custom.OnLocaleChanged(*LocaleManager::Existing()->currentLocale);
    EXPECT_EQ(text.text(), "WHY IT'S FREE");
    custom.forceAlternateEnglishText = false;
    custom.OnLocaleChanged(*LocaleManager::Existing()->currentLocale);
    EXPECT_EQ(text.text(), CustomTextScript::UpperCase(LocalizationExtention::GetTextFromID(custom.txtID)));
    engine::DestroyImmediate(&object);
}

// --- Story-video file service ------------------------------------------------------------------------------------

TEST(StoryVideoFile, TheOldFileTakesTheNewNameAndWithBothTheOldGoes) {
    // The service needs the engine runtime but no main scene. The object is destroyed by hand at
    // the end of the test, while the runtime and the folder it points into still exist.
    testsupport::TestRuntime runtime;
    testsupport::ScratchFolder folder("story-video");
    engine::GameObject& object = engine::GameObject::Create("OurStoryDownloadController");
    auto& videos = object.AddComponent<OurStoryDownloadController>();
    std::ofstream(folder / OurStoryDownloadController::kOldFileName) << "old";
    // SetPaths does the move itself: a file under the old name is renamed, so a video fetched
    // earlier is not downloaded again.
    videos.SetPaths(folder.path().string());
    EXPECT_EQ(Read(folder / OurStoryDownloadController::kFileName), "old");
    EXPECT_FALSE(fs::exists(folder / OurStoryDownloadController::kOldFileName));
    EXPECT_TRUE(videos.isVideoDownloadAtPath());

    // Now both names exist. The file under the new name wins and keeps "old", while "older" is
    // deleted instead of overwriting it.
    std::ofstream(folder / OurStoryDownloadController::kOldFileName) << "older";
    videos.SetPaths(folder.path().string());
    EXPECT_EQ(Read(folder / OurStoryDownloadController::kFileName), "old");
    EXPECT_FALSE(fs::exists(folder / OurStoryDownloadController::kOldFileName));
    engine::DestroyImmediate(&object);
}

TEST_F(StoryScreens, TheStoryBundleIsWrittenAsAFileAndReportedOnceHoweverOftenItIsAskedFor) {
    OurStoryDownloadController& videos = game::storyservices::Video();
    // The test needs a missing file, otherwise the two requests below would have nothing to fetch.
    ASSERT_FALSE(videos.isVideoDownloadAtPath());
    std::vector<bool> reports;
    // The event is static and the handler holds a reference to reports. The subscription is
    // declared after the list, so it is destroyed first and the handler can't write into a list
    // that is gone.
    engine::Subscription listen(OurStoryDownloadController::OnVideoDownloadCompleted,
                                [&reports](bool ok) { reports.push_back(ok); });
    videos.StartVideoDownloading();
    videos.StartVideoDownloading();
    ASSERT_TRUE(run.runtime.RunUntil([&] { return !reports.empty(); }, std::chrono::seconds(60)));
    // Runs on after the first report, so a second one caused by the repeated request would still
    // show up in the list.
    run.runtime->RunFor(0.5);
    EXPECT_EQ(reports, std::vector<bool>{true});
    const std::string bytes = Read(videos.videopath);
    ASSERT_GT(bytes.size(), 8u);
    // An MP4 file opens with a four-byte box size followed by the box type "ftyp". Finding it at
    // offset 4 shows that the file starts with the video itself and not with the bundle around it.
    // The size check above keeps substr within the string.
    EXPECT_EQ(bytes.substr(4, 4), "ftyp");  // the video as the bundle carries it
}

TEST(StoryVideoFile, OtherBundlesAreIgnoredAndOnlyForegroundFailuresReported) {
    testsupport::TestRuntime runtime;
    testsupport::ScratchFolder folder("story-video");
    engine::GameObject& object = engine::GameObject::Create("StoryVideos");
    auto& videos = object.AddComponent<OurStoryDownloadController>();
    videos.SetPaths(folder.path().string());
    std::vector<bool> reports;
    engine::Subscription listen(OurStoryDownloadController::OnVideoDownloadCompleted,
                                [&reports](bool ok) { reports.push_back(ok); });

    // This bundle is complete, with a finished status and data, so its name is the one reason left
    // for the service to ignore it.
    auto language = std::make_shared<AssetInfo>("sound_de");
    language->Status = MyAssetBundleStatus::Downloaded;
    language->byteData = std::vector<std::uint8_t>{1, 2, 3};
    videos.OnBundleFinished(language);
    EXPECT_FALSE(videos.isVideoDownloadAtPath());
    EXPECT_TRUE(reports.empty());

    auto failed = std::make_shared<AssetInfo>("tweducation");
    failed->Status = MyAssetBundleStatus::Error;
    videos.OnBundleFinished(failed);
    // The same failure is sent again, now marked as a background download. The list must hold a
    // single false, which comes from the foreground call.
    failed->isBackgroundDownload = true;
    videos.OnBundleFinished(failed);
    EXPECT_EQ(reports, std::vector<bool>{false});

    reports.clear();
    auto story = std::make_shared<AssetInfo>("tweducation");
    story->Status = MyAssetBundleStatus::Downloaded;
    story->byteData = std::vector<std::uint8_t>(300000, 7);
    videos.OnBundleFinished(story);
    // The write goes on after OnBundleFinished returns, and writing() marks that time. The second
    // call below has to see the mark and add neither a write nor a report.
    EXPECT_TRUE(videos.writing());
    videos.OnBundleFinished(story);  // while the first write runs: not written twice
    ASSERT_TRUE(runtime.RunUntil([&] { return !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{true});
    // The report must come after the whole file is in place: all 300000 bytes are there as soon as
    // true has arrived.
    EXPECT_EQ(fs::file_size(videos.videopath), 300000u);
    EXPECT_FALSE(videos.writing());
    engine::DestroyImmediate(&object);
}

}  // namespace

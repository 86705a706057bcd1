// The onboarding pages over the main menu: when the close button appears, what a swipe takes to page on, paging
// to the end and back, closing (the intros begin and the pages are gone at the next launch), the inert back key,
// and the elements' layout and text fitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Text.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/SceneIndex.h"
#include "game/menu/OnBoardingHelpPopup.h"
#include "game/menu/PreferenceKeys.h"
#include "game/menu/onboarding/OnBoardingAdjustText.h"
#include "game/menu/onboarding/OnboardingCharacters.h"
#include "game/menu/onboarding/OnboardingDefaultTextUpdater.h"
#include "support/MainSceneRun.h"

namespace {

// Each test gets a new main scene with the pages already open and past their input lock. `popup()`
// dereferences the static instance, so it may be used just while the pages exist; after closing,
// the tests ask the stack or look the object up by name.
class OnBoardingPages : public testing::Test {
  protected:
    OnBoardingPages() {
        run.stack().SpawnUIScreen("OnBoardingHelpPopup", false, true);
        run.runtime->RunFor(3.5);  // the set-up keeps input closed for 3 s
    }
    OnBoardingHelpPopup& popup() { return *OnBoardingHelpPopup::Instance; }
    // A missing icon counts as not shown, the same as an inactive one.
    bool CloseShown() { return popup().closeButtonIcon && popup().closeButtonIcon->activeSelf(); }
    // Sends a begin and a single move from x = 800, with no end event, so paging has to be decided
    // in OnDrag. A negative `dx` is leftward: Drag(-51) ends at x = 749.
    void Drag(float dx) {
        engine::PointerEventData data;
        data.position = {800, 400};
        popup().OnBeginDrag(data);
        data.position = {800 + dx, 400};
        popup().OnDrag(data);
    }
    // Steps one frame before the click, then runs 1.2 s so that the page change is over before the
    // caller checks the page or clicks again.
    void Next() {
        run.runtime->Frame();
        popup().onNextButtonClick(nullptr);
        run.runtime->RunFor(1.2);
    }

    testsupport::MainSceneRun run;
};

TEST_F(OnBoardingPages, TheCloseButtonShowsAfter4sInEstonianBasqueAndAlbanianAnd5sElsewhere) {
    struct Case {
        const char* code;
        double seconds;
    };
    LocaleManager& locales = *LocaleManager::Instance();
    const Locale* before = locales.currentLocale;
    for (const Case& c : {Case{"ET", 4}, Case{"EU", 4}, Case{"SQ", 4}, Case{"EN", 5}, Case{"DE", 5}}) {
        Locale shown;
        shown.languageLocale = c.code;
        // `currentLocale` now points at a local that dies with this round of the loop. The next
        // round replaces the pointer, and the saved one is put back after the loop.
        locales.currentLocale = &shown;
        // The set-up or the round before may have left a pending call or a visible icon. Both are
        // cleared so that the wait measured below starts at InitializePopup.
        popup().CancelInvoke("EnableClose");
        popup().closeButtonIcon->SetActive(false);
        popup().doOnce = true;
        popup().InitializePopup();
        // Brackets the moment by 0.1 s on either side: for a wait of 4 s the icon must be hidden
        // at 3.9 s and shown at 4.1 s.
        run.runtime->RunFor(c.seconds - 0.1);
        EXPECT_FALSE(CloseShown()) << c.code;
        run.runtime->RunFor(0.2);
        EXPECT_TRUE(CloseShown()) << c.code;
        EXPECT_EQ(popup().lstActiveTabs.size(), 3u) << "every language shows all three pages";
    }
    locales.currentLocale = before;
}

TEST_F(OnBoardingPages, ALeftwardDragOfMoreThan50PixelsPagesOn) {
    // The limit is exclusive: 50 px stays on page 0 and 51 px moves to page 1. Pages are counted
    // from 0.
    Drag(-50);
    run.runtime->RunFor(1.2);
    EXPECT_EQ(popup().currentPageCount, 0) << "50 px is not a swipe";
    Drag(60);
    run.runtime->RunFor(1.2);
    EXPECT_EQ(popup().currentPageCount, 0) << "a rightward drag does nothing";
    Drag(-51);
    run.runtime->RunFor(1.2);
    EXPECT_EQ(popup().currentPageCount, 1);
}

TEST_F(OnBoardingPages, NextPagesToTheEndPreviousPagesBackAndNextOnTheLastPageCloses) {
    // Read after the pages have opened, so the rise by one checked at the end comes from paging or
    // closing, not from opening.
    const int before = engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount, 0);
    std::vector<std::string> lines;
    // Collects the log from here on, because the start of the intros is checked through a log
    // line. The returned id is needed to take the sink off again, as it writes to the local
    // `lines`.
    const int sink =
        engine::Log::AddSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Next();
    Next();
    // Two steps from page 0 reach page 2, the last of the three.
    EXPECT_EQ(popup().currentPageCount, 2);
    engine::Transform* last = run.screen("OnBoardingHelpPopup").transform().Find("screenContainer/ForParentsTab");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->gameObject().activeSelf());
    run.runtime->Frame();
    popup().onPreviousButtonclick(nullptr);
    run.runtime->RunFor(1.2);
    EXPECT_EQ(popup().currentPageCount, 1);
    // Goes from page 1 back to page 2, so that the following Next is the one made on the last
    // page.
    Next();
    EXPECT_TRUE(run.gate().IsIntialHelpEnable) << "the back key is inert while the pages are open";
    Next();  // on the last page: the pages close
    run.runtime->RunFor(2.0);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    EXPECT_EQ(run.GameObject("OnBoardingHelpPopup"), nullptr) << "closing destroys the pages";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount, 0), before + 1);
    EXPECT_FALSE(run.gate().IsIntialHelpEnable);
    bool intros = false;
    for (const std::string& line : lines)
        intros = intros || line.find("character intros start") != std::string::npos;
    EXPECT_TRUE(intros) << "the main-menu intros begin when the pages close";
}

TEST_F(OnBoardingPages, TheCloseButtonClosesThePagesAndTheNextLaunchHasNone) {
    // With the 3.5 s of the set-up, 5.5 s have passed since the pages were spawned, longer than
    // the 5 s that the close button takes at most in the cases above.
    run.runtime->RunFor(2.0);
    ASSERT_TRUE(CloseShown());
    popup().closeButton(nullptr);
    run.runtime->RunFor(2.0);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
    // The next launch goes through the start-up scene, which counts it.
    run.runtime.Restart();
    // The scenes are registered again after the restart, before one is loaded by its index.
    game::RegisterGameScenes(run.runtime->scenes());
    run.runtime->scenes().LoadScene(game::kStartupSceneIndex);
    // The start-up scene loads the main scene by itself after a while, so the test waits for the
    // stack manager to exist instead of running a fixed time.
    ASSERT_TRUE(run.RunUntil([] { return StackManager::Instance != nullptr; })) << "the main scene never loaded";
    run.runtime->RunFor(1.0);
    EXPECT_EQ(testsupport::MainSceneRun::GameObject("OnBoardingHelpPopup"), nullptr);
}

TEST(OnBoardingLayout, SquarerScreensGetATallerGroundAndInsetPages) {
    struct Case {
        float aspect, ground, bottom, top;
    };
    // The cases sit close to the two steps: 1.19 still gets a ground of 300 and 1.2 gets 250, then
    // 1.35 still gets 250 and 1.36 gets 177. The top offset is the bottom offset negated, so the
    // pages are inset equally at both ends.
    for (const Case& c :
         {Case{1.0f, 300, 150, -150}, Case{1.19f, 300, 150, -150}, Case{1.2f, 250, 100, -100},
          Case{1.33f, 250, 100, -100}, Case{1.35f, 250, 100, -100}, Case{1.36f, 177, 0, 0}, Case{1.775f, 177, 0, 0}}) {
        const auto layout = OnboardingDefaultTextUpdater::LayoutFor(c.aspect);
        EXPECT_EQ(layout.groundHeight, c.ground) << c.aspect;
        EXPECT_EQ(layout.bottomOffset, c.bottom) << c.aspect;
        EXPECT_EQ(layout.topOffset, c.top) << c.aspect;
    }
}

TEST(OnBoardingText, BurmeseFitsWithSize19EnglishKeepsItsSizesAndShowsTheIcon) {
    testsupport::TestRuntime runtime;
    engine::GameObject& object = engine::GameObject::CreateUI("txt");
    auto& text = object.AddComponent<engine::Text>();
    text.SetResizeTextMinSize(10);
    engine::GameObject& icon = engine::GameObject::CreateUI("Icon", &object.transform());
    auto& fit = object.AddComponent<OnBoardingAdjustText>();
    fit.isBestFitChange = true;
    struct Case {
        const char* code;
        bool bestFit;
        int minSize;
        bool icon;
    };
    // English comes first, while best fit has not yet been switched on by another language, and
    // must leave it off.
    for (const Case& c : {Case{"EN", false, 10, true}, Case{"MY", true, 19, false}, Case{"DE", true, 22, false}}) {
        // UpdateText can raise the minimum size, so each case starts from 10 again. English must
        // keep that 10, while Burmese goes to 19 and German to 22.
        text.SetResizeTextMinSize(10);
        fit.UpdateText(c.code);
        EXPECT_EQ(text.resizeTextForBestFit(), c.bestFit) << c.code;
        EXPECT_EQ(text.resizeTextMinSize(), c.minSize) << c.code;
        EXPECT_EQ(icon.activeSelf(), c.icon) << c.code;
    }
}

TEST(OnBoardingCelebration, TheLionAndTheRabbitHaveEveryAnimationOfTheirLoop) {
    testsupport::TestRuntime runtime;
    for (bool lion : {true, false}) {
        engine::GameObject& object = engine::GameObject::CreateUI(lion ? "Lion" : "Rabbit");
        auto& skeleton = object.AddComponent<engine::SkeletonGraphic>();
        // The skeleton has to be loaded before its animations can be looked up, so a failure here
        // ends the test.
        ASSERT_TRUE(
            skeleton.InitializeFromResource(lion ? "Art/Characters/Lion/Lion" : "Art/Characters/Rabbit/Rabbit").ok());
        const auto names = OnboardingCharacters::NamesFor(lion);
        for (const std::string& name :
             {names.point, names.pointLoop, names.pointReturn, names.cheer, names.cheerReturn, names.idle})
            EXPECT_NE(skeleton.state().FindAnimation(name), nullptr) << name;
        // Builds names such as "New_Intro/Zu_Intro_N1" for the lion and "New_Intro/TK_Intro_N2"
        // for the rabbit. These intros are checked apart from the names that NamesFor gives.
        for (int variant : {1, 2})
            EXPECT_NE(skeleton.state().FindAnimation(std::string("New_Intro/") + (lion ? "Zu" : "TK") + "_Intro_N" +
                                                     std::to_string(variant)),
                      nullptr);
    }
}

}  // namespace

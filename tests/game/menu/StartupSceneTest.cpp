// The start-up scene: the launch counter, the intro switch, the bar's timeline and bands, the single load of the
// main scene, and the letterboxing of very narrow and very wide screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/core/SceneIndex.h"
#include "game/core/device/AndroidAutoDetection.h"
#include "game/core/profiles/PreferenceKeys.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/PreferenceKeys.h"
#include "game/menu/startup/LoadingCanvasAdjust.h"
#include "game/scenes/GameScenes.h"
#include "support/TestRuntime.h"

namespace {

// Holds a runtime in which each test loads the start-up scene itself, after setting the
// preferences and device flags it needs. Times are measured from `start_`, which Load sets, so
// Load must come before Until.
class StartupScene : public testing::Test {
  protected:
    // These flags are static and would otherwise carry over into the next test.
    ~StartupScene() override {
        AndroidAutoDetection::isRunningOnAndroidAuto = false;
        AndroidAutoDetection::isRunningOnAutomotiveOS = false;
    }
    // Registers the scenes on every call, because tests load again after restarting the runtime,
    // and starts the clock that Until reads.
    void Load() {
        game::RegisterGameScenes(runtime->scenes());
        runtime->scenes().LoadScene(game::kStartupSceneIndex);
        start_ = engine::Time::timeAsDouble();
    }
    bool OnMainScene() { return runtime->scenes().activeScene().buildIndex() == game::kMainSceneIndex; }
    engine::GameObject* Find(const char* name) { return engine::GameObject::Find(name); }
    // Steps until `condition` holds (at most `ceiling` seconds) and gives the seconds since the scene loaded.
    double Until(const std::function<bool()>& condition, double ceiling = 20) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // the result is exact to about one frame. The ceiling counts from the scene load, not from
        // this call. On a timeout the failure is recorded and the elapsed time is still returned.
        while (!condition() && engine::Time::timeAsDouble() - start_ < ceiling)
            runtime->Frame();
        EXPECT_TRUE(condition()) << "within " << ceiling << " s";
        return engine::Time::timeAsDouble() - start_;
    }
    // Gives null as long as the canvas, the text or its component is missing, so it can be polled
    // from the first frame on.
    engine::Text* Percentage() {
        engine::GameObject* bar = Find("LoadingCanvas");
        engine::Transform* text = bar ? bar->transform().Find("LoadingBar/txtPercentage") : nullptr;
        return text ? text->gameObject().GetComponent<engine::Text>() : nullptr;
    }
    // A missing canvas or bar counts as not shown, which lets Until poll this while the scene is
    // still building up or has been replaced.
    bool BarShown() {
        engine::GameObject* canvas = Find("LoadingCanvas");
        engine::Transform* bar = canvas ? canvas->transform().Find("LoadingBar") : nullptr;
        return bar && bar->gameObject().activeSelf();
    }
    // The lion leaves the intro, so only the bar decides the load.
    void WithoutTheLion() {
        engine::Transform* lion = Find("LoadingCanvas")->transform().Find("Intro_Video_Friends/Friends/Zumpo");
        ASSERT_NE(lion, nullptr);
        // Removed at once rather than later in the frame, so the lion cannot take part in the next
        // step. The loading canvas must exist by now, as its lookup above is not checked.
        engine::DestroyImmediate(&lion->gameObject());
    }

    testsupport::TestRuntime runtime;
    double start_ = 0;
};

TEST_F(StartupScene, TheLaunchCounterRisesByOneOnTheFirstLaunchAndByTwoOnceADataVersionIsStored) {
    struct Case {
        int counter;      // stored before the launch; -1 none
        int dataVersion;  // "LastVersionForUpdateXML"; -1 none
        int expected;
    };
    // A missing counter counts as 0, so the last case gives 0 + 2 = 2 and the first gives 0 + 1 =
    // 1. The middle cases follow on from each other: 1 to 3, then 3 to 5.
    for (const Case& c : {Case{-1, -1, 1}, Case{1, 1, 3}, Case{3, 1, 5}, Case{-1, 1, 2}}) {
        // Clears what the case before stored, so that -1 really means that the key is absent.
        engine::PlayerPrefs::DeleteAll();
        if (c.counter >= 0)
            engine::PlayerPrefs::SetInt(game::prefs::kOnBoardingSpwnedCount, c.counter);
        if (c.dataVersion >= 0)
            engine::PlayerPrefs::SetInt(game::prefs::kLastVersionForUpdateXML, c.dataVersion);
        engine::PlayerPrefs::SetInt(game::prefs::kIsShowCharIntroOnLaunch, 0);
        Load();
        // Read without stepping a frame since Load, so the counting has to happen while the scene
        // loads.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kOnBoardingSpwnedCount), c.expected)
            << "counter " << c.counter << ", data version " << c.dataVersion;
        runtime.Restart();
    }
}

TEST_F(StartupScene, WithTheIntroOffTheMainSceneLoadsOnTheFirstFrameWithoutTheBar) {
    engine::PlayerPrefs::SetInt(game::prefs::kIsShowCharIntroOnLaunch, 0);
    Load();
    runtime->Frame();
    EXPECT_TRUE(LoadingScreen::isSplashImageActive) << "the splash stays";
    EXPECT_TRUE(OnMainScene());
}

TEST_F(StartupScene, TheBarShowsAt1_6sReadsFullAt8_35sAndLoadsOnceAt11_35sAfterTheIntroStarts) {
    for (bool car : {false, true}) {
        // Set before Load, so the flag is in place when the scene starts and chooses its waiting
        // time.
        AndroidAutoDetection::isRunningOnAndroidAuto = car;
        Load();
        runtime->Frame();  // the first frame: the intro waits 0.2 s (plus 2 s on a car display)
        WithoutTheLion();
        // The expected times count from the start of the intro, while Until counts from the load,
        // hence the subtraction. Without a car the bar is due 0.2 + 1.6 = 1.8 s after the load,
        // and on a car display at 3.8 s.
        const double introStart = car ? 2.2 : 0.2;
        // The tolerance is two sixtieths of a second, about 0.033 s.
        const double frame = 2.0 / 60;
        EXPECT_NEAR(Until([&] { return BarShown(); }) - introStart, 1.6, frame) << "car " << car;
        EXPECT_FALSE(LoadingScreen::isSplashImageActive);
        EXPECT_NEAR(Until([&] { return Percentage() && Percentage()->text() == "100%"; }) - introStart, 8.35, frame);
        // The latest moment is 2.2 + 11.35 = 13.55 s after the load, still within Until's ceiling
        // of 20 s.
        EXPECT_NEAR(Until([&] { return OnMainScene(); }) - introStart, 11.35, frame);
        runtime.Restart();
    }
}

TEST_F(StartupScene, TheLionsTrackEndLoadsTheMainScene) {
    Load();
    // This time runs from the load and so includes the short wait before the intro.
    EXPECT_LT(Until([&] { return OnMainScene(); }), 8.35) << "the lion's intro ends before the bar is full";
}

TEST_F(StartupScene, TheLoadIsStartedOnceWhoeverAsksFirst) {
    engine::PlayerPrefs::SetInt(game::prefs::kIsShowCharIntroOnLaunch, 1);
    Load();
    // The controller belongs to the scene that is about to be replaced, so the hook tests this
    // reference on each run before using it.
    engine::Ref<LoadingScreen> controller = Find("LoadingScreen")->GetComponent<LoadingScreen>();
    bool flagged = false;
    // The lion's end, then the logo's and the bar's, all in one frame: the load runs once, at the frame's end.
    const int hook = runtime->AddHook(engine::FramePhase::AfterUpdate, [&] {
        if (!controller)
            return;
        controller->OnAnimationCompletes();
        // Noted after the first call, which shows that the two calls below arrive when the load
        // has already been asked for.
        flagged = controller->isCallCompletedVideo;
        controller->OnAnimationCompletes();
        controller->OnAnimationCompletes();
    });
    runtime->Frame();
    // The hook refers to locals of this test, so it is taken off before the ASSERT below can leave
    // the function.
    runtime->RemoveHook(hook);
    EXPECT_TRUE(flagged);
    ASSERT_TRUE(OnMainScene());
    // Counts the main scene's root canvases, where a scene loaded twice over would leave a second
    // one. Each comparison adds 0 or 1.
    int canvases = 0;
    for (engine::GameObject* root : runtime->scenes().activeScene().roots())
        canvases += root->name() == "UICanvas";
    EXPECT_EQ(canvases, 1);
}

TEST(StartupBar, EachTargetLiesInItsOwnBand) {
    struct Case {
        int n, step, lastMin, lastMax;
    };
    // Target k must lie from k * step to (k + 1) * step - 1. With 9 targets the last has k = 8 and
    // lies in 88 to 98; with 14 it has k = 13 and lies in 91 to 97. The step is 100 / n rounded
    // down.
    for (const Case& c : {Case{9, 11, 88, 98}, Case{14, 7, 91, 97}}) {
        std::set<int> lasts;
        // Seeding with fixed values makes the run repeatable. The 200 seeds together must reach
        // both ends of the last band, which is checked through the ordered set below.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Seed(seed);
            const std::vector<int> targets = LoadingScreen::BarTargets(c.n);
            // An ASSERT, because the loop below indexes the vector up to `c.n`.
            ASSERT_EQ(static_cast<int>(targets.size()), c.n);
            for (int k = 0; k < c.n; ++k) {
                EXPECT_GE(targets[k], k * c.step) << "n " << c.n << " k " << k;
                EXPECT_LE(targets[k], (k + 1) * c.step - 1) << "n " << c.n << " k " << k;
            }
            lasts.insert(targets.back());
        }
        EXPECT_EQ(*lasts.begin(), c.lastMin) << "n " << c.n;
        EXPECT_EQ(*lasts.rbegin(), c.lastMax) << "n " << c.n;
    }
}

TEST(StartupLetterbox, NarrowAndWideScreensGetBandsAndTheRestFillsTheScreen) {
    struct Case {
        float aspect;
        engine::Rect viewport;
        bool bands;
    };
    // The sizes of the fitted picture as a share of the screen: at aspect 1.0 the height is 1 /
    // 1.4, about 0.714, and at 3.0 the width is 2.6 / 3, about 0.867.
    const float tall = 1.0f / 1.4f, wide = 2.6f / 3.0f;
    // The rest is split evenly between the two bands: aspect 1.05 gives a height of 1.05 / 1.4 =
    // 0.75 and so y = 0.125. Aspect 2.85 still fills the screen although it is wider than 2.6, so
    // wide bands begin at a larger aspect than the one they fit to.
    for (const Case& c : {Case{1.0f, {0, (1 - tall) / 2, 1, tall}, true}, Case{2.0f, {0, 0, 1, 1}, false},
                          Case{3.0f, {(1 - wide) / 2, 0, wide, 1}, true}, Case{1.05f, {0, 0.125f, 1, 0.75f}, true},
                          Case{2.85f, {0, 0, 1, 1}, false}}) {
        const auto box = LoadingCanvasAdjust::ViewportFor(c.aspect);
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 1e-4) << c.aspect;
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 1e-4) << c.aspect;
        EXPECT_NEAR(box.viewport.width, c.viewport.width, 1e-4) << c.aspect;
        EXPECT_NEAR(box.viewport.height, c.viewport.height, 1e-4) << c.aspect;
        EXPECT_EQ(box.bands, c.bands) << c.aspect;
    }
}

}  // namespace

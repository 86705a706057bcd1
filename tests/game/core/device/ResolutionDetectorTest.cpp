// The resolution detector: screen classes by ratio, the poll and its event, the recalculations after a resume or
// a regained focus, camera letterboxing, the notch flags and the pause screen.
#include "game/core/device/ResolutionDetector.h"

#include <gtest/gtest.h>

#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using screentest::ScreenScene;

// A screen size in pixels and the class expected for width divided by height.
struct ShapeCase {
    int width, height;
    ScreenType type;
};

TEST(ResolutionDetector, ClassifiesTheScreenWhenCreated) {
    // The limits at 1.35, 1.5 and 1.65 belong to the taller class, those at 2.0 and 2.2 to the
    // wider one. So 1500 x 1000 is still Tall while 2160 x 1080, exactly 2.0, is already Wide, and
    // 1999 x 1000 is Normal. An upright 1080 x 2400 gives 0.45 and lands in the tallest class.
    const ShapeCase cases[] = {
        {1024, 768, ScreenType::ExtraTall},
        {1280, 800, ScreenType::NormalTall},
        {1920, 1080, ScreenType::Normal},
        {2160, 1080, ScreenType::Wide},
        {2400, 1080, ScreenType::ExtraWide},
        // Exactly on a boundary of the taller classes: the taller class.
        {1350, 1000, ScreenType::ExtraTall},
        {1500, 1000, ScreenType::Tall},
        {1650, 1000, ScreenType::NormalTall},
        // Just past them.
        {1351, 1000, ScreenType::Tall},
        {1501, 1000, ScreenType::NormalTall},
        {1651, 1000, ScreenType::Normal},
        {1999, 1000, ScreenType::Normal},
        {2199, 1000, ScreenType::Wide},
        {2200, 1000, ScreenType::ExtraWide},
        {1080, 2400, ScreenType::ExtraTall},
    };
    for (const ShapeCase& c : cases) {
        ScreenScene scene(c.width, c.height);
        ResolutionDetector& detector = scene.AddResolutionDetector();
        // No frame has run: the type is valid for any adapter's first frame.
        EXPECT_EQ(detector.screenType, c.type) << c.width << " x " << c.height;
        // The width is cast before dividing; two integers would drop the fraction.
        EXPECT_FLOAT_EQ(detector.AspectRatio, static_cast<float>(c.width) / c.height);
        EXPECT_EQ(ResolutionDetector::Instance.get(), &detector);
    }
}

TEST(ResolutionDetector, ARotationRaisesOneEventWithinAFifthOfASecond) {
    ScreenScene scene(1080, 2400);
    ResolutionDetector& detector = scene.AddResolutionDetector();
    // A full second without a change must stay silent: the size found at the start is taken as
    // known and not announced.
    scene.runtime->RunFor(1.0);
    EXPECT_TRUE(scene.events.empty());
    EXPECT_EQ(detector.currentResolution, (engine::Vector2{1080, 2400}));

    scene.Resize(2400, 1080);
    scene.runtime->RunFor(0.2);
    ASSERT_EQ(scene.events.size(), 1u);
    EXPECT_EQ(scene.events[0], (engine::Vector2{2400, 1080}));
    EXPECT_EQ(detector.screenType, ScreenType::ExtraWide);
    EXPECT_EQ(detector.currentResolution, (engine::Vector2{2400, 1080}));
    // The poll that raised the event also accepted the new size, so the later polls find no
    // difference.
    scene.runtime->RunFor(2.0);
    EXPECT_EQ(scene.events.size(), 1u);
}

// Adding a second detector must not redirect code that reaches the first one through Instance.
TEST(ResolutionDetector, TheFirstDetectorKeepsTheInstance) {
    ScreenScene scene(1280, 800);
    ResolutionDetector& first = scene.AddResolutionDetector();
    scene.AddResolutionDetector();
    EXPECT_EQ(ResolutionDetector::Instance.get(), &first);
}

struct ReturnCase {
    const char* name;
    bool resume;      // back from pause; else focus regained
    bool resized;     // the screen changed while the app was away
    size_t expected;  // events raised afterwards
};

// After a resume the delayed recalculation raises the event without taking the size as accepted, so a change made
// while the app was away is announced twice: by the recalculation and by the next poll.
TEST(ResolutionDetector, ComingBackRecalculatesAndAChangeIsAnnouncedTwice) {
    // Without a change the one event comes from the recalculation alone, since the poll sees the
    // size it already knows. Losing and regaining the focus gives the same counts as pausing and
    // resuming.
    const ReturnCase cases[] = {
        {"resume after a change", true, true, 2},
        {"resume without a change", true, false, 1},
        {"focus after a change", false, true, 2},
        {"focus without a change", false, false, 1},
    };
    for (const ReturnCase& c : cases) {
        ScreenScene scene(1280, 800);
        scene.AddResolutionDetector();
        // Lets the start-up finish, so that the events counted below all belong to the return.
        scene.runtime->RunFor(1.0);
        if (c.resume)
            scene.runtime->SendApplicationPause(true);
        else
            scene.runtime->SendApplicationFocus(false);
        // No frame runs between leaving and coming back, so the poll cannot pick up the new size
        // early and change the count.
        if (c.resized)
            scene.Resize(1920, 1080);
        if (c.resume)
            scene.runtime->SendApplicationPause(false);
        else
            scene.runtime->SendApplicationFocus(true);
        scene.runtime->RunFor(1.0);
        EXPECT_EQ(scene.events.size(), c.expected) << c.name;
        // Both announcements carry the final size; the old one is not sent again after a change.
        for (engine::Vector2 size : scene.events)
            EXPECT_EQ(size, c.resized ? (engine::Vector2{1920, 1080}) : (engine::Vector2{1280, 800})) << c.name;
    }
}

// The viewport is given in fractions of the screen, so {0, 0, 1, 1} is the whole screen without
// bars.
struct LetterboxCase {
    int width, height;
    bool multiWindow;
    engine::Rect viewport;
    bool bars;
};

TEST(ResolutionDetector, LetterboxesNearlySquareAndVeryWideScreens) {
    // The height share of a 1:1 screen, with 1.4 as the ratio the picture is narrowed to.
    const float square = 1 / 1.4f;
    // The picture's height is the screen ratio / 1.4 and the rest is split evenly: 1.05 / 1.4 =
    // 0.75 leaves 0.125 above and below. In a single window 1.1 is left alone, while in
    // multi-window mode bars appear up to 1.2 and are gone at 1.21. On the wide side 2.85 is
    // untouched, but 3.0 is cut to 2.6, a width of 0.867, so the ratio that brings the bars is not
    // the one they aim for.
    const LetterboxCase cases[] = {
        {1000, 1000, false, {0, (1 - square) / 2, 1, square}, true},  // camera height 0.714
        {1050, 1000, false, {0, 0.125f, 1, 0.75f}, true},
        {1100, 1000, false, {0, 0, 1, 1}, false},
        {1100, 1000, true, {0, (1 - 1.1f / 1.4f) / 2, 1, 1.1f / 1.4f}, true},
        {1200, 1000, true, {0, (1 - 1.2f / 1.4f) / 2, 1, 1.2f / 1.4f}, true},
        {1210, 1000, true, {0, 0, 1, 1}, false},
        {1920, 1080, false, {0, 0, 1, 1}, false},
        {2850, 1000, false, {0, 0, 1, 1}, false},
        {3000, 1000, false, {(1 - 2.6f / 3) / 2, 0, 2.6f / 3, 1}, true},  // bars left and right
    };
    for (const LetterboxCase& c : cases) {
        engine::DeviceProfile device;
        device.kind = "tablet";  // rotates freely, so the detector never turns the screen
        device.multiWindow = c.multiWindow;
        ScreenScene scene(c.width, c.height, device);
        scene.AddDeviceTypeDetector();
        ResolutionDetector& detector = scene.AddResolutionDetector();
        scene.runtime->RunFrames(3);
        // Both cameras get the same viewport; if one were missed, the two would no longer line up.
        for (engine::Camera* camera : {detector.mainCamera.get(), detector.GameplayCamera.get()}) {
            const engine::Rect r = camera->rect();
            EXPECT_NEAR(r.x, c.viewport.x, 1e-4) << c.width << " x " << c.height << " " << c.multiWindow;
            EXPECT_NEAR(r.y, c.viewport.y, 1e-4) << c.width << " x " << c.height << " " << c.multiWindow;
            EXPECT_NEAR(r.width, c.viewport.width, 1e-4) << c.width << " x " << c.height << " " << c.multiWindow;
            EXPECT_NEAR(r.height, c.viewport.height, 1e-4) << c.width << " x " << c.height << " " << c.multiWindow;
        }
        EXPECT_EQ(detector.LetterBoxGameObject->activeSelf(), c.bars) << c.width << " x " << c.height;
    }
}

TEST(ResolutionDetector, LetterboxingFollowsAResizedWindow) {
    ScreenScene scene(1280, 800);
    ResolutionDetector& detector = scene.AddResolutionDetector();
    scene.runtime->RunFrames(2);
    EXPECT_EQ(detector.mainCamera->rect(), (engine::Rect{0, 0, 1, 1}));
    scene.Resize(1000, 1000);
    scene.runtime->RunFrames(2);
    EXPECT_NEAR(detector.mainCamera->rect().height, 0.714f, 1e-3);
    EXPECT_TRUE(detector.LetterBoxGameObject->activeSelf());
    // Going back to a normal ratio has to undo the letterbox: the viewport is full again and the
    // bars are switched off, with nothing left over from the square window.
    scene.Resize(1920, 1080);
    scene.runtime->RunFrames(2);
    EXPECT_EQ(detector.GameplayCamera->rect(), (engine::Rect{0, 0, 1, 1}));
    EXPECT_FALSE(detector.LetterBoxGameObject->activeSelf());
}

TEST(ResolutionDetector, ThePauseScreenIsShownOnceAndResumingRestoresTheClock) {
    ScreenScene scene(1280, 800);
    ResolutionDetector& detector = scene.AddResolutionDetector();
    // Stops the test here if the pause template is not registered, since the checks below need an
    // object made from it.
    ASSERT_TRUE(engine::TemplateRegistry::Has(ResolutionDetector::kGamePauseTemplate));
    scene.runtime->Frame();
    detector.CheckForPauseGame();
    // The second call finds the pause screen already enabled and must not make another; the count
    // of children below would be 2.
    detector.CheckForPauseGame();
    ASSERT_TRUE(detector.GamePauseEnable);
    ASSERT_TRUE(detector.GamePause);
    EXPECT_EQ(detector.GamePause->name(), "GamePause");
    EXPECT_EQ(detector.GamePause->transform().parent(), &scene.root());
    int shown = 0;
    for (engine::Transform* child : scene.root().children())
        shown += child->gameObject().name() == "GamePause";
    EXPECT_EQ(shown, 1);

    // The clock is stopped by hand, so the value of 1 at the end can only come from resuming.
    engine::Time::SetTimeScale(0);
    detector.ResumeGame();
    // The removal is looked for one frame later, so the object does not have to vanish within the
    // call itself.
    scene.runtime->Frame();
    EXPECT_FALSE(detector.GamePauseEnable);
    EXPECT_FALSE(scene.root().Find("GamePause"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

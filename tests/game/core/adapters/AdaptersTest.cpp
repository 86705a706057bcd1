// The layout adapters: the scale or position each takes by screen type (and, for ObjectPosition, by top screen),
// when they apply, the copied particle scale, and the capped text width.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/adapters/CustomObjectPosition.h"
#include "game/core/adapters/ObjectPosition.h"
#include "game/core/adapters/ObjectScale.h"
#include "game/core/adapters/ParticleScaler.h"
#include "game/core/adapters/ScreenScale.h"
#include "game/core/adapters/selfSizeHandler.h"
#include "tests/game/core/device/ScreenTestScene.h"

namespace {

using engine::Vector3;
using screentest::ControllersOnly;
using screentest::ScreenScene;

// A screen of each type, in the order of the adapters' six fields.
struct ScreenOfType {
    // The type expected for this size; the ObjectScale test picks its expected value by it.
    ScreenType type;
    int width, height;
};
// The order matters: tests use the index here to pick the matching scale or position, so moving a
// row means moving their values too. The aspect grows along the list, from 1.33 for 1024 x 768 to
// 2.22 for 2400 x 1080.
const ScreenOfType kScreens[] = {
    {ScreenType::ExtraTall, 1024, 768}, {ScreenType::Tall, 1440, 1000}, {ScreenType::NormalTall, 1280, 800},
    {ScreenType::Normal, 1920, 1080},   {ScreenType::Wide, 2160, 1080}, {ScreenType::ExtraWide, 2400, 1080},
};

// Differs from 1 and from every scale the tests set, so an untouched object can be told from a
// rescaled one.
const Vector3 kTemplateScale{0.5f, 0.5f, 0.5f};

// An object under the canvas carrying adapter T, its fields set before it wakes, as a template does.
template <class T, class Setup>
T& Adapter(ScreenScene& scene, Setup setup, engine::Transform* parent = nullptr) {
    // The scope has to cover both AddComponent and setup; with setup outside it, the adapter could
    // wake with its default fields.
    engine::ConstructionScope scope;
    // The position (11, 12) is what the ObjectPosition test expects when an adapter leaves the
    // object where it was.
    engine::GameObject& object = engine::AddUIObject(parent ? *parent : scene.root(), "Adapted",
                                                     engine::Placement::Centre({200, 100}, {11, 12}));
    object.transform().SetLocalScale(kTemplateScale);
    T& adapter = object.AddComponent<T>();
    setup(adapter);
    return adapter;
}

// Compares with a tolerance, since some scales are computed, such as an aspect divided by 1.6.
void ExpectScale(const engine::Transform& t, Vector3 expected, const std::string& label) {
    const Vector3 s = t.localScale();
    EXPECT_NEAR(s.x, expected.x, 1e-5) << label;
    EXPECT_NEAR(s.y, expected.y, 1e-5) << label;
    EXPECT_NEAR(s.z, expected.z, 1e-5) << label;
}

TEST(ObjectScale, TakesTheScaleOfTheScreenType) {
    // Six different values in the order of kScreens, so taking the wrong field shows up as a wrong
    // number.
    const Vector3 own[] = {{0.7f, 0.7f, 0.7f}, {0.8f, 0.8f, 0.8f}, {0.85f, 0.85f, 0.85f},
                           {1.1f, 1.1f, 1.1f}, {1.2f, 1.2f, 1.2f}, {1.3f, 1.3f, 1.3f}};
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        const ScreenOfType& screen = kScreens[i];
        // Both modes run on every screen, each in a new scene, so no scale carries over from the
        // run before.
        for (bool custom : {true, false}) {
            ScreenScene scene(screen.width, screen.height);
            // The detector is there before the adapter, so a single frame is enough for the scale
            // to be applied.
            scene.AddResolutionDetector();
            ObjectScale& adapter = Adapter<ObjectScale>(scene, [&](ObjectScale& a) {
                a.customScale = custom;
                a.ExtraTallScreenScale = own[0];
                a.TallScreenScale = own[1];
                a.NormalTallScreenScale = own[2];
                a.NormalScreenScale = own[3];
                a.WideScreenScale = own[4];
                a.ExtraWideScreenScale = own[5];
            });
            scene.runtime->Frame();
            Vector3 expected = kTemplateScale;  // without customScale: ExtraTall, NormalTall and ExtraWide keep it
            if (custom)
                expected = own[i];
            else if (screen.type == ScreenType::Tall)
                expected = own[1];
            else if (screen.type == ScreenType::Normal || screen.type == ScreenType::Wide)
                expected = own[4];  // Normal screens take the wide scale
            ExpectScale(
                adapter.transform(), expected,
                std::to_string(screen.width) + " x " + std::to_string(screen.height) + (custom ? " custom" : ""));
        }
    }
}

// A 1920 x 1080 screen without customScale takes the wide scale, and that defaults to zero: a
// template that leaves it unset shrinks its object to nothing.
TEST(ObjectScale, KeepsItsDefaultsSoATemplateMustSetTallAndWide) {
    ScreenScene scene(1920, 1080);
    scene.AddResolutionDetector();
    ObjectScale& adapter = Adapter<ObjectScale>(scene, [](ObjectScale&) {});
    scene.runtime->Frame();
    ExpectScale(adapter.transform(), {0, 0, 0}, "Normal with the default wide scale");
    // A bare instance, used only to read the default values of the fields.
    ObjectScale defaults;
    EXPECT_EQ(defaults.ExtraTallScreenScale, (Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(defaults.NormalTallScreenScale, (Vector3{0.85f, 0.85f, 0.85f}));
    EXPECT_EQ(defaults.NormalScreenScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(defaults.ExtraWideScreenScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(defaults.TallScreenScale, (Vector3{0, 0, 0}));
}

// The adapter is enabled while no detector exists, and must still find the scale once one turns
// up.
TEST(ObjectScale, WaitsForALateDetector) {
    ScreenScene scene(1440, 1000);
    ObjectScale& adapter = Adapter<ObjectScale>(scene, [](ObjectScale& a) { a.TallScreenScale = {0.8f, 0.8f, 1}; });
    // This frame passes without a detector, so the first attempt has nothing to read.
    scene.runtime->Frame();
    scene.AddResolutionDetector();
    scene.runtime->Frame();
    // The detector's arrival does not trigger the adapter; the scale changes only with its own
    // delayed call.
    ExpectScale(adapter.transform(), kTemplateScale, "before the delayed call");
    scene.runtime->RunFor(0.3);
    ExpectScale(adapter.transform(), {0.8f, 0.8f, 1}, "0.3 s after its enable");
}

TEST(ScreenScale, ScalesByTheAspectOnTallScreens) {
    struct Case {
        int width, height;
        Vector3 expected;
    };
    // On Tall screens x and y become the aspect divided by 1.6 while z is 1: 1440 / 1000 is 1.44,
    // giving 0.9, and 1500 / 1000 is 1.5, giving 0.9375. ExtraTall, NormalTall and ExtraWide keep
    // the template's scale.
    const Case cases[] = {
        {1440, 1000, {0.9f, 0.9f, 1}},  // Tall at aspect 1.44
        {1500, 1000, {1500 / 1600.0f, 1500 / 1600.0f, 1}},
        {1920, 1080, {1.2f, 1.2f, 1.2f}},  // Normal and Wide take the wide scale
        {2160, 1080, {1.2f, 1.2f, 1.2f}},
        {1024, 768, kTemplateScale},
        {1280, 800, kTemplateScale},
        {2400, 1080, kTemplateScale},
    };
    for (const Case& c : cases) {
        ScreenScene scene(c.width, c.height);
        scene.AddResolutionDetector();
        ScreenScale& adapter = Adapter<ScreenScale>(scene, [](ScreenScale& a) {
            a.wideScreenScale = {1.2f, 1.2f, 1.2f};
        });
        scene.runtime->Frame();
        ExpectScale(adapter.transform(), c.expected, std::to_string(c.width) + " x " + std::to_string(c.height));
    }
}

// The adapter acts on changes of the screen. One that happens while it is disabled is missed and
// not made up for on enabling.
TEST(ScreenScale, FollowsAChangeButNotAnEnable) {
    ScreenScene scene(1920, 1080);
    scene.AddResolutionDetector();
    ScreenScale& adapter = Adapter<ScreenScale>(scene, [](ScreenScale& a) { a.wideScreenScale = {1.2f, 1.2f, 1.2f}; });
    scene.runtime->Frame();
    scene.Resize(1440, 1000);
    // A resize is not applied at once, so time has to pass before the scale is read.
    scene.runtime->RunFor(0.25);
    ExpectScale(adapter.transform(), {0.9f, 0.9f, 1}, "after the change");
    adapter.SetEnabled(false);
    // Back to a screen that calls for 1.2 while the adapter is off; a catch-up on enabling would
    // therefore show as 1.2 instead of 0.9.
    scene.Resize(1920, 1080);
    scene.runtime->RunFor(0.25);
    adapter.SetEnabled(true);
    scene.runtime->Frame();
    ExpectScale(adapter.transform(), {0.9f, 0.9f, 1}, "enabled again, waiting for the next change");
    // From Normal to Wide: both take the wide scale, so the missed value arrives with this change.
    scene.Resize(2160, 1080);
    scene.runtime->RunFor(0.25);
    ExpectScale(adapter.transform(), {1.2f, 1.2f, 1.2f}, "after the next change");
}

// The adapter writes one value, 1.44 / 1.6 = 0.9, into the local scale of itself and of each
// object below it, here three levels deep. Unlike ScreenScale it sets z as well.
TEST(ParticleScaler, GivesEveryDescendantItsOwnScale) {
    ScreenScene scene(1440, 1000);
    scene.AddResolutionDetector();
    ParticleScaler& adapter = Adapter<ParticleScaler>(scene, [](ParticleScaler&) {});
    // The descendants are added before the first frame, so they exist when the adapter applies its
    // scale.
    engine::GameObject& child = engine::AddUIObject(adapter.gameObject(), "Child", engine::Placement::Stretch());
    engine::GameObject& grandchild = engine::AddUIObject(child, "Grandchild", engine::Placement::Stretch());
    engine::GameObject& deepest = engine::AddUIObject(grandchild, "Deepest", engine::Placement::Stretch());
    // A scale of its own does not protect a descendant: this 3 is replaced by 0.9.
    grandchild.transform().SetLocalScale({3, 3, 3});
    scene.runtime->Frame();
    for (engine::GameObject* o : {&adapter.gameObject(), &child, &grandchild, &deepest})
        ExpectScale(o->transform(), {0.9f, 0.9f, 0.9f}, o->name());  // the same value, not multiplied
}

TEST(ParticleScaler, ADescendantWithoutARectangleIsLoggedAndLeftAlone) {
    ScreenScene scene(1440, 1000);
    scene.AddResolutionDetector();
    ParticleScaler& adapter = Adapter<ParticleScaler>(scene, [](ParticleScaler&) {});
    // Created as a plain object, without the rectangle that AddUIObject gives.
    engine::GameObject& plain = engine::GameObject::Create("Plain", &adapter.transform());
    // Added after the plain object, so it also shows that the walk goes on past the one it cannot
    // scale.
    engine::GameObject& sibling = engine::AddUIObject(adapter.gameObject(), "Sibling", engine::Placement::Stretch());
    // Capturing must start before the frame that writes the message.
    engine::LogCapture log;
    scene.runtime->Frame();
    EXPECT_TRUE(log.Contains("Plain"));
    ExpectScale(plain.transform(), {1, 1, 1}, "plain");
    ExpectScale(sibling.transform(), {0.9f, 0.9f, 0.9f}, "sibling");
}

// Gives each field its own number, 1 to 6 in the order of kScreens, so the resulting position
// names the field that was used. The call operator is a template so that both position adapters
// can share it.
struct PositionSetup {
    template <class T>
    void operator()(T& a) const {
        a.ExtraTall = {1, 1, 0};
        a.Tall = {2, 2, 0};
        a.NormalTall = {3, 3, 0};
        a.Normal = {4, 4, 0};
        a.Wide = {5, 5, 0};
        a.ExtraWide = {6, 6, 0};
    }
};

TEST(CustomObjectPosition, TakesThePositionOfTheScreenType) {
    for (size_t i = 0; i < std::size(kScreens); ++i) {
        ScreenScene scene(kScreens[i].width, kScreens[i].height);
        scene.AddResolutionDetector();
        auto& adapter = Adapter<CustomObjectPosition>(scene, PositionSetup{});
        scene.runtime->Frame();
        // PositionSetup counts from 1 and the index from 0: Normal, at index 3, gives (4, 4).
        const float n = static_cast<float>(i + 1);
        EXPECT_EQ(adapter.rectTransform()->anchoredPosition(), (engine::Vector2{n, n})) << kScreens[i].width;
    }
}

TEST(ObjectPosition, MovesOnlyUnderTheNamedScreensUnlessTallNormalOrWide) {
    struct Case {
        int width, height;
        // Name of the screen on top of the stack; an empty string means that no screen is pushed.
        const char* top;
        engine::Vector2 expected;
    };
    // Tall, Normal and Wide move under any screen, even with an empty stack. The other three types
    // move only under the named ones: 2400 x 1080 keeps (11, 12) under GamePlay but takes (6, 6)
    // under ZumpoRoomRewamp.
    const Case cases[] = {
        {1280, 800, "MainScreen", {11, 12}},  // NormalTall keeps the template's position
        {1280, 800, "OnBoardingHelpPopup", {3, 3}}, {1280, 800, "ZumpoFriendsmainscreen", {3, 3}},
        {1280, 800, "OurStoryScreen", {3, 3}},      {1280, 800, "ZumpoRoomRewamp", {3, 3}},
        {1024, 768, "MainScreen", {11, 12}},        {2400, 1080, "GamePlay", {11, 12}},
        {2400, 1080, "ZumpoRoomRewamp", {6, 6}},    {1440, 1000, "MainScreen", {2, 2}},
        {1920, 1080, "MainScreen", {4, 4}},         {2160, 1080, "", {5, 5}},
    };
    for (const Case& c : cases) {
        ScreenScene scene(c.width, c.height);
        ControllersOnly controllers;
        // Tests the first character, which is the terminator for an empty name.
        if (*c.top)
            controllers.Push(c.top);
        scene.AddResolutionDetector();
        auto& adapter = Adapter<ObjectPosition>(scene, PositionSetup{});
        scene.runtime->Frame();
        EXPECT_EQ(adapter.rectTransform()->anchoredPosition(), c.expected) << c.width << " " << c.top;
    }
}

// Leaving a named screen does not bring back the template's position; the adapter simply stops
// moving the object.
TEST(ObjectPosition, KeepsItsLastPositionUnderAnotherScreen) {
    ScreenScene scene(1280, 800);
    ControllersOnly controllers;
    controllers.Push("OnBoardingHelpPopup");
    scene.AddResolutionDetector();
    auto& adapter = Adapter<ObjectPosition>(scene, PositionSetup{});
    scene.runtime->Frame();
    ASSERT_EQ(adapter.rectTransform()->anchoredPosition(), (engine::Vector2{3, 3}));
    controllers.Push("MainScreen");
    // One pixel more gives the adapter a change to react to without altering the type, so only the
    // new top screen can make a difference.
    scene.Resize(1281, 800);  // still NormalTall
    scene.runtime->RunFor(0.25);
    EXPECT_EQ(adapter.rectTransform()->anchoredPosition(), (engine::Vector2{3, 3}));
}

// The cap works in one direction: 600 is cut to 500, while 400 stays 400.
TEST(selfSizeHandler, NarrowsAWideBoxAndNeverWidensIt) {
    struct Case {
        float width, maxWidth, expected;
    };
    for (const Case& c : {Case{600, 500, 500}, Case{400, 500, 400}, Case{500, 500, 500}}) {
        ScreenScene scene(1280, 800);
        engine::GameObject& box = engine::AddUIObject(scene.root(), "Text", engine::Placement::Centre({c.width, 80}));
        // The box stays inactive until maxWidth is set, because the handler does its work on
        // activation.
        box.SetActive(false);
        auto& fitter = box.AddComponent<engine::ContentSizeFitter>();
        fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        box.AddComponent<selfSizeHandler>().maxWidth = c.maxWidth;
        box.SetActive(true);
        EXPECT_EQ(box.rectTransform()->sizeDelta(), (engine::Vector2{c.expected, 80})) << c.width;
        // The fitter ends up disabled even when the box was narrow enough, so it cannot set the
        // width again afterwards.
        EXPECT_FALSE(fitter.enabled()) << c.width;
    }
    // This second part has no fitter, so the handler must also cope without one.
    ScreenScene scene(1280, 800);
    engine::GameObject& box = engine::AddUIObject(scene.root(), "Text", engine::Placement::Centre({600, 80}));
    box.SetActive(false);
    auto& handler = box.AddComponent<selfSizeHandler>();
    handler.maxWidth = 500;
    box.SetActive(true);
    box.SetActive(false);
    // With the cap raised to 800 the box keeps its 500: the handler starts from the current width
    // and does not remember the original 600.
    handler.maxWidth = 800;
    box.SetActive(true);
    EXPECT_EQ(box.rectTransform()->sizeDelta().x, 500);
}

}  // namespace

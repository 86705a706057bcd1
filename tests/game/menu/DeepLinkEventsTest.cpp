// The deep-link receiver in the real main scene: which links record an event, and what the pending event does
// when its action runs with the menu on top or covered.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/Preferences.h"
#include "game/core/ui/ScreenPress.h"
#include "game/flow/PreferenceKeys.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/PreferenceKeys.h"
#include "support/MainSceneRun.h"

using game::ScreenPress;

namespace {

using testsupport::MainSceneRun;

// The link is cut at its equals signs and the second piece is the name, so "open?x=colorrain=y"
// still gives "colorrain". A link without the sign, a name in other case and an unknown name
// record nothing.
TEST(IOSEventManager, OnlyTheExactNameBetweenTheFirstAndSecondEqualsSignIsRecorded) {
    MainSceneRun run;
    IOSEventManager& links = *IOSEventManager::Instance;
    struct Case {
        const char* url;
        const char* pending;
    };
    for (Case c : {Case{"colouring://open?x=colorrain", "colorrain"},
                   Case{"colouring://open?x=colorrain=y", "colorrain"}, Case{"colouring://colorrain", ""},
                   Case{"colouring://open?x=ColorRain", ""}, Case{"colouring://open?x=nosuchevent", ""}}) {
        // Without this, the name recorded by an earlier case could stay behind and hide a link
        // that recorded nothing.
        links.myEventName.clear();
        ASSERT_TRUE(engine::DeepLinks::Instance().Activate(c.url).ok()) << c.url;
        EXPECT_EQ(links.myEventName, c.pending) << c.url;
    }
}

TEST(IOSEventManager, AGoneReceiverHearsNoLinksAndANewOneDoes) {
    MainSceneRun run;
    engine::Destroy(&IOSEventManager::Instance->gameObject());
    // The receiver is gone only after a frame has run; the link sent next must find nobody and
    // still be accepted.
    run.Frames(1);
    EXPECT_EQ(IOSEventManager::Instance.get(), nullptr);
    ASSERT_TRUE(engine::DeepLinks::Instance().Activate("colouring://open?e=newimages").ok());
    auto& fresh = engine::GameObject::Create("Links").AddComponent<IOSEventManager>();
    // The new receiver gets a frame to start listening before the next link comes.
    run.Frames(1);
    ASSERT_TRUE(engine::DeepLinks::Instance().Activate("colouring://open?e=pixelmode").ok());
    EXPECT_EQ(fresh.myEventName, "pixelmode");
}

// The rows show that clearing depends on the event: under a popup "zumpoworksheet" stays pending
// for later, while "backtoschool" is dropped; "gardenroom" stays pending even with the menu on
// top.
TEST(IOSEventManager, ThePendingEventActsOnlyWithTheMenuOnTopAndClearsWhereItsActionSaysSo) {
    struct Case {
        const char* event;
        bool covered;         // a popup over the menu
        const char* opens;    // the top screen afterwards ("" : the menu or the popup stays)
        const char* pending;  // the pending event afterwards
    };
    for (Case c : {Case{"zumpoworksheet", false, "SelectPictureZumpoPages", ""},
                   Case{"zumpoworksheet", true, "", "zumpoworksheet"}, Case{"backtoschool", true, "", ""},
                   Case{"gardenroom", false, "", "gardenroom"}}) {
        // Each case gets its own scene, since an opened screen or a pending name would change the
        // next one.
        MainSceneRun run;
        IOSEventManager& links = *IOSEventManager::Instance;
        if (c.covered) {
            ASSERT_NE(ScreenPress::Open("YoutubePopup"), nullptr);
        }
        run.Frames(2);
        // Taken after the popup has opened, so it names the popup in the covered cases and the
        // menu in the others.
        const std::string before = run.stack().GetPeekScreenName();
        links.myEventName = c.event;
        links.StartCoroutine(links.IOSEventAction(0.1f));
        run.runtime->RunFor(1.5);
        // An empty expected name starts with the terminating zero, which selects the screen noted
        // before the action.
        EXPECT_EQ(run.stack().GetPeekScreenName(), *c.opens ? std::string(c.opens) : before) << c.event;
        EXPECT_EQ(links.myEventName, c.pending) << c.event;
    }
}

// The three keys start at 1, and the reads at the end also default to 1, so the test passes only
// if the action has really stored 0; merely deleting the keys would fail it.
TEST(IOSEventManager, TheSpringLinksShowTheWaterRevealBadgesAgain) {
    MainSceneRun run;
    IOSEventManager& links = *IOSEventManager::Instance;
    for (std::string_view key : {game::prefs::kWaterWowAlertICon, game::prefs::kWaterWowMainsScreenAlertICon,
                                 game::prefs::kNewWaterWowImageBundle1})
        engine::PlayerPrefs::SetInt(key, 1);
    links.myEventName = "springthemenew";
    links.StartCoroutine(links.IOSEventAction(0.1f));
    run.runtime->RunFor(1.0);
    for (std::string_view key : {game::prefs::kWaterWowAlertICon, game::prefs::kWaterWowMainsScreenAlertICon,
                                 game::prefs::kNewWaterWowImageBundle1})
        EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 1), 0) << key;
}

}  // namespace

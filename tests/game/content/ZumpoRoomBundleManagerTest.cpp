// The room loader's request one second in, and what the room bundle's arrival does: the first marks the main menu
// and the key, every one may request the garden, and the pending deep-link events it settles.
#include "game/content/ZumpoRoomBundleManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/RegistryTestSupport.h"
#include "game/core/preferences/PreferenceKeys.h"
#include "game/menu/IOSEventManager.h"
#include "game/menu/MainScreen.h"

namespace {

using engine::PlayerPrefs;

// Registers the English voice before the registry starts, so the recorded pack requests come from
// what a test does. A request stays unanswered until DeliverCurrent or a scripted failure ends it,
// which lets a test look at the state before and after an arrival.
class RoomBundle : public testsupport::RegistryTest {
  protected:
    void SetUp() override {
        RegistryTest::SetUp();
        StartLocales("EN");
        Register("sound_en");  // the start-up voice choice finds English and asks for nothing
        StartRegistry();
        runtime->RunFor(0.6);
    }
    // Goes through the real download queue. A room that is already registered is therefore
    // answered inside this call and no pack is fetched; tests that need a real fetch erase the
    // room from dictDownloadedBundles first.
    void RequestRoom() { queue->SetAssetPackInQueueForDownload(Request("zumporoomrewamp")); }
    // Looks through every pack request recorded since packs was last cleared, so a name stays
    // "asked" after its delivery.
    bool Asked(const std::string& name) const {
        const auto names = packs->names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // A main menu with the room's three icons as it shows them before the first download.
    MainScreen& PlaceMenu() {
        engine::GameObject& object = engine::GameObject::Create("MainScreen");
        auto& menu = object.AddComponent<MainScreen>();
        auto icon = [&](const char* name, bool active) {
            // The icons are children of the menu's object and are held by reference, so a test
            // changes and reads the same objects the menu works on.
            engine::GameObject& i = engine::GameObject::Create(name, &object.transform());
            i.SetActive(active);
            return engine::Ref<engine::GameObject>(&i);
        };
        menu.DownloadIconZumpoRoom = icon("DownloadIconZumpoRoom", true);
        menu.ProgressIconZumpoRoom = icon("ProgressIconZumpoRoom", true);
        menu.AlertIConZumpoRoom = icon("AlertIConZumpoRoom", false);
        return menu;
    }
    // The order is download, progress, alert. After a first arrival this reads {false, false,
    // true}: only the alert badge is left.
    static std::vector<bool> Icons(const MainScreen& menu) {
        return {menu.DownloadIconZumpoRoom->activeSelf(), menu.ProgressIconZumpoRoom->activeSelf(),
                menu.AlertIConZumpoRoom->activeSelf()};
    }
};

// No MainScreen exists here, so the arrival has to cope without a menu and still store the key.
TEST_F(RoomBundle, AFirstArrivalWithoutTheMainMenuSetsOnlyTheKey) {
    RequestRoom();
    DeliverCurrent();
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable), 1);
    EXPECT_FALSE(Asked("zumpogarden")) << "short of storage and the garden never opened";
}

TEST_F(RoomBundle, TheFirstArrivalShowsTheBadgeAndLaterOnesOnlyApplyTheGardenRule) {
    MainScreen& menu = PlaceMenu();
    RequestRoom();
    DeliverCurrent();
    EXPECT_EQ(Icons(menu), (std::vector<bool>{false, false, true}));

    // Puts the icons in the opposite state to the one the first arrival left. If a later arrival
    // touched them again, the comparison below would no longer read {true, false, false}.
    menu.DownloadIconZumpoRoom->SetActive(true);
    menu.AlertIConZumpoRoom->SetActive(false);
    // The opened garden is enough to have it requested whatever the storage, so the second arrival
    // has a visible effect although it leaves the icons alone.
    PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, 1);
    RequestRoom();  // answered at once: the room is loaded
    EXPECT_EQ(Icons(menu), (std::vector<bool>{true, false, false})) << "no badge the second time";
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable), 1);
    EXPECT_TRUE(Asked("zumpogarden")) << "the garden rule is applied on every arrival";
}

// Two separate ways lead to the garden: a connection together with enough free storage, or a
// garden that was opened before. The last case has no network and only 10 MB free and still asks
// for it, because the opened flag is 1.
TEST_F(RoomBundle, TheGardenFollowsWithRoomAndNetworkOrOnceOpenedEvenOffline) {
    struct Case {
        const char* network;
        double freeMb;
        int opened;
        bool garden;
    };
    // With wifi, 600 MB is enough and 400 MB is not, so the storage limit lies between the two.
    // The third case keeps the 600 MB and removes only the network.
    for (const Case& c : {Case{"wifi", 600, 0, true}, Case{"wifi", 400, 0, false}, Case{"none", 600, 0, false},
                          Case{"none", 10, 1, true}}) {
        SCOPED_TRACE(std::string(c.network) + " " + std::to_string(c.freeMb) + " " + std::to_string(c.opened));
        runtime->device().network = c.network;
        runtime->device().freeStorageMb = c.freeMb;
        PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, c.opened);
        // The previous case left the room registered. Without this the queue would answer at once,
        // no pack would be fetched and the check of the names below would fail.
        AssetBundleManager::dictDownloadedBundles.erase("zumporoomrewamp");
        packs->packs.clear();
        RequestRoom();
        ASSERT_EQ(packs->names(), std::vector<std::string>{"zumporoomrewamp"})
            << "the room goes to the asset packs whatever the connection";
        DeliverCurrent();
        EXPECT_EQ(Asked("zumpogarden"), c.garden);
        // A requested garden is now the queue's current fetch and would block the next case's
        // room. Delivering it frees the queue, and erasing it lets a later case ask for it again.
        if (c.garden) {
            DeliverCurrent();
            AssetBundleManager::dictDownloadedBundles.erase("zumpogarden");
        }
    }
}

TEST_F(RoomBundle, AFailedRoomChangesNothing) {
    // With the garden opened, any arrival would request it. The absent request at the end
    // therefore shows that a failure is not treated as an arrival.
    PlayerPrefs::SetInt(game::prefs::kISZumpoGardenOpen, 1);
    RequestRoom();
    packs->last().Fail(engine::AssetDeliveryErrorCode::NetworkError);
    // The failure is reported on a later frame, so the test waits for the finished event and then
    // runs a little longer to catch a late reaction.
    RunUntil([&] { return !finished.empty(); });
    runtime->RunFor(0.2);
    EXPECT_EQ(PlayerPrefs::GetInt(game::prefs::kIsNewZumpoRoomAvilable), 0);
    EXPECT_FALSE(Asked("zumpogarden"));
}

TEST_F(RoomBundle, TheFirstArrivalSettlesOnlyTheRoomsOwnDeepLinks) {
    IOSEventManager& links = engine::GameObject::Create("IOSEventManager").AddComponent<IOSEventManager>();
    struct Case {
        const char* event;
        const char* after;
    };
    // Without the main menu on top, only the winter theme is settled.
    for (const Case& c : {Case{"colorrain", "colorrain"}, Case{"wintertheme", ""}, Case{"springtheme", "springtheme"},
                          Case{"tikogarden", "tikogarden"}}) {
        SCOPED_TRACE(c.event);
        // Resetting the key makes this arrival count as the first one again, and erasing the room
        // makes it a real fetch. Both are needed in every pass, since the pass before left the key
        // set and the room loaded.
        PlayerPrefs::SetInt(game::prefs::kIsNewZumpoRoomAvilable, 0);
        AssetBundleManager::dictDownloadedBundles.erase("zumporoomrewamp");
        links.myEventName = c.event;
        RequestRoom();
        DeliverCurrent();
        EXPECT_EQ(links.myEventName, c.after);
    }
    // The last pass left the room loaded and its key at 1, so this request is answered at once as
    // a later arrival. The same event that a first arrival clears must now stay.
    links.myEventName = "wintertheme";
    RequestRoom();  // a later arrival
    EXPECT_EQ(links.myEventName, "wintertheme");
}

// The offline pass comes first, so the room is still unregistered when the online pass expects a
// fetch for it.
TEST_F(RoomBundle, TheLoaderAsksOneSecondInOnlyWhenOnline) {
    for (const char* network : {"none", "wifi"}) {
        SCOPED_TRACE(network);
        runtime->device().network = network;
        packs->packs.clear();
        engine::GameObject& object = engine::GameObject::Create("ZumpoRoomBundleManager");
        object.AddComponent<ZumpoRoomBundleManager>();
        // 0.95 s is just short of the one-second delay and the next 0.1 s brings the total to 1.05
        // s, just past it. The pair pins the moment of the request from both sides.
        runtime->RunFor(0.95);
        EXPECT_TRUE(packs->packs.empty());
        runtime->RunFor(0.1);
        EXPECT_EQ(Asked("zumporoomrewamp"), std::string(network) == "wifi");
        // Removes this pass's loader so that only one exists in the next pass and the requests
        // counted there are its own.
        engine::DestroyImmediate(&object);
    }
}

}  // namespace

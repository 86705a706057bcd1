// The download queue over a scripted asset-pack delivery: immediate answers, duplicates, priorities, the pause
// after each request and the registration of loaded bundles before anyone hears of them.
#include "game/content/download/AssetBundleDownloader.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/PreferenceKeys.h"

namespace {

using engine::AssetDeliveryErrorCode;

// Only the managers are set up. The scripted packs answer nothing by themselves, so a fetch stays
// open until the test calls Deliver or Fail, and each test decides when the queue may move on.
class DownloadQueue : public testsupport::ContentDownloadTest {
  protected:
    void SetUp() override { PlaceManagers(); }
};

// Not even a finished event comes for an empty name, so a caller cannot wait for one.
TEST_F(DownloadQueue, EmptyNameRaisesNothingAndQueuesNothing) {
    queue->SetAssetPackInQueueForDownload(Request(""));
    runtime->RunFrames(10);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue.empty());
    EXPECT_TRUE(packs->packs.empty());
}

TEST_F(DownloadQueue, RegisteredBundleIsAnsweredBeforeTheCallReturns) {
    auto loaded = Request("imagesbundle_2");
    loaded->myAsset = std::make_shared<engine::Bundle>();
    loaded->Status = MyAssetBundleStatus::Downloaded;
    // Entered straight into the registry, without the queue, so no earlier event or fetch can blur
    // the checks.
    AssetBundleManager::dictDownloadedBundles["imagesbundle_2"] = loaded;

    auto again = Request("imagesbundle_2");
    queue->SetAssetPackInQueueForDownload(again);
    // No frame has run since the call, so the event must have been raised inside it.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], again) << "the caller's own record is answered";
    EXPECT_EQ(again->Status, MyAssetBundleStatus::Downloaded);
    // The answer shares the registered bundle; it is the same object and not a second load.
    EXPECT_EQ(again->myAsset, loaded->myAsset);
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue.empty());
    EXPECT_TRUE(queue->currentDownloadingBundle.empty());
    EXPECT_TRUE(packs->packs.empty());
}

// Names decide what counts as a duplicate, not records. The ignored record gets neither an event
// nor a new status, so its owner must match events by name.
TEST_F(DownloadQueue, SecondRequestForAQueuedNameIsIgnored) {
    auto first = Request("imagesbundle_1");
    auto second = Request("imagesbundle_1");
    queue->SetAssetPackInQueueForDownload(first);
    queue->SetAssetPackInQueueForDownload(second);
    // The first request becomes current within the call, before any frame runs.
    EXPECT_EQ(queue->currentDownloadingBundle, "imagesbundle_1");
    packs->last().Deliver();
    runtime->RunFor(0.5);

    EXPECT_EQ(packs->names(), std::vector<std::string>{"imagesbundle_1"}) << "one fetch";
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], first);
    EXPECT_EQ(first->Status, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(second->Status, MyAssetBundleStatus::Waiting);
    EXPECT_EQ(AssetBundleManager::dictDownloadedBundles.at("imagesbundle_1"), first);
}

// A is already being fetched when the others arrive, so it finishes first. C and D with priority
// 100 then pass B, and they keep the order in which they were asked for: A, C, D, B.
TEST_F(DownloadQueue, HigherPriorityGoesFirstButNeverInterruptsAFetch) {
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_a"));
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_b"));
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_c", 100));
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_d", 100));
    runtime->RunFor(0.5);
    EXPECT_EQ(packs->names(), std::vector<std::string>{"imagesbundle_a"}) << "C waits for A";
    EXPECT_EQ(queue->currentDownloadingBundle, "imagesbundle_a");

    for (int served = 1; served <= 4; ++served) {
        // Exactly one new fetch per round shows that the queue never has two open. The 0.3 s after
        // each delivery is longer than the queue's pause, so the next one has started by then.
        ASSERT_EQ(packs->packs.size(), static_cast<size_t>(served));
        packs->last().Deliver();
        runtime->RunFor(0.3);
    }
    EXPECT_EQ(packs->names(),
              (std::vector<std::string>{"imagesbundle_a", "imagesbundle_c", "imagesbundle_d", "imagesbundle_b"}));
    EXPECT_EQ(finishedNames(), packs->names());
    EXPECT_TRUE(queue->lstAssetPackDownloadQueue.empty());
    EXPECT_TRUE(queue->currentDownloadingBundle.empty());
}

TEST_F(DownloadQueue, FailedRequestIsDroppedAndARepeatInItsPauseIgnored) {
    engine::LogCapture log;
    // A listener that asks again at once, as a screen reacting to a failure might.
    auto retry = engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle,
                                      [this](const std::shared_ptr<AssetInfo>& r) {
                                          if (r->Status == MyAssetBundleStatus::Error)
                                              queue->SetAssetPackInQueueForDownload(Request(r->Name));
                                      });
    auto failing = Request("imagesbundle_1");
    queue->SetAssetPackInQueueForDownload(failing);
    // Waits behind the failing request, so its start shows when the queue moves on.
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_2"));
    packs->last().Fail(AssetDeliveryErrorCode::NetworkError);

    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
    // Taken on the frame that reported the failure, as the start of the pause measured below.
    const double failedAt = engine::Time::timeAsDouble();
    EXPECT_EQ(failing->Status, MyAssetBundleStatus::Error);
    EXPECT_EQ(failing->ErrorDesc, "NetworkError");
    // A failed bundle must stay out of the registry, or the next request for it would be answered
    // as loaded.
    EXPECT_FALSE(AssetBundleManager::dictDownloadedBundles.count("imagesbundle_1"));

    ASSERT_TRUE(RunUntil([&] { return packs->packs.size() == 2; }));
    // The tiny allowance covers rounding in the summed frame times.
    EXPECT_GE(engine::Time::timeAsDouble() - failedAt, 0.1 - 1e-9) << "the next request starts after the pause";
    EXPECT_EQ(packs->names(), (std::vector<std::string>{"imagesbundle_1", "imagesbundle_2"}));
    packs->last().Deliver();
    runtime->RunFor(0.5);
    EXPECT_EQ(finishedNames(), (std::vector<std::string>{"imagesbundle_1", "imagesbundle_2"}))
        << "the repeat made during the pause got no event and no fetch";
    // The listener ran while the failed name was still in the queue. The name leaves only after
    // the pause, so the repeat was treated as a duplicate.
    EXPECT_TRUE(log.Contains("Asset Flow: imagesbundle_1 is queued already"));

    // After the pause a new request is served afresh.
    queue->SetAssetPackInQueueForDownload(Request("imagesbundle_1"));
    // No frame runs in between: with the queue idle, the fetch starts inside the call.
    EXPECT_EQ(packs->packs.size(), 3u);
}

TEST_F(DownloadQueue, LoadedLanguagePackIsCurrentBeforeAnyListenerHears) {
    std::shared_ptr<const engine::Bundle> current;
    std::string stored;
    bool registered = false;
    auto& registry = engine::GameObject::Create("AssetBundleManager").AddComponent<AssetBundleManager>();
    // What a listener finds when it hears of the pack.
    auto first =
        engine::Subscription(AssetBundleDownloader::OnDownloadedAssetBundle, [&](const std::shared_ptr<AssetInfo>& r) {
            // The values are copied inside the listener. Reading them after the run would show
            // only that they were set at some point, not that they were set before the event.
            current = AssetBundleManager::currentLangBundle;
            stored = engine::PlayerPrefs::GetString(game::prefs::kOtherLanguageName);
            registered = registry.isBundleContains(r->Name);
        });
    auto pack = Request("sound_fr");
    queue->StartDownloadLanguageBundle(pack);
    // Made by the test, so the checks can compare the very same object and not only its presence.
    auto bundle = std::make_shared<engine::Bundle>();
    packs->last().Deliver(bundle);
    runtime->RunFor(0.3);
    EXPECT_EQ(current, bundle);
    EXPECT_EQ(stored, "sound_fr");
    EXPECT_TRUE(registered);
    EXPECT_EQ(registry.GetAssetBundle("sound_fr"), bundle);
}

TEST_F(DownloadQueue, FailedLanguagePackChangesNeitherTheCurrentBundleNorThePreference) {
    queue->SetAssetPackInQueueForDownload(Request("sound_de"));
    packs->last().Fail(AssetDeliveryErrorCode::BundleUnavailable);
    runtime->RunFor(0.3);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]->ErrorDesc, "BundleUnavailable");
    EXPECT_EQ(AssetBundleManager::currentLangBundle, nullptr);
    // The key must not exist at all; a failure may not even write an empty value.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::prefs::kOtherLanguageName));
}

}  // namespace

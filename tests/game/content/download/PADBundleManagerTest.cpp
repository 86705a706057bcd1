// The asset-pack source: progress in whole percent, the cellular-data confirmation while the delivery waits for
// Wi-Fi, delivery errors, and the engine's simulated delivery end to end.
#include "game/content/download/PADBundleManager.h"

#include <gtest/gtest.h>

#include "engine/content/AssetPackDelivery.h"
#include "engine/content/BundlePacker.h"
#include "engine/core/Log.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/download/PlayAssetPackService.h"
#include "support/ScratchFolder.h"

using game::PlayAssetPackService;

namespace {

using engine::AssetDeliveryErrorCode;
using engine::AssetDeliveryStatus;

// Placing the managers in SetUp gives each test a live queue and asset-pack source. No real
// delivery runs here: a test takes the pack that was just retrieved from `packs` and sets its
// status and progress by hand, then runs frames so that the source notices.
class AssetPackSource : public testsupport::ContentDownloadTest {
  protected:
    void SetUp() override { PlaceManagers(); }
};

TEST(AssetPackProgress, WholePercentWithHalvesToEvenAndAtMostAHundred) {
    // Eighths are exact in binary, so these are true ties: 12.5 goes down to the even 12, 37.5 up
    // to the even 38 and 62.5 down to 62. Rounding halves up would give 13 and 63. The cap shows
    // at 1.5, which gives 100 and not 150.
    const std::pair<float, float> cases[] = {{0.f, 0.f},    {0.125f, 12.f},  {0.375f, 38.f}, {0.625f, 62.f},
                                             {0.5f, 50.f},  {0.999f, 100.f}, {1.f, 100.f},   {1.5f, 100.f},
                                             {0.004f, 0.f}, {0.256f, 26.f}};
    for (auto [progress, percent] : cases)
        EXPECT_EQ(PADBundleManager::ProgressPercent(progress), percent) << progress;
}

TEST_F(AssetPackSource, ReportsTheDeliveryProgressEveryTenthOfASecond) {
    auto request = Request("imagesbundle_1");
    // Queuing retrieves the pack and sends the 0 report within the call. No frame has run when the
    // next lines read both.
    queue->SetAssetPackInQueueForDownload(request);
    EXPECT_EQ(progress, std::vector<std::string>{"imagesbundle_1:0"}) << "the first report comes at once";
    auto& pack = packs->last();
    const std::pair<float, float> steps[] = {{0.125f, 12.f}, {0.375f, 38.f}, {0.5f, 50.f}, {1.25f, 100.f}};
    for (auto [delivered, percent] : steps) {
        pack.progress = delivered;
        // Slightly more than a tenth of a second, so at least one report falls into each step
        // whatever the frame times add up to.
        runtime->RunFor(0.11);
        EXPECT_EQ(request->Progress, percent) << delivered;
    }
    EXPECT_EQ(progress.back(), "imagesbundle_1:100");
    // Counted before Deliver(), so that a report sent along with the completion would show up as
    // well as a later one.
    const size_t reports = progress.size();
    pack.Deliver();
    runtime->RunFor(0.5);
    EXPECT_EQ(progress.size(), reports) << "no report once the delivery is done";
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Downloaded);
}

TEST_F(AssetPackSource, ConfirmationShowsOncePerEntryIntoWaitingForWifi) {
    auto request = Request("imagesbundle_1");
    queue->SetAssetPackInQueueForDownload(request);
    auto& pack = packs->last();
    pack.status = AssetDeliveryStatus::WaitingForWifi;
    // Ten frames in the same status must not open ten confirmations. The source has to react to
    // the change into WaitingForWifi, not to the status itself.
    runtime->RunFrames(10);
    ASSERT_EQ(packs->confirmations.size(), 1u);

    // The test plays the user by filling in the recorded confirmation. Accepting does not move the
    // fake pack on, so it stays in WaitingForWifi until the test changes its status.
    packs->confirmations[0]->done = true;
    packs->confirmations[0]->accepted = true;
    runtime->RunFrames(10);
    EXPECT_EQ(packs->confirmations.size(), 1u) << "still waiting for Wi-Fi after the answer: not asked again";

    // Frames have to run in Retrieving, otherwise the source would never see the pack leave
    // WaitingForWifi and the second entry would look like the first.
    pack.status = AssetDeliveryStatus::Retrieving;
    runtime->RunFrames(10);
    pack.status = AssetDeliveryStatus::WaitingForWifi;
    runtime->RunFrames(10);
    ASSERT_EQ(packs->confirmations.size(), 2u) << "a second entry asks again";
    packs->confirmations[1]->done = true;
    packs->confirmations[1]->accepted = true;
    // The pack goes straight from waiting to delivered, with no Retrieving in between, and the
    // request must still finish exactly once.
    pack.Deliver();
    runtime->RunFor(0.3);
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(AssetPackSource, DeclinedOrFailedConfirmationEndsTheRequestAndTheQueueMovesOn) {
    struct Case {
        bool error;
        const char* errorDesc;
    };
    // Both cases set `done` and leave `accepted` alone. The error flag by itself decides whether
    // the request ends as declined or as failed.
    const Case cases[] = {{false, "CellularDataConfirmationDeclined"}, {true, "CellularDataConfirmationFailed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorDesc);
        // The checks below use absolute indexes and sizes, so the records must start empty in each
        // pass.
        finished.clear();
        packs->packs.clear();
        packs->confirmations.clear();
        auto waiting = Request("sound_fr");
        queue->SetAssetPackInQueueForDownload(waiting);
        // The second request only queues up. `packs->last()` on the next line is still the pack
        // for sound_fr, because imagesbundle_2 is not retrieved until the first request has ended.
        queue->SetAssetPackInQueueForDownload(Request("imagesbundle_2"));
        packs->last().status = AssetDeliveryStatus::WaitingForWifi;
        runtime->RunFrames(5);
        ASSERT_EQ(packs->confirmations.size(), 1u);
        packs->confirmations[0]->done = true;
        packs->confirmations[0]->error = c.error;

        ASSERT_TRUE(RunFramesUntil([&] { return !finished.empty(); }, 30)) << "the request does not wait on for Wi-Fi";
        EXPECT_EQ(finished[0], waiting);
        EXPECT_EQ(waiting->Status, MyAssetBundleStatus::Error);
        EXPECT_EQ(waiting->ErrorDesc, c.errorDesc);
        // Two retrieved packs mean that the queue has moved on: sound_fr first, then
        // imagesbundle_2.
        ASSERT_TRUE(RunFramesUntil([&] { return packs->packs.size() == 2; }, 30));
        EXPECT_EQ(packs->last().name, "imagesbundle_2");
        packs->last().Deliver();
        runtime->RunFor(0.3);

        // Asked again later, the pack is retrieved afresh and the user is asked again.
        auto again = Request("sound_fr");
        queue->SetAssetPackInQueueForDownload(again);
        // The third retrieval is sound_fr again. Had the failed pack been reused, the size would
        // have stayed at 2.
        ASSERT_EQ(packs->packs.size(), 3u);
        packs->last().status = AssetDeliveryStatus::WaitingForWifi;
        runtime->RunFrames(5);
        EXPECT_EQ(packs->confirmations.size(), 2u);
        packs->confirmations[1]->done = true;
        packs->confirmations[1]->accepted = true;
        packs->last().Deliver();
        runtime->RunFor(0.3);
        EXPECT_EQ(again->Status, MyAssetBundleStatus::Downloaded);
        EXPECT_TRUE(again->ErrorDesc.empty());
        // The registry is static and now holds the bundles delivered in this pass. It is emptied
        // so that the next pass downloads the same names again.
        AssetBundleManager::dictDownloadedBundles.clear();
    }
}

TEST_F(AssetPackSource, DeliveryErrorEndsWithItsName) {
    const AssetDeliveryErrorCode codes[] = {AssetDeliveryErrorCode::AppUnavailable,
                                            AssetDeliveryErrorCode::InsufficientStorage,
                                            AssetDeliveryErrorCode::AccessDenied};
    // The same bundle name serves for each code. That works because a failed request leaves
    // nothing in the registry that could answer the next one, which the check after the loop
    // confirms.
    for (AssetDeliveryErrorCode code : codes) {
        auto request = Request("imagesbundle_1");
        queue->SetAssetPackInQueueForDownload(request);
        packs->last().Fail(code);
        runtime->RunFor(0.3);
        EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
        EXPECT_EQ(request->ErrorDesc, engine::AssetDeliveryErrorName(code));
        EXPECT_EQ(request->myAsset, nullptr);
    }
    EXPECT_FALSE(AssetBundleManager::dictDownloadedBundles.count("imagesbundle_1"));
}

// The same source on the engine's simulated delivery, with a voice pack packed for the test.
class SimulatedAssetPacks : public testsupport::ContentDownloadTest {
  protected:
    void SetUp() override {
        // The sample bundle is copied into a folder called sound_test, the name the tests request.
        // The sound_ prefix is what makes it a voice pack.
        const auto source = scratch_ / "sound_test";
        std::filesystem::copy(std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test", source,
                              std::filesystem::copy_options::recursive);
        auto packed = engine::BundlePacker::PackToFolder(source, scratch_ / "packs");
        ASSERT_TRUE(packed) << packed.error();
        // The delivery is a process-wide singleton, so this folder stays set beyond the test until
        // TearDown clears it.
        engine::AssetPackDelivery::Instance().SetPacksFolder(scratch_ / "packs");
        PlaceManagers();
        // The real service takes the place of the fake one. This has to follow PlaceManagers,
        // which provides `pad`, and come before the first request, which would otherwise go to the
        // fake.
        pad->service = std::make_shared<PlayAssetPackService>();
    }
    void TearDown() override { engine::AssetPackDelivery::Instance().SetPacksFolder({}); }

    testsupport::ScratchFolder scratch_{"pad-source"};
};

TEST_F(SimulatedAssetPacks, OnWifiThePackLoadsAndBecomesTheLanguageBundle) {
    auto request = Request("sound_test");
    queue->SetAssetPackInQueueForDownload(request);
    // With the simulated delivery the test cannot set a pack to delivered, so it runs until the
    // finished event arrives and then checks the result.
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Downloaded);
    ASSERT_NE(request->myAsset, nullptr);
    EXPECT_EQ(request->myAsset->LoadText("hello"), "Hello from the sample bundle.\n");
    EXPECT_EQ(AssetBundleManager::currentLangBundle, request->myAsset);
    // At least one more report must follow the initial 0. The values in between depend on the
    // simulation's timing and are not checked.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), "sound_test:0");
}

TEST_F(SimulatedAssetPacks, OnCarrierDataTheAnswerDecides) {
    // Accepted last: the pack it installs would be found by a later case.
    struct Case {
        const char* answer;
        MyAssetBundleStatus status;
        const char* errorDesc;
    };
    const Case cases[] = {{"decline", MyAssetBundleStatus::Error, "CellularDataConfirmationDeclined"},
                          {"fail", MyAssetBundleStatus::Error, "CellularDataConfirmationFailed"},
                          {"accept", MyAssetBundleStatus::Downloaded, ""}};
    for (auto [answer, status, errorDesc] : cases) {
        SCOPED_TRACE(answer);
        // Each answer gets a fresh runtime and an empty registry. The device settings follow the
        // restart, as they belong to the new runtime, and precede the request, which depends on
        // them.
        runtime.Restart();
        ClearRegistry();
        finished.clear();
        runtime->device().network = "cellular";
        runtime->device().cellularConfirmation = answer;
        // Capturing starts before the request, so the line logged when the confirmation appears
        // cannot be missed.
        engine::LogCapture log;
        PlaceManagers();
        pad->service = std::make_shared<PlayAssetPackService>();
        auto request = Request("sound_test");
        queue->SetAssetPackInQueueForDownload(request);
        ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
        EXPECT_EQ(request->Status, status);
        EXPECT_EQ(request->ErrorDesc, errorDesc);
        // Checked for accept too: a download that succeeded on carrier data without asking would
        // pass the status checks above.
        EXPECT_TRUE(log.Contains("cellular-data confirmation shown"));
    }
}

}  // namespace

/*
 * Fetches packs through the AssetPackDelivery singleton while a simulated device sets the network,
 * the free storage, the download speed and the user's answer. The fixture packs a sample bundle
 * into a scratch folder that acts as the source, and Start makes a runtime with its own data
 * folder for installed packs. A request moves on as frames run, from Pending through Retrieving,
 * or a wait for wifi, to Loaded or Failed. Settings on the singleton outlive a test, so they have
 * to be put back.
 */
#include "engine/content/AssetPackDelivery.h"

#include <gtest/gtest.h>

#include "engine/content/BundlePacker.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"
#include "support/Waits.h"

namespace {

using engine::AssetDeliveryErrorCode;
using engine::AssetDeliveryStatus;

class AssetPackDeliveryTest : public testing::Test {
  protected:
    void SetUp() override {
        // Packing the fixture anew gives both the pack to deliver and its exact size, which the
        // size and speed checks use.
        auto packed = engine::BundlePacker::PackToFolder(
            std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test", scratch_ / "packs");
        ASSERT_TRUE(packed) << packed.error();
        packSize_ = packed->bytes.size();
        delivery().SetPacksFolder(scratch_ / "packs");
    }
    // The singleton outlives the fixture and would otherwise keep pointing at a scratch folder of
    // a finished test.
    void TearDown() override { delivery().SetPacksFolder({}); }

    static engine::AssetPackDelivery& delivery() { return engine::AssetPackDelivery::Instance(); }

    engine::Runtime& Start(const std::string& network, const std::string& confirmation = "accept",
                           std::optional<double> downloadKbps = std::nullopt) {
        engine::RuntimeOptions options{.dataFolder = scratch_ / "data"};
        options.device.network = network;
        options.device.cellularConfirmation = confirmation;
        // Without a value no speed is set on the device, and the download runs at the delivery
        // service's own rate.
        options.device.downloadKbps = downloadKbps;
        // Assigning makes the new runtime before the old one is destroyed, so a test that starts a
        // second one must reset runtime_ first.
        runtime_ = std::make_unique<engine::Runtime>(options);
        return *runtime_;
    }

    // Runs frames until the request is done (at most `limit`); gives the frames run.
    int RunUntilDone(engine::AssetPackRequest& request, int limit = 600) {
        int frames = 0;
        // A request that never finishes returns exactly `limit`, so callers must still check
        // IsDone or the error.
        while (!request.IsDone() && frames < limit) {
            runtime_->Frame();
            ++frames;
        }
        return frames;
    }

    // Declared before the runtime and so destroyed after it: the runtime is gone before its data
    // folder is.
    testsupport::ScratchFolder scratch_{"asset-packs"};
    std::unique_ptr<engine::Runtime> runtime_;
    std::uint64_t packSize_ = 0;
};

TEST_F(AssetPackDeliveryTest, OnWifiThePackArrivesWithRealProgressOverSeveralFrames) {
    engine::Runtime& runtime = Start("wifi");
    auto request = delivery().RetrieveAssetBundleAsync("sample_test");
    // The call only queues the work. Even a pack that is at hand is not done before a frame has
    // run.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::Pending);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 0.f);

    std::vector<float> progress;
    bool sawRetrieving = false;
    ASSERT_TRUE(testsupport::StepUntil([&] { return request->IsDone(); },
                                       [&] {
                                           runtime.Frame();
                                           progress.push_back(request->DownloadProgress());
                                           // Retrieving is a passing state, so it is looked for
                                           // after every frame and remembered; at the end the
                                           // status is already Loaded.
                                           sawRetrieving =
                                               sawRetrieving || request->Status() == AssetDeliveryStatus::Retrieving;
                                       }))
        << "the pack never arrived";
    EXPECT_TRUE(sawRetrieving);
    EXPECT_GE(progress.size(), 8u) << "the download takes several frames";
    int rising = 0;
    for (size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]);
        // Counts the frames on which progress grew. Equal values are allowed between frames, but
        // at least six real steps are wanted, so a jump from 0 to 1 would fail.
        rising += progress[i] > progress[i - 1];
    }
    EXPECT_GE(rising, 6);
    EXPECT_FLOAT_EQ(progress.back(), 1.f);
    EXPECT_EQ(request->Error(), AssetDeliveryErrorCode::NoError);
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::Loaded);
    EXPECT_EQ(request->size(), packSize_);
    ASSERT_NE(request->AssetBundle(), nullptr);
    EXPECT_EQ(request->AssetBundle()->LoadText("hello"), "Hello from the sample bundle.\n");
    EXPECT_TRUE(std::filesystem::exists(engine::AssetPackDelivery::InstalledFolder() / "sample_test"));

    // An installed pack loads again without the network.
    runtime.device().network = "none";
    // With the network gone and the pack in the installed folder, success within three frames
    // shows that nothing was downloaded.
    auto again = delivery().RetrieveAssetBundleAsync("sample_test");
    EXPECT_LE(RunUntilDone(*again), 3);
    EXPECT_EQ(again->Error(), AssetDeliveryErrorCode::NoError);
    EXPECT_NE(again->AssetBundle(), nullptr);
}

TEST_F(AssetPackDeliveryTest, ASlowDevicesPackTakesAsLongAsItsSpeedSays) {
    // At 1 KiB a second a pack of B bytes needs about 60 B / 1024 frames.
    Start("wifi", "accept", 1.0);
    auto slow = delivery().RetrieveAssetBundleAsync("sample_test");
    // A pack of 2048 bytes, for example, gives 2048 × 60 / 1024 = 120 frames. The division rounds
    // down, which keeps it a lower bound, and the limit of four times that plus 60 stops a stalled
    // download.
    const int expected = static_cast<int>(packSize_ * 60 / 1024);
    EXPECT_GE(RunUntilDone(*slow, 4 * expected + 60), expected);
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->Error(), AssetDeliveryErrorCode::NoError);
}

TEST_F(AssetPackDeliveryTest, OnCarrierDataItWaitsForWifiUntilTheUserAccepts) {
    engine::Runtime& runtime = Start("cellular", "accept");
    auto request = delivery().RetrieveAssetBundleAsync("sample_test");
    // A few frames let the request find out that the network is cellular; it then waits instead of
    // failing.
    runtime.RunFrames(3);
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::WaitingForWifi);
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(delivery().cellularDataApproved());

    // The answer comes from the device's settings some frames later, so the confirmation is a
    // request of its own that has to be waited for.
    auto confirmation = delivery().ShowCellularDataConfirmation();
    EXPECT_FALSE(confirmation->IsDone());
    ASSERT_TRUE(testsupport::RunUntil(runtime, [&] { return confirmation->IsDone(); })) << "no answer came";
    EXPECT_FALSE(confirmation->Error());
    EXPECT_TRUE(confirmation->Accepted());
    EXPECT_TRUE(delivery().cellularDataApproved());

    // The request made before the approval carries on by itself; it is not asked for again.
    RunUntilDone(*request);
    EXPECT_EQ(request->Error(), AssetDeliveryErrorCode::NoError);
    EXPECT_NE(request->AssetBundle(), nullptr);
}

TEST_F(AssetPackDeliveryTest, DeclinedConfirmationKeepsWaitingUntilWifiConnects) {
    engine::Runtime& runtime = Start("cellular", "decline");
    auto request = delivery().RetrieveAssetBundleAsync("sample_test");
    runtime.RunFrames(2);
    auto confirmation = delivery().ShowCellularDataConfirmation();
    ASSERT_TRUE(testsupport::RunUntil(runtime, [&] { return confirmation->IsDone(); })) << "no answer came";
    EXPECT_FALSE(confirmation->Error());
    EXPECT_FALSE(confirmation->Accepted());
    // A refusal is an answer and not an error. A whole second passes to show that the request
    // neither starts nor fails because of it.
    runtime.RunFrames(60);
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::WaitingForWifi);

    // The waiting request notices the new network without another call.
    runtime.device().network = "wifi";
    RunUntilDone(*request);
    EXPECT_EQ(request->Error(), AssetDeliveryErrorCode::NoError);
}

TEST_F(AssetPackDeliveryTest, ConfirmationFailsWhenItCannotBeShown) {
    engine::Runtime& runtime = Start("cellular", "fail");
    // No request is waiting for wifi yet, so there is nothing to confirm and the call ends with an
    // error.
    auto nothingWaits = delivery().ShowCellularDataConfirmation();
    runtime.RunFrames(2);
    EXPECT_TRUE(nothingWaits->IsDone());
    EXPECT_TRUE(nothingWaits->Error());

    auto request = delivery().RetrieveAssetBundleAsync("sample_test");
    runtime.RunFrames(2);
    auto failing = delivery().ShowCellularDataConfirmation();
    ASSERT_TRUE(testsupport::RunUntil(runtime, [&] { return failing->IsDone(); })) << "no answer came";
    EXPECT_TRUE(failing->Error());
    // A failed confirmation must not count as consent, and the request goes on waiting.
    EXPECT_FALSE(failing->Accepted());
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::WaitingForWifi);
}

TEST_F(AssetPackDeliveryTest, FailuresEndWithTheirErrorCode) {
    auto tamper = [&] {
        auto bytes = engine::ReadFileBytes(scratch_ / "packs" / "sample_test").value();
        // Flipping one bit in the middle leaves the length and the start of the pack unchanged, so
        // the damage has to be found from the contents.
        bytes[bytes.size() / 2] ^= 0x40;
        ASSERT_TRUE(engine::WriteFileAtomic(scratch_ / "packs" / "broken", bytes));
    };
    tamper();
    struct Case {
        const char* what;
        std::string network;
        std::optional<double> freeMb;
        std::string pack;
        AssetDeliveryErrorCode error;
    };
    const Case cases[] = {
        {"no network", "none", {}, "sample_test", AssetDeliveryErrorCode::NetworkError},
        {"no such pack", "wifi", {}, "no_such_pack", AssetDeliveryErrorCode::BundleUnavailable},
        {"a path for a name", "wifi", {}, "../packs/sample_test", AssetDeliveryErrorCode::BundleUnavailable},
        {"too little storage", "wifi", 0.0001, "sample_test", AssetDeliveryErrorCode::InsufficientStorage},
        {"a damaged pack", "wifi", {}, "broken", AssetDeliveryErrorCode::InternalError},
    };
    for (const auto& c : cases) {
        // The order matters: the old runtime goes before its data folder is removed, and the new
        // one starts on an empty folder, so the check for installed packs sees this case alone.
        runtime_.reset();
        std::filesystem::remove_all(scratch_ / "data");
        engine::Runtime& runtime = Start(c.network);
        runtime.device().freeStorageMb = c.freeMb;
        // Capturing starts before the request is made, so an error logged during the call itself
        // is caught too.
        engine::LogCapture log;
        auto request = delivery().RetrieveAssetBundleAsync(c.pack);
        RunUntilDone(*request);
        ASSERT_TRUE(request->IsDone()) << c.what;
        EXPECT_EQ(request->Error(), c.error) << c.what;
        EXPECT_EQ(request->Status(), AssetDeliveryStatus::Failed) << c.what;
        EXPECT_EQ(request->AssetBundle(), nullptr) << c.what;
        EXPECT_TRUE(log.Contains(engine::AssetDeliveryErrorName(c.error))) << c.what;
        // Even the damaged pack, which is found only after it has been fetched, must leave nothing
        // in the installed folder.
        EXPECT_TRUE(engine::ListDirectory(engine::AssetPackDelivery::InstalledFolder()).empty())
            << c.what << ": nothing is installed";
    }
}

TEST_F(AssetPackDeliveryTest, LosingTheNetworkDuringTheDownloadFailsIt) {
    engine::Runtime& runtime = Start("wifi");
    // At 60 frames a second this leaves the pack far from complete after ten frames, so the
    // network is sure to be lost in the middle of it.
    delivery().SetBytesPerSecond(60);  // one byte a frame
    auto request = delivery().RetrieveAssetBundleAsync("sample_test");
    runtime.RunFrames(10);
    EXPECT_EQ(request->Status(), AssetDeliveryStatus::Retrieving);
    EXPECT_GT(request->DownloadProgress(), 0.f);
    runtime.device().network = "none";
    runtime.Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), AssetDeliveryErrorCode::NetworkError);
    // The rate belongs to the singleton, so it is set back to 8 MiB a second for the tests that
    // follow.
    delivery().SetBytesPerSecond(8ull << 20);
}

TEST(AssetDeliveryNames, ErrorCodesHaveNames) {
    // Pins the number as well as the name: code that treats zero as success relies on it.
    EXPECT_EQ(static_cast<int>(AssetDeliveryErrorCode::NoError), 0);
    EXPECT_EQ(engine::AssetDeliveryErrorName(AssetDeliveryErrorCode::NetworkError), "NetworkError");
    EXPECT_EQ(engine::AssetDeliveryErrorName(AssetDeliveryErrorCode::InsufficientStorage), "InsufficientStorage");
    EXPECT_EQ(engine::AssetDeliveryStatusName(AssetDeliveryStatus::WaitingForWifi), "WaitingForWifi");
}

}  // namespace

// Packs are looked for from the executable's own place, never at a path built into the program.
TEST(AssetPackPlaces, PacksAreFoundFromTheExecutablesPlace) {
    const std::filesystem::path bin = "/opt/colouring/bin";
    const auto places = engine::AssetPackDelivery::PackPlacesFor(bin);
    // Asserted before indexing, since a shorter list would be read past its end. The order is
    // checked too: beside the executable first, then the share folder, then the parent folder.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0], bin / "bundles");
    EXPECT_EQ(places[1], std::filesystem::path("/opt/colouring/share/colouring/bundles"));
    EXPECT_EQ(places[2], std::filesystem::path("/opt/colouring/bundles"));
    // An unknown executable folder gives no places at all, rather than paths relative to the
    // working directory.
    EXPECT_TRUE(engine::AssetPackDelivery::PackPlacesFor({}).empty());
}

// The HTTP bundle source against a loopback HTTPS server with a test authority: the cache first, the text
// manifest, verified downloads, the bundle server setting and a connection lost during a download.
#include "game/content/download/AWSBundleManager.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/content/BundlePacker.h"
#include "engine/content/Sha256.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "game/content/ContentTestSupport.h"
#include "game/content/download/URLManager.h"
#include "support/ScratchFolder.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/TestCertificates.h"

namespace {

using testsupport::LoopbackHttpServer;
using testsupport::LoopbackRequest;
using testsupport::LoopbackResponse;
using testsupport::TestCertificates;

constexpr const char* kName = "extras_pack";  // a bundle of category Other: served over HTTP

// Packs a real bundle, serves it over HTTPS and fetches it through the download queue. The
// server's handler reads manifest_, bundle_, hold_ and pauseMs_ anew for each request, so a test
// can change what is served between two fetches. packed_ keeps the untouched result for
// comparison.
class HttpBundleSource : public testsupport::ContentDownloadTest {
  protected:
    void SetUp() override {
        // The sample bundle and 96 KB that do not compress, so the download arrives in many pieces.
        const auto folder = scratch_ / kName;
        std::filesystem::copy(std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test", folder,
                              std::filesystem::copy_options::recursive);
        std::string noise(96 * 1024, '\0');
        // A fixed seed gives the same bytes in every run. The arithmetic wraps at 32 bits, and the
        // top byte is taken because the low bits of such a generator repeat after a short period.
        std::uint32_t state = 12345;
        for (char& c : noise)
            c = static_cast<char>((state = state * 1664525u + 1013904223u) >> 24);
        // The noise has to be in the folder before packing, since Pack takes the folder as it
        // stands.
        ASSERT_TRUE(engine::WriteFileAtomic(folder / "noise.bytes", noise));
        auto packed = engine::BundlePacker::Pack(folder);
        ASSERT_TRUE(packed) << packed.error();
        packed_ = std::move(packed.value());
        bundle_ = std::string(packed_.bytes.begin(), packed_.bytes.end());
        manifest_ = packed_.textManifest;
        // Written before Place, which points the HTTP client at this file as its certificate
        // authority.
        ASSERT_TRUE(engine::WriteFileAtomic(scratch_ / "ca.pem", TestCertificates::Get().authorityPem));
        Place();
    }
    // Releases a handler that still waits on hold_ when a test stops early. Otherwise its loop
    // would go on while the server is being destroyed.
    void TearDown() override { hold_ = false; }

    // The managers of a (new) run, pointed at the server when there is one.
    void Place() {
        PlaceManagers();
        aws->httpOptions.caFile = scratch_ / "ca.pem";
        if (server_)
            URLManager::Instance()->bundleServerURL = server_->url("/bundles");
    }
    // A restart of the game on the same data folder.
    void Restart() {
        runtime.Restart();
        // The registry of loaded bundles is static and would outlive the restart. If it kept the
        // bundle, the next request would be answered from memory and would never reach the disk
        // cache.
        ClearRegistry();
        finished.clear();
        progress.clear();
        Place();
    }

    // Starts the server, replacing an earlier one, and points the bundle setting at it. The
    // handler knows the manifest and the bundle and answers 404 to anything else. Passing another
    // identity changes only the certificate the server shows.
    LoopbackHttpServer& Serve(const testsupport::TlsIdentity& identity = TestCertificates::Get().server) {
        server_ = std::make_unique<LoopbackHttpServer>(
            [this](const LoopbackRequest& request) {
                const std::string bundlePath = std::string("/bundles/") + kName;
                if (request.target == bundlePath + ".manifest")
                    return LoopbackResponse{200, manifest_};
                if (request.target == bundlePath) {
                    // Only the bundle is held back; the manifest is answered at once. The request
                    // is already counted while it waits here, which lets a test act in the middle
                    // of a download.
                    while (hold_)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    // The noise alone fills 96 KB / 8 KB = 12 chunks, so even a short pause after
                    // each spreads the arrival over several frames.
                    return LoopbackResponse{.body = bundle_, .chunkBytes = 8192, .chunkPauseMs = pauseMs_};
                }
                return LoopbackResponse{404, "no such file"};
            },
            &identity);
        URLManager::Instance()->bundleServerURL = server_->url("/bundles");
        return *server_;
    }

    // Runs one request to its end and returns its record with the final status.
    std::shared_ptr<AssetInfo> Fetch(bool background = false) {
        auto request = Request(kName);
        request->isBackgroundDownload = background;
        // Taken before the request is queued, because a registered bundle is answered inside the
        // call. Counting afterwards would miss that event and wait for another.
        const size_t before = finished.size();
        queue->SetAssetPackInQueueForDownload(request);
        EXPECT_TRUE(RunUntil([&] { return finished.size() > before; })) << "the request never ended";
        runtime->RunFor(0.2);  // the queue's pause
        return request;
    }

    // Compares the whole target, so an empty suffix counts requests for the bundle itself and not
    // those for its manifest.
    int RequestsFor(const std::string& suffix) const {
        int count = 0;
        for (const auto& r : server_->requests())
            count += r.target == "/bundles/" + std::string(kName) + suffix;
        return count;
    }

    // Every file named "bundle" in the cache.
    std::vector<std::filesystem::path> CachedFiles() {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // With the error code form, a cache folder that does not exist ends the loop at once and
        // the result is empty instead of an exception.
        for (std::filesystem::recursive_directory_iterator it(runtime->dataFolder() / "BundleCache", ec), end;
             !ec && it != end; it.increment(ec))
            if (it->path().filename() == "bundle")
                files.push_back(it->path());
        return files;
    }

    testsupport::ScratchFolder scratch_{"http-source"};
    engine::PackedBundle packed_;
    std::string bundle_;
    std::string manifest_;
    std::atomic<bool> hold_{false};
    int pauseMs_ = 0;
    // Declared last and so destroyed first, while the strings and the flag its handler reads still
    // exist.
    std::unique_ptr<LoopbackHttpServer> server_;
};

TEST(HttpBundleProgress, WholeKilobytesOverTheTotalInKilobytes) {
    struct Case {
        std::uint64_t downloaded;
        float total;
        float percent;
    };
    // Only whole kilobytes count: 2047 bytes are 1 KB, and 1 of 4 KB is 25. 9000 bytes are 8 KB,
    // which gives exactly 100 of 8192. The halves go to the even number: 1 of 8 KB is 12.5 and
    // gives 12, 3 of 8 KB is 37.5 and gives 38. A total of 0 gives 0 instead of a division by
    // zero.
    const Case cases[] = {{0, 4096, 0},     {1023, 4096, 0},   {1024, 4096, 25},  {2047, 4096, 25}, {1024, 8192, 12},
                          {3072, 8192, 38}, {8192, 8192, 100}, {9000, 8192, 100}, {500, 0, 0},      {4096, 10240, 40}};
    for (const auto& c : cases)
        EXPECT_EQ(AWSBundleManager::ProgressPercent(c.downloaded, c.total), c.percent)
            << c.downloaded << " of " << c.total;
}

TEST_F(HttpBundleSource, OfflineWithNothingCachedEndsWithNetworkError) {
    // The server is up and could answer, so the empty request list shows that the device's offline
    // state alone stopped the fetch.
    LoopbackHttpServer& server = Serve();
    runtime->device().offline = true;
    auto request = Fetch();
    EXPECT_EQ(request->Status, MyAssetBundleStatus::NetworkError);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpBundleSource, WithoutAnHttpsServerOnlyTheCacheCanServe) {
    // The plain http address ends with the message about a missing https server, so it is turned
    // down for its scheme and not because a connection failed.
    for (const char* base : {"", "http://127.0.0.1:1/bundles"}) {
        SCOPED_TRACE(base);
        engine::LogCapture log;
        URLManager::Instance()->bundleServerURL = base;
        auto request = Fetch();
        EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
        EXPECT_TRUE(log.Contains("Asset Flow: extras_pack Error: no https bundle server is set"));
    }
}

TEST_F(HttpBundleSource, ManifestWithoutItsVersionMarkEndsWaiting) {
    // Six lines, so the sixth, where the version is read, exists but carries no mark. The request
    // still ends with its finished event, yet its status stays Waiting and does not become an
    // error.
    manifest_ = "just some text\nwith\nseveral\nlines\nbut\nno mark\n";
    Serve();
    auto request = Fetch();
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Waiting);
    EXPECT_FALSE(request->hashString.isValid());
    EXPECT_EQ(RequestsFor(".manifest"), 1);
    EXPECT_EQ(RequestsFor(""), 0) << "no bundle without a version";
}

TEST_F(HttpBundleSource, FirstFetchReadsTheManifestAndTheSecondRunUsesTheCache) {
    // Slows the chunks down so that some frames fall inside the download and report progress
    // between its start and its end.
    pauseMs_ = 3;
    LoopbackHttpServer& server = Serve();
    auto request = Fetch();
    ASSERT_EQ(request->Status, MyAssetBundleStatus::Downloaded);
    EXPECT_EQ(request->hashString, packed_.manifest.ComputeVersion()) << "line 6";
    EXPECT_EQ(request->DownloadTotalSize, static_cast<float>(packed_.bytes.size())) << "line 11";
    ASSERT_NE(request->myAsset, nullptr);
    EXPECT_EQ(request->myAsset->LoadText("hello"), "Hello from the sample bundle.\n");
    EXPECT_TRUE(AssetBundleManager::dictDownloadedBundles.count(kName));

    ASSERT_GE(progress.size(), 2u);
    // Each entry is the name and the percentage. The first report is 0, and the loop below asks
    // only for some other value, since the exact steps depend on timing.
    EXPECT_EQ(progress.front(), "extras_pack:0");
    bool moved = false;
    for (const auto& p : progress)
        moved = moved || (p != "extras_pack:0");
    EXPECT_TRUE(moved) << "progress was reported while the bundle arrived";

    // One folder for the address, ending with the bundle name, holding one version folder.
    const auto folders = engine::ListDirectory(runtime->dataFolder() / "BundleCache", engine::ListKind::Folders);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].filename().string().ends_with(kName)) << folders[0];
    const auto versions = engine::ListDirectory(folders[0], engine::ListKind::Folders);
    ASSERT_EQ(versions.size(), 1u);
    // The upper-case name finds the entry stored in lower case, and the answer is the cached
    // version as text.
    EXPECT_EQ(aws->IsAssetBundleExistsInCached("EXTRAS_PACK"), request->hashString.ToString());

    // The count is taken before the restart and must not move, so the second run does not even ask
    // for the manifest.
    const size_t served = server.requests().size();
    Restart();
    auto again = Fetch();
    EXPECT_EQ(again->Status, MyAssetBundleStatus::Downloaded);
    ASSERT_NE(again->myAsset, nullptr);
    EXPECT_EQ(again->myAsset->LoadText("hello"), "Hello from the sample bundle.\n");
    EXPECT_EQ(server.requests().size(), served) << "the cache served the second run";
}

TEST_F(HttpBundleSource, DamagedCacheThenAManifestWithoutItsMarkEndsInError) {
    Serve();
    ASSERT_EQ(Fetch()->Status, MyAssetBundleStatus::Downloaded);
    const auto files = CachedFiles();
    ASSERT_EQ(files.size(), 1u);
    std::string damaged = bundle_;
    // Flips one bit and keeps the length, so only a check of the content can notice the damage.
    damaged[damaged.size() / 2] ^= 0x40;
    ASSERT_TRUE(engine::WriteFileAtomic(files[0], damaged));

    Restart();
    // Prevents a fresh download from replacing the damaged copy. With nothing cached such a
    // manifest ends in Waiting; here the result is Error, so the failed copy shows in the status.
    manifest_ = "not a manifest";
    auto request = Fetch();
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
    EXPECT_TRUE(CachedFiles().empty()) << "the damaged copy was dropped";
}

TEST_F(HttpBundleSource, TamperedBundleIsRefusedAndNotCached) {
    Serve();
    std::string tampered = bundle_;
    tampered[tampered.size() / 2] ^= 0x20;
    struct Case {
        const char* what;
        std::string manifest;  // the manifest served with the tampered bundle
        const char* logged;
    };
    // The second manifest names the tampered file's SHA-256: the bundle's own asset hashes still refuse it.
    std::string matching = manifest_;
    const std::string honest = engine::Sha256::HexOf(bundle_);
    // Both hashes are hex text of the same length, so the manifest keeps its layout and differs
    // only in this value.
    matching.replace(matching.find(honest), honest.size(), engine::Sha256::HexOf(tampered));
    const Case cases[] = {{"file hash", manifest_, "does not match the manifest's SHA-256"},
                          {"asset hashes", matching, "the download was refused"}};
    // Swapped in only now, because the honest hash above had to be computed from the original
    // bytes.
    bundle_ = tampered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manifest_ = c.manifest;
        engine::LogCapture log;
        auto request = Fetch();
        EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
        EXPECT_EQ(request->myAsset, nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        // The cache must be empty after each case. A stored copy from the first would be used in
        // the second, and the second manifest would never be tested.
        EXPECT_TRUE(CachedFiles().empty());
        EXPECT_FALSE(AssetBundleManager::dictDownloadedBundles.count(kName));
    }
    // One bundle request for each of the two cases: a refused download is not tried again.
    EXPECT_EQ(RequestsFor(""), 2);
}

TEST_F(HttpBundleSource, ABundleLongerThanItsManifestDeclaresIsCutOffAtTheMargin) {
    Serve();
    // Read before the bundle grows, since the manifest goes on declaring this size.
    const std::size_t declared = bundle_.size();
    // The body becomes twice the declared size plus the margin, while the limit is the declared
    // size plus the margin. It passes the limit by the declared size.
    bundle_ += std::string(AWSBundleManager::kBundleSizeMargin + declared, 'x');  // more than the margin allows
    engine::LogCapture log;
    auto request = Fetch();
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
    EXPECT_TRUE(
        log.Contains("larger than the limit of " + std::to_string(declared + AWSBundleManager::kBundleSizeMargin)));
    EXPECT_TRUE(CachedFiles().empty());
}

TEST_F(HttpBundleSource, UnverifiableCertificateFails) {
    // The server shows a certificate that the authority in ca.pem does not vouch for, so the
    // connection fails in the handshake, before any request is sent.
    LoopbackHttpServer& server = Serve(TestCertificates::Get().rogue);
    auto request = Fetch();
    EXPECT_EQ(request->Status, MyAssetBundleStatus::Error);
    // The server counts the refused handshake on its own thread, possibly just after the client gave up.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return server.failedHandshakes() >= 1; }))
        << "the server never noted the refused handshake";
    EXPECT_TRUE(server.requests().empty()) << "nothing was asked over the refused connection";
    EXPECT_TRUE(CachedFiles().empty());
}

// Losing the connection marks a foreground request NetworkError while its transfer is still open;
// a background request keeps Waiting. In both passes the held download then completes, and
// Downloaded replaces the interim status.
TEST_F(HttpBundleSource, LostConnectionShowsOnlyForAForegroundDownload) {
    Serve();
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "foreground");
        Restart();
        // The first pass leaves the bundle in the cache, which survives a restart. Without this
        // the background pass would be served from disk and never reach the server.
        std::filesystem::remove_all(runtime->dataFolder() / "BundleCache");
        runtime->device().offline = false;
        // Set before the request is queued, so the bundle cannot arrive before the connection is
        // dropped.
        hold_ = true;
        auto request = Request(kName);
        request->isBackgroundDownload = background;
        queue->SetAssetPackInQueueForDownload(request);
        // The server and its request list live on across Restart, so the second pass must wait for
        // a second bundle request.
        ASSERT_TRUE(RunUntil([&] { return RequestsFor("") > (background ? 1 : 0); }));
        runtime->RunFor(0.3);
        EXPECT_EQ(request->Status, MyAssetBundleStatus::Waiting);

        // Changes only what the device reports. The loopback connection stays open, which is why
        // the transfer can still finish.
        runtime->device().offline = true;
        runtime->RunFor(0.3);
        EXPECT_EQ(request->Status, background ? MyAssetBundleStatus::Waiting : MyAssetBundleStatus::NetworkError);

        hold_ = false;  // the download itself goes on and gives the final status
        // NetworkError raised no finished event. If it had, this wait would end at once and the
        // status below would not yet be Downloaded.
        ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
        EXPECT_EQ(request->Status, MyAssetBundleStatus::Downloaded);
    }
}

}  // namespace

// A bundle fetched from a loopback server as the HTTP bundle source fetches it: the text manifest first, then
// the bundle, which goes into the bundle cache only when it passes its checks.
#include <gtest/gtest.h>

#include "engine/content/BundleCache.h"
#include "engine/content/BundlePacker.h"
#include "engine/content/BundleTextManifest.h"
#include "engine/content/Sha256.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/FileSystem.h"
#include "support/ScratchFolder.h"
#include "support/net/LoopbackHttpServer.h"

namespace {

using testsupport::LoopbackRequest;
using testsupport::LoopbackResponse;

// Each test starts its own server over Serve, so it can change served_ before the first request.
// Download then acts as the client and ends in the cache.
class BundleDownloadTest : public testing::Test {
  protected:
    void SetUp() override {
        auto packed = engine::BundlePacker::Pack(std::filesystem::path(COLOURING_FIXTURES) / "content" / "sample_test");
        ASSERT_TRUE(packed) << packed.error();
        packed_ = std::move(packed.value());
        // A separate copy of the bytes: a test can damage what the server sends while packed_
        // keeps the true manifest and version.
        served_ = std::string(packed_.bytes.begin(), packed_.bytes.end());
        // The servers below use the test certificate, so the client is given the matching test
        // authority as its CA file. Without it the certificate check would fail.
        ASSERT_TRUE(engine::WriteFileAtomic(scratch_ / "ca.pem", testsupport::TestCertificates::Get().authorityPem));
        options_.caFile = scratch_ / "ca.pem";
    }

    LoopbackResponse Serve(const LoopbackRequest& request) {
        if (request.target == "/bundles/sample_test.manifest")
            return {200, packed_.textManifest};
        if (request.target == "/bundles/sample_test")
            return {.body = served_, .chunkBytes = 128};
        return {404, "no such file"};
    }

    // Fetches manifest and bundle; gives the cache's answer.
    engine::Result<std::shared_ptr<const engine::Bundle>> Download(const std::string& address) {
        // The manifest has to come first, since the size and version it gives are what the bundle
        // is held against.
        auto manifestText = engine::HttpClient::Get(address + ".manifest", options_);
        EXPECT_TRUE(manifestText.ok()) << manifestText.error;
        auto manifest = engine::BundleTextManifest::Parse(manifestText.text());
        EXPECT_TRUE(manifest) << manifest.error();
        // Overwritten by each progress report, so after the transfer it must equal the full size.
        // That holds for the tampered bundle too, as flipping a bit does not change its length.
        std::uint64_t lastReport = 0;
        auto bundle = engine::HttpClient::Get(address, options_, [&](std::uint64_t down, std::uint64_t, auto, auto) {
            lastReport = down;
            return true;
        });
        EXPECT_TRUE(bundle.ok()) << bundle.error;
        EXPECT_EQ(lastReport, manifest->size);
        // The version is the one the manifest promised, not one worked out from the body, so it is
        // up to Store to notice a mismatch.
        return cache_.Store(address, manifest->version, bundle.body);
    }

    testsupport::ScratchFolder scratch_{"bundle-download"};
    // Built from scratch_, so it has to stay declared after it.
    engine::BundleCache cache_{scratch_ / "BundleCache"};
    engine::PackedBundle packed_;
    std::string served_;
    engine::HttpOptions options_;
};

TEST_F(BundleDownloadTest, DownloadedBundleIsCachedUnderItsAddressAndVersion) {
    testsupport::LoopbackHttpServer server([this](const LoopbackRequest& r) { return Serve(r); },
                                           &testsupport::TestCertificates::Get().server);
    const std::string address = server.url("/bundles/sample_test");
    auto stored = Download(address);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ((*stored)->LoadText("hello"), "Hello from the sample bundle.\n");
    // Worked out from the packed manifest, independently of the text that was downloaded.
    const engine::Hash128 version = packed_.manifest.ComputeVersion();
    EXPECT_TRUE(cache_.IsVersionCached(address, version));
    // Reads the bundle back from the cache, with no further request to the server.
    auto again = cache_.Load(address, version);
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ((*again)->GetAllAssetNames(), (*stored)->GetAllAssetNames());
}

TEST_F(BundleDownloadTest, TamperedDownloadIsRefusedAndNotCached) {
    // Flips one bit in the middle byte, before the server starts. The text manifest is still
    // served unchanged.
    served_[served_.size() / 2] ^= 0x20;
    testsupport::LoopbackHttpServer server([this](const LoopbackRequest& r) { return Serve(r); },
                                           &testsupport::TestCertificates::Get().server);
    const std::string address = server.url("/bundles/sample_test");
    auto stored = Download(address);
    ASSERT_FALSE(stored);
    EXPECT_NE(stored.error().find("refused"), std::string::npos) << stored.error();
    EXPECT_FALSE(cache_.IsVersionCached(address, packed_.manifest.ComputeVersion()));
    // Not even the cache's root folder exists, so the refusal comes before anything is written.
    EXPECT_FALSE(std::filesystem::exists(cache_.root()));
}

}  // namespace

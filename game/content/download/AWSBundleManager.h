// The HTTP source: serves a request from the bundle cache when it holds the bundle, else reads the bundle's text
// manifest (version, size and SHA-256) from the bundle server and downloads the bundle. A download is kept and
// loaded only when it matches the manifest's SHA-256 and its own asset hashes; the server's certificate is always
// verified. Kept across scene loads; the first instance created is `Instance`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/BundleCache.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "game/content/download/ITypeBundleManager.h"

class AWSBundleManager : public engine::Component, public ITypeBundleManager {
  public:
    static inline engine::Ref<AWSBundleManager> Instance;

    // Set when a download's response has arrived: stops its progress reporter.
    bool isBreakProgress = false;
    // Options of every call (extra trusted certificates, time-outs); certificates are always checked.
    engine::HttpOptions httpOptions;
    // Answer caps: the text manifest, the margin a bundle may pass its declared size by, and a bundle whose
    // manifest declares no size.
    static constexpr std::uint64_t kMaxManifestBytes = 64 << 10;
    static constexpr std::uint64_t kBundleSizeMargin = 64 << 10;
    static constexpr std::uint64_t kMaxBundleBytes = 512ull << 20;

    // Fetches the bundle at `fullURL` (cache first); needs an https address to download.
    engine::Routine CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request, std::string fullURL) override;

    // The version folder's name of a cached copy whose cache folder ends with `name` (ignoring case; the last
    // such folder in listing order); empty when there is none.
    std::string IsAssetBundleExistsInCached(const std::string& name) const;

    // Download progress as a whole percent: whole kilobytes received over the total in kilobytes, at most 100.
    static float ProgressPercent(std::uint64_t downloadedBytes, float totalSize);

    void Awake() override;

  private:
    // At once and then every 0.1 s while the download runs.
    engine::Routine ReportProgress(std::shared_ptr<AssetInfo> request,
                                   std::shared_ptr<const engine::HttpTransfer> download,
                                   std::shared_ptr<const bool> active);
    // Reads version, size and SHA-256 from a manifest text into the request; gives the SHA-256.
    static std::string ReadManifest(AssetInfo& request, const std::string& text);
    // Leaves only `version` in the cache folder of `address`.
    static void DropOtherVersions(const engine::BundleCache& cache, const std::string& address,
                                  const engine::Hash128& version);
    static void FireProgress(const std::shared_ptr<AssetInfo>& request);
};

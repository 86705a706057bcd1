/*
 * Fetches one bundle per run of the main routine: from the cache if a copy loads, else over https
 * after reading the manifest. The manifest supplies the version to store under, the size for
 * progress and the body cap, and the SHA-256 the body must match. Outcomes are written into the
 * shared request, whose status also steers the routine between steps. A second routine reports
 * progress alongside the transfer and is stopped through two flags, one per download and one on
 * the component.
 */
#include "game/content/download/AWSBundleManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/content/BundleTextManifest.h"
#include "engine/content/Sha256.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/FileSystem.h"
#include "game/content/download/AssetBundleDownloader.h"
#include "game/content/download/DownloadProgress.h"
#include "game/content/download/InternetConnectionController.h"
#include "game/content/download/URLManager.h"

using game::MyAssetBundleStatusName;
using game::WholePercent;

namespace {

constexpr float kProgressInterval = 0.1f;

// Ends the progress reporter of a download when the fetch routine ends, however it ends.
struct ReporterStop {
    engine::Ref<AWSBundleManager> owner;
    // Belongs to one download and is shared with its reporter, so that reporter stays stopped even
    // after a later download sets isBreakProgress back to false.
    std::shared_ptr<bool> active = std::make_shared<bool>(true);
    ~ReporterStop() {
        *active = false;
        if (AWSBundleManager* source = owner.get())
            source->isBreakProgress = true;
    }
};

void Loaded(AssetInfo& request, std::shared_ptr<const engine::Bundle> bundle, const char* how) {
    request.Status = MyAssetBundleStatus::Downloaded;
    request.myAsset = std::move(bundle);
    engine::Log::Info("Asset Flow:", request.Name, "loaded", how);
}

void Fail(AssetInfo& request, MyAssetBundleStatus status, const std::string& why) {
    request.Status = status;
    engine::Log::Warning("Asset Flow:", request.Name, MyAssetBundleStatusName(status) + std::string(":"), why);
}

}  // namespace

void AWSBundleManager::Awake() {
    if (!Instance)
        Instance = this;
    // Applies to later instances too, although Instance stays with the first.
    gameObject().DontDestroyOnLoad();
}

float AWSBundleManager::ProgressPercent(std::uint64_t downloadedBytes, float totalSize) {
    if (totalSize <= 0)
        return 0;
    // The integer division drops a started kilobyte: 1535 bytes count as 1, which against a total
    // of 4096 bytes (4 kilobytes) gives 25 percent.
    const double kilobytes = static_cast<double>(downloadedBytes / 1024);
    return WholePercent(kilobytes / (static_cast<double>(totalSize) / 1024.0) * 100.0);
}

void AWSBundleManager::FireProgress(const std::shared_ptr<AssetInfo>& request) {
    if (AssetBundleDownloader* queue = AssetBundleDownloader::Instance.get())
        queue->FireDownloadProgressEvent(request);
}

// Searches the first cache root only and matches by ending, so a folder ending in "bigroom" also
// answers to "room". The result is thus a candidate, which the caller still checks against the
// full address.
std::string AWSBundleManager::IsAssetBundleExistsInCached(const std::string& name) const {
    const engine::BundleCache cache = engine::BundleCache::ForCurrentRuntime();
    const std::vector<std::filesystem::path> roots = cache.cachePaths();
    if (roots.empty())
        return "";
    const std::string suffix = engine::ToLowerAscii(name);
    std::string version;
    for (const std::filesystem::path& folder : engine::ListDirectory(roots.front(), engine::ListKind::Folders)) {
        if (!engine::EndsWith(engine::ToLowerAscii(folder.string()), suffix))
            continue;
        const auto versions = engine::ListDirectory(folder, engine::ListKind::Folders);
        // A later matching folder replaces the earlier result, even with an empty text when it
        // holds no version.
        version = versions.empty() ? "" : versions.front().filename().string();
    }
    return version;
}

std::string AWSBundleManager::ReadManifest(AssetInfo& request, const std::string& text) {
    using engine::BundleTextManifest;
    const auto version = BundleTextManifest::LineValue(text, BundleTextManifest::kVersionLine);
    const auto parsed = version ? engine::Hash128::Parse(*version) : std::nullopt;
    // An unreadable version leaves a default hash, which the caller's validity test turns into a
    // stop before any download.
    request.hashString = parsed.value_or(engine::Hash128());
    if (!parsed)
        engine::Log::Warning("Asset Flow:", request.Name, "manifest line 6 holds no version");

    std::uint64_t size = 0;
    const auto sizeText = BundleTextManifest::LineValue(text, BundleTextManifest::kSizeLine).value_or("");
    auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // The whole text must be a number that fits; otherwise the size becomes 0, which means "not
    // declared" to the progress report and the body cap.
    if (ec != std::errc() || end != sizeText.data() + sizeText.size()) {
        size = 0;
        engine::Log::Warning("Asset Flow:", request.Name, "manifest line 11 holds no size");
    }
    request.DownloadTotalSize = static_cast<float>(size);
    // Also clears the Error left by a cached copy that did not load; without this the caller's
    // status test would end the run before the download.
    request.Status = MyAssetBundleStatus::Waiting;
    return engine::ToLowerAscii(BundleTextManifest::LineValue(text, BundleTextManifest::kSha256Line).value_or(""));
}

// Called once the new version is stored, so a failed download leaves the older copies alone. The
// cache lookup takes the first version folder it lists, hence the aim of leaving just one. A
// folder that cannot be removed is logged and skipped.
void AWSBundleManager::DropOtherVersions(const engine::BundleCache& cache, const std::string& address,
                                         const engine::Hash128& version) {
    const std::string keep = version.ToString();
    for (const auto& folder :
         engine::ListDirectory(cache.root() / engine::BundleCache::AddressKey(address), engine::ListKind::Folders)) {
        if (folder.filename().string() == keep)
            continue;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (ec)
            engine::Log::Warning("Asset Flow:", "cannot remove the old cached version", folder.string());
    }
}

// The shared pointers are taken by value because this routine runs across frames and may wake
// after the fetch has ended; the transfer and the flag must still exist then.
engine::Routine AWSBundleManager::ReportProgress(std::shared_ptr<AssetInfo> request,
                                                 std::shared_ptr<const engine::HttpTransfer> download,
                                                 std::shared_ptr<const bool> active) {
    while (*active && !isBreakProgress) {
        // Background downloads skip this test, so a lost connection does not change their status
        // here.
        if (!request->isBackgroundDownload && !InternetConnectionController::Instance()->IsInternetAvailable()) {
            // The download goes on; its response sets the final status.
            Fail(*request, MyAssetBundleStatus::NetworkError, "the connection was lost during the download");
            co_return;
        }
        // Without a declared size there is no total to divide by, and no progress is reported.
        if (request->DownloadTotalSize > 0) {
            request->Progress = ProgressPercent(download->downloadedBytes(), request->DownloadTotalSize);
            FireProgress(request);
        }
        co_await engine::WaitForSeconds(kProgressInterval);
    }
}

engine::Routine AWSBundleManager::CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request, std::string fullURL) {
    const engine::BundleCache cache = engine::BundleCache::ForCurrentRuntime();
    const std::string cachedVersion = IsAssetBundleExistsInCached(request->Name);
    request->Progress = 0;
    FireProgress(request);

    if (!cachedVersion.empty()) {
        // The cache is waited for before it is asked about the version.
        while (!cache.ready())
            co_await engine::NextFrame{};
        const auto version = engine::Hash128::Parse(cachedVersion);
        if (version && cache.IsVersionCached(fullURL, *version)) {
            // The cache checks the copy against its asset hashes again (and drops a damaged one).
            auto cached = cache.Load(fullURL, *version);
            if (cached) {
                request->hashString = *version;
                Loaded(*request, std::move(cached.value()), "from the cache");
                co_return;
            }
            // Does not end the run: control falls through to the download, which can replace the
            // damaged copy.
            Fail(*request, MyAssetBundleStatus::Error, "the cached copy did not load: " + cached.error());
        }
    }

    // Placed after the cache attempt so that a cached bundle still loads offline.
    if (!InternetConnectionController::Instance()->IsInternetAvailable()) {
        Fail(*request, MyAssetBundleStatus::NetworkError, "the device is offline and the bundle is not cached");
        co_return;
    }
    if (!URLManager::IsHttpsAddress(fullURL)) {
        Fail(*request, MyAssetBundleStatus::Error,
             "no https bundle server is set, so only the cache can serve " + fullURL);
        co_return;
    }

    std::string expectedSha256;
    {
        engine::HttpOptions manifestOptions = httpOptions;
        manifestOptions.maxBodyBytes = kMaxManifestBytes;
        std::unique_ptr<engine::HttpTransfer> call =
            engine::HttpClient::StartGet(fullURL + ".manifest", manifestOptions);
        while (!call->isDone())
            co_await engine::NextFrame{};
        const engine::HttpResponse& answer = call->response();
        const std::string text = answer.ok() ? answer.text() : "";
        if (!answer.ok())
            Fail(*request, MyAssetBundleStatus::Error, "the manifest request failed: " + answer.error);
        else if (text.find("ManifestFileVersion") != std::string::npos)
            expectedSha256 = ReadManifest(*request, text);
        else
            engine::Log::Warning("Asset Flow:", request->Name, "the manifest has no ManifestFileVersion");
    }
    // Catches a failed manifest request, and also a cached copy's Error that ReadManifest did not
    // clear because the answer was no manifest.
    if (request->Status == MyAssetBundleStatus::NetworkError || request->Status == MyAssetBundleStatus::Error)
        co_return;
    if (!request->hashString.isValid()) {
        engine::Log::Warning("Asset Flow:", request->Name, "no usable version; nothing is downloaded");
        co_return;
    }
    // A SHA-256 is 256 bits, written as 64 hex digits; a missing line arrives here as empty text
    // and is turned down before the transfer starts.
    if (expectedSha256.size() != 64) {
        Fail(*request, MyAssetBundleStatus::Error, "the manifest gives no SHA-256 to check the download against");
        co_return;
    }

    // The body may not pass the manifest's declared size by more than a margin (a lying or endless answer).
    const auto declared = static_cast<std::uint64_t>(request->DownloadTotalSize);
    if (declared > kMaxBundleBytes) {
        Fail(*request, MyAssetBundleStatus::Error, "the manifest declares a bundle larger than the limit");
        co_return;
    }
    engine::HttpOptions bundleOptions = httpOptions;
    // The margin is a sixteenth of the size but at least 64 KB: 32 MB declared allows 34 MB, 160
    // KB allows 224 KB. It also absorbs the rounding of larger sizes held as float.
    bundleOptions.maxBodyBytes =
        declared > 0 ? declared + std::max<std::uint64_t>(kBundleSizeMargin, declared / 16) : kMaxBundleBytes;
    std::shared_ptr<engine::HttpTransfer> download = engine::HttpClient::StartGet(fullURL, bundleOptions);
    ReporterStop reporter{this};
    // Must come before the reporter starts: the previous download left the flag true, and the
    // reporter's loop would end at once.
    isBreakProgress = false;
    StartCoroutine(ReportProgress(request, download, reporter.active));
    while (!download->isDone())
        co_await engine::NextFrame{};
    isBreakProgress = true;

    const engine::HttpResponse& answer = download->response();
    if (!answer.ok()) {
        Fail(*request, MyAssetBundleStatus::Error, "the bundle request failed: " + answer.error);
        co_return;
    }
    // Checked before Store, so a body that does not match never reaches the cache.
    if (engine::Sha256::HexOf(answer.body) != expectedSha256) {
        Fail(*request, MyAssetBundleStatus::Error, "the download does not match the manifest's SHA-256; not kept");
        co_return;
    }
    auto stored = cache.Store(fullURL, request->hashString, answer.body);
    if (!stored) {
        Fail(*request, MyAssetBundleStatus::Error, "the download was refused: " + stored.error());
        co_return;
    }
    DropOtherVersions(cache, fullURL, request->hashString);
    Loaded(*request, std::move(stored.value()), "downloaded");
}

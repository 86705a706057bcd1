/*
 * Works through one queue of bundle requests, with a single fetch routine running at a time. A
 * request enters through SetAssetPackInQueueForDownload, which starts the routine only for an
 * empty queue; from then on each routine starts its successor as its last step. The queue and
 * currentDownloadingBundle together are the shared state: the first holds the running request as
 * well as the waiting ones, the second tells whether a fetch is under way.
 */
#include "game/content/download/AssetBundleDownloader.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "game/content/AssetBundleManager.h"
#include "game/content/PreferenceKeys.h"
#include "game/content/download/AWSBundleManager.h"
#include "game/content/download/PADBundleManager.h"
#include "game/content/download/URLManager.h"

using game::MyAssetBundleStatusName;

namespace {

constexpr float kPauseAfterRequest = 0.1f;

}  // namespace

void AssetBundleDownloader::Awake() {
    if (!Instance)
        Instance = this;
    gameObject().DontDestroyOnLoad();
}

void AssetBundleDownloader::SetAssetPackInQueueForDownload(std::shared_ptr<AssetInfo> request) {
    if (!request) {
        engine::Log::Error("Asset Flow:", "a bundle request without a record is skipped");
        return;
    }
    if (request->Name.empty())
        return;

    // The registry is asked before the queue, so a loaded bundle is answered even while other
    // requests wait. An entry without a loaded asset does not count and the request goes on to the
    // queue.
    auto registered = AssetBundleManager::dictDownloadedBundles.find(request->Name);
    if (registered != AssetBundleManager::dictDownloadedBundles.end() && registered->second &&
        registered->second->myAsset) {
        // The caller's record may be another object than the registered one, so it gets its own
        // status and a share of the asset before listeners see it.
        request->Status = MyAssetBundleStatus::Downloaded;
        request->myAsset = registered->second->myAsset;
        engine::Log::Info("Asset Flow:", request->Name, "is loaded already");
        RaiseFinished(request);
        // Sets a waiting queue going again when nothing is being fetched. While a fetch has its
        // name here, no second routine is started beside it.
        if (currentDownloadingBundle.empty() && !lstAssetPackDownloadQueue.empty())
            StartNext();
        return;
    }

    // Requests are compared by name, not by record: a second record for a queued name is dropped,
    // and the finished event will carry the first one.
    const bool queued = std::any_of(lstAssetPackDownloadQueue.begin(), lstAssetPackDownloadQueue.end(),
                                    [&](const std::shared_ptr<AssetInfo>& q) { return q->Name == request->Name; });
    if (queued) {
        engine::Log::Info("Asset Flow:", request->Name, "is queued already; the request is ignored");
        return;
    }

    lstAssetPackDownloadQueue.push_back(request);
    engine::Log::Info("Asset Flow:", request->Name, "queued with priority", request->downloadPriority);
    // The running request stays in the queue, so a size of 1 means that nothing was being fetched
    // or waiting. With a size of 2 or more, the routine in progress picks the new request up when
    // it ends.
    if (lstAssetPackDownloadQueue.size() == 1)
        StartCoroutine(CacheOrDownloadAssetBundle(request));
}

void AssetBundleDownloader::FireDownloadProgressEvent(const std::shared_ptr<AssetInfo>& request) {
    if (!request || AssetDownloadProgress.empty())
        return;
    AssetDownloadProgress.Invoke(request);
}

std::shared_ptr<AssetInfo> AssetBundleDownloader::NextRequest() const {
    std::shared_ptr<AssetInfo> next;
    // The strict comparison keeps the earlier of two equals: with priorities 1, 3, 3 the second
    // request is taken, not the third.
    for (const auto& request : lstAssetPackDownloadQueue)
        if (!next || request->downloadPriority > next->downloadPriority)
            next = request;
    return next;
}

void AssetBundleDownloader::StartNext() {
    if (std::shared_ptr<AssetInfo> next = NextRequest())
        StartCoroutine(CacheOrDownloadAssetBundle(next));
}

void AssetBundleDownloader::RaiseFinished(const std::shared_ptr<AssetInfo>& request) {
    if (OnDownloadedAssetBundle.empty()) {
        engine::Log::Info("Asset Flow:", request->Name, "ended with", MyAssetBundleStatusName(request->Status),
                          "and nobody listens");
        return;
    }
    OnDownloadedAssetBundle.Invoke(request);
}

engine::Routine AssetBundleDownloader::CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request) {
    currentDownloadingBundle = request->Name;
    const std::string tag = request->URL();
    engine::Log::Info("Asset Flow:", "fetching", request->Name, "from", tag.empty() ? "the HTTP source" : tag);

    ITypeBundleManager* source = nullptr;
    std::string fullURL = tag;  // the asset-pack source fetches by name
    if (tag == URLManager::kPlayAssetTag) {
        source = PADBundleManager::Instance.get();
    } else {
        source = AWSBundleManager::Instance.get();
        fullURL = URLManager::Instance()->GetFullURL(*request);
    }
    if (source) {
        // The queue stands still until the source's routine ends; the status and asset read below
        // are what it left in the record.
        co_await source->CacheOrDownloadAssetBundle(request, fullURL);
    } else {
        engine::Log::Error("Asset Flow:", "no bundle source for", request->Name);
        request->Status = MyAssetBundleStatus::Error;
    }

    auto& registry = AssetBundleManager::dictDownloadedBundles;
    // Done before the finished event, so a listener that asks for the same name again is answered
    // from the registry instead of being turned away as queued already.
    if (request->myAsset && !registry.count(request->Name))
        registry[request->Name] = request;
    // A language pack takes effect as soon as it is loaded: its name is stored in the preferences
    // and its bundle becomes the current one before listeners hear of it.
    if (request->Status == MyAssetBundleStatus::Downloaded && request->Category() == AssetCategory::LanguagePack &&
        request->myAsset) {
        engine::PlayerPrefs::SetString(game::prefs::kOtherLanguageName, request->Name);
        AssetBundleManager::currentLangBundle = request->myAsset;
    }
    engine::Log::Info("Asset Flow:", request->Name, "ended with", MyAssetBundleStatusName(request->Status));
    RaiseFinished(request);

    // During the pause the request is still queued and the name still set, so requests arriving
    // now only line up and do not start a fetch of their own.
    co_await engine::WaitForSeconds(kPauseAfterRequest);

    // Must come before StartNext, or NextRequest could choose the finished request again. It
    // removes by pointer, so just this record goes.
    std::erase(lstAssetPackDownloadQueue, request);
    currentDownloadingBundle.clear();
    if (!lstAssetPackDownloadQueue.empty())
        StartNext();
}

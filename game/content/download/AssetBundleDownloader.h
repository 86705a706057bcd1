// The download queue: the one entry through which the game asks for a content bundle. A loaded bundle is answered
// at once; other requests wait in the queue and are fetched one at a time, highest priority first, through the
// source their category selects. Each loaded bundle is registered with the bundle registry before the finished
// event is raised. Nothing is retried. Kept across scene loads; the first instance created is `Instance`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/AssetInfo.h"

class AssetBundleDownloader : public engine::Component {
  public:
    static inline engine::Ref<AssetBundleDownloader> Instance;

    // A request has ended, whatever its status, or was found loaded already. Carries the queued record.
    static inline engine::Event<const std::shared_ptr<AssetInfo>&> OnDownloadedAssetBundle;
    // A source reports progress; the record's Progress holds the percent.
    static inline engine::Event<const std::shared_ptr<AssetInfo>&> AssetDownloadProgress;

    // Requests in order of arrival; the one being fetched stays until 0.1 s after its finished event.
    std::vector<std::shared_ptr<AssetInfo>> lstAssetPackDownloadQueue;
    // The name of the request being fetched; empty while idle.
    std::string currentDownloadingBundle;

    // Asks for a bundle: answered at once when loaded, ignored while a request of the same name is queued,
    // else queued. An empty name does nothing.
    void SetAssetPackInQueueForDownload(std::shared_ptr<AssetInfo> request);
    // The same, as the language screens call it.
    void StartDownloadLanguageBundle(std::shared_ptr<AssetInfo> request) {
        SetAssetPackInQueueForDownload(std::move(request));
    }
    // Raises AssetDownloadProgress when it has listeners; called by the sources.
    void FireDownloadProgressEvent(const std::shared_ptr<AssetInfo>& request);

    // Fetches one request through its source, registers it, reports it and, after a 0.1 s pause, goes on with
    // the next.
    engine::Routine CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request);

    void Awake() override;

  private:
    // The first queued request of the highest priority present; null when the queue is empty.
    std::shared_ptr<AssetInfo> NextRequest() const;
    void StartNext();
    static void RaiseFinished(const std::shared_ptr<AssetInfo>& request);
};

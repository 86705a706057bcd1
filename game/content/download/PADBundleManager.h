// The asset-pack source: fetches a request's bundle as the asset pack of the same name from the store's
// delivery, asking for the cellular-data confirmation while the delivery waits for Wi-Fi. A declined or failed
// confirmation ends the request with Error, so the download queue moves on. Kept across scene loads; the first
// instance created is `Instance`.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/download/AssetPackService.h"
#include "game/content/download/ITypeBundleManager.h"

class PADBundleManager : public engine::Component, public ITypeBundleManager {
  public:
    static inline engine::Ref<PADBundleManager> Instance;

    // The error texts of a request whose cellular-data confirmation did not allow the download.
    static inline const std::string kCellularDeclined = "CellularDataConfirmationDeclined";
    static inline const std::string kCellularFailed = "CellularDataConfirmationFailed";

    // The delivery asked for packs: the engine's unless a test sets another.
    std::shared_ptr<game::AssetPackService> service;

    // Fetches the pack named `request->Name`; `fullURL` is not used.
    engine::Routine CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request, std::string fullURL) override;

    // A delivery progress (0..1) as a whole percent: halves go to the even neighbour, at most 100.
    static float ProgressPercent(float progress);

    void Awake() override;

  private:
    // At once and then every 0.1 s until the retrieval is done or `active` is cleared.
    engine::Routine ReportProgress(std::shared_ptr<AssetInfo> request,
                                   std::shared_ptr<game::AssetPackService::Retrieval> retrieval,
                                   std::shared_ptr<const bool> active);
};

// A bundle source: fetches one request for the download queue and fills in its status, progress, error text and
// loaded bundle. The queue waits for the routine to end and then reads the request.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/content/AssetInfo.h"

class ITypeBundleManager {
  public:
    virtual ~ITypeBundleManager() = default;
    // A timed routine; `fullURL` is the address of the bundle for sources that fetch by address.
    virtual engine::Routine CacheOrDownloadAssetBundle(std::shared_ptr<AssetInfo> request, std::string fullURL) = 0;
};

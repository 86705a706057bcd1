// The store's asset-pack delivery as the asset-pack source uses it: retrieve a pack's bundle by name and show
// the cellular-data confirmation. The game runs on the engine's delivery (PlayAssetPackService); tests script
// one of their own.
#pragma once

#include <memory>
#include <string>

#include "engine/content/AssetPackDelivery.h"
#include "engine/content/Bundle.h"

namespace game {
class AssetPackService {
  public:
    // One pack retrieval, read from the main thread.
    class Retrieval {
      public:
        virtual ~Retrieval() = default;
        virtual bool IsDone() = 0;
        virtual engine::AssetDeliveryErrorCode Error() = 0;
        virtual engine::AssetDeliveryStatus Status() = 0;
        // 0..1 (a service may report a little more than 1).
        virtual float DownloadProgress() = 0;
        // The delivered bundle once done without error, else null.
        virtual std::shared_ptr<const engine::Bundle> AssetBundle() = 0;
    };

    // The user's answer to the cellular-data confirmation.
    class Confirmation {
      public:
        virtual ~Confirmation() = default;
        virtual bool IsDone() = 0;
        virtual bool Error() = 0;     // the dialog could not be shown or failed
        virtual bool Accepted() = 0;  // downloads over carrier data are allowed
    };

    virtual ~AssetPackService() = default;
    virtual std::shared_ptr<Retrieval> RetrieveAssetBundleAsync(const std::string& name) = 0;
    virtual std::shared_ptr<Confirmation> ShowCellularDataConfirmation() = 0;
};
}  // namespace game

// The asset-pack service of the running game: the engine's asset-pack delivery.
#pragma once

#include "game/content/download/AssetPackService.h"

namespace game {
class PlayAssetPackService : public AssetPackService {
  public:
    std::shared_ptr<Retrieval> RetrieveAssetBundleAsync(const std::string& name) override;
    std::shared_ptr<Confirmation> ShowCellularDataConfirmation() override;
};
}  // namespace game

/*
 * Adapts the engine's asset-pack delivery to the game's service interface. Each call starts an
 * engine operation and returns a wrapper that forwards every query to it. The wrappers cache
 * nothing, so a caller that polls them sees the engine's current state.
 */
#include "game/content/download/PlayAssetPackService.h"

using game::AssetPackService;
using game::PlayAssetPackService;

namespace {

class DeliveryRetrieval : public AssetPackService::Retrieval {
  public:
    // Shares ownership of the engine's request, which therefore lives at least as long as the
    // wrapper. The pointer is used without a check and must not be null.
    explicit DeliveryRetrieval(std::shared_ptr<engine::AssetPackRequest> request) : request_(std::move(request)) {}
    bool IsDone() override { return request_->IsDone(); }
    engine::AssetDeliveryErrorCode Error() override { return request_->Error(); }
    engine::AssetDeliveryStatus Status() override { return request_->Status(); }
    float DownloadProgress() override { return request_->DownloadProgress(); }
    std::shared_ptr<const engine::Bundle> AssetBundle() override { return request_->AssetBundle(); }

  private:
    std::shared_ptr<engine::AssetPackRequest> request_;
};

class DeliveryConfirmation : public AssetPackService::Confirmation {
  public:
    // As with the retrieval, the engine's object is shared and must not be null, because each
    // query goes straight through it.
    explicit DeliveryConfirmation(std::shared_ptr<engine::CellularDataConfirmation> confirmation)
        : confirmation_(std::move(confirmation)) {}
    bool IsDone() override { return confirmation_->IsDone(); }
    bool Error() override { return confirmation_->Error(); }
    bool Accepted() override { return confirmation_->Accepted(); }

  private:
    std::shared_ptr<engine::CellularDataConfirmation> confirmation_;
};

}  // namespace

std::shared_ptr<AssetPackService::Retrieval> PlayAssetPackService::RetrieveAssetBundleAsync(const std::string& name) {
    return std::make_shared<DeliveryRetrieval>(engine::AssetPackDelivery::Instance().RetrieveAssetBundleAsync(name));
}

std::shared_ptr<AssetPackService::Confirmation> PlayAssetPackService::ShowCellularDataConfirmation() {
    return std::make_shared<DeliveryConfirmation>(engine::AssetPackDelivery::Instance().ShowCellularDataConfirmation());
}

#include "game/flow/BundleImageHandler.h"

#include "engine/platform/Log.h"

std::shared_ptr<const engine::Bundle> BundleImageHandler::ReturnBundleBasedOnNameImageName(
    const std::string& /*name*/, const std::string& /*modeName*/) {
    return nullptr;
}

void BundleImageHandler::StartDownload(const std::string& packNumber) {
    engine::Log::Info("BundleImageHandler", "queue picture pack", packNumber);
}

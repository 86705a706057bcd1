#include "game/flow/BundleImageHandler.h"

#include "engine/platform/Log.h"

void BundleImageHandler::StartDownload(const std::string& packNumber) {
    engine::Log::Info("BundleImageHandler", "queue picture pack", packNumber);
}

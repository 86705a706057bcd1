#include "game/flow/BundleImageHandler.h"

std::shared_ptr<const engine::Bundle> BundleImageHandler::ReturnBundleBasedOnNameImageName(
    const std::string& /*name*/, const std::string& /*modeName*/) {
    return nullptr;
}

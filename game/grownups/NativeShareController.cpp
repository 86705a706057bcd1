#include "game/grownups/NativeShareController.h"

#include "engine/platform/Log.h"

void NativeShareController::Awake() {
    if (!Instance)
        Instance = this;
}

void NativeShareController::onNativeShare(const std::string& ApplicationName, nativeSharePlace screenName,
                                          const std::string& filePath, bool IsfromArtGallery) {
    engine::Log::Info("NativeShareController", "share", ApplicationName, "from", static_cast<int>(screenName),
                      filePath.empty() ? "without a file" : filePath, IsfromArtGallery ? "(gallery)" : "");
}

// The registry of the downloadable picture packs; here, its pack sizes and the download start the grown-ups gate
// calls once passed. The queueing of the packs comes with the picture flow.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Bundle;
}

class BundleImageHandler : public engine::Component {
  public:
    static inline engine::Ref<BundleImageHandler> Instance;

    // Pictures in the packs of each mode family.
    static inline int imagesInBundleFunPaintAndColorFill = 193;
    static inline int imagesInBundleColorbyNumbers = 25;
    static inline int imagesInBundleWaterWow = 63;

    // The loaded pack bundle that holds picture `name` for mode `modeName`; none while its pack has not arrived
    // (until the packs are registered here, always none).
    static std::shared_ptr<const engine::Bundle> ReturnBundleBasedOnNameImageName(const std::string& name,
                                                                                  const std::string& modeName);
    // Queues picture pack `packNumber` ("1" to "4").
    void StartDownload(const std::string& packNumber);

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};

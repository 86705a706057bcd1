// The registry of the downloadable picture packs.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Bundle;
}

class BundleImageHandler {
  public:
    // Pictures in the packs of each mode family.
    static inline int imagesInBundleFunPaintAndColorFill = 193;
    static inline int imagesInBundleColorbyNumbers = 25;
    static inline int imagesInBundleWaterWow = 63;

    // The loaded pack bundle that holds picture `name` for mode `modeName`; none while its pack has not arrived
    // (until the packs are registered here, always none).
    static std::shared_ptr<const engine::Bundle> ReturnBundleBasedOnNameImageName(const std::string& name,
                                                                                  const std::string& modeName);
};

// The registry of the downloadable picture packs.
#pragma once

class BundleImageHandler {
  public:
    // Pictures in the packs of each mode family.
    static inline int imagesInBundleFunPaintAndColorFill = 193;
    static inline int imagesInBundleColorbyNumbers = 25;
    static inline int imagesInBundleWaterWow = 63;
};

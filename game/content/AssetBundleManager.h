// The registry of loaded content bundles: every loaded bundle's request by name (filled by the download queue),
// the current language bundle, the names of the fixed bundles and the category test of a bundle name. Also the
// first-launch language detection mode the language screens share.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/content/Bundle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/content/AssetInfo.h"

class AssetBundleManager : public engine::Component {
  public:
    static inline engine::Ref<AssetBundleManager> Instance;

    // Every loaded bundle's request by name; written only by the download queue, never emptied during a run.
    static inline std::map<std::string, std::shared_ptr<AssetInfo>> dictDownloadedBundles;
    // The bundle the voice and motivational clips are loaded from.
    static inline std::shared_ptr<const engine::Bundle> currentLangBundle;

    static inline const std::string engBundleName = "sound_en";
    static inline const std::string assetNameSpeech = "speechfounder";
    static inline const std::string assetNameMoreAppsBanner = "moreappsbanner";
    static inline const std::string assetNameZumpoGardenBundle = "zumpogarden";
    static inline const std::string ZumpoRoomRevampBundle = "zumporoomrewamp";
    static inline const std::string ColorRainModeBundle = "colorrainmodebundle";

    bool isFirstLaunchDetection = false;  // the first-launch language detection is running

    // True when `name` is not empty and a bundle is registered under it.
    bool isBundleContains(const std::string& name) const;
    // The registered bundle of `name`; null when there is none (callers test isBundleContains first).
    std::shared_ptr<const engine::Bundle> GetAssetBundle(const std::string& name) const;

    // The category of a bundle name: substring tests on the lower-cased name, the first match wins.
    static AssetCategory GetCategoryFromAssetBundleName(const std::string& name);

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};

// The registry of loaded content bundles; here, the first-launch language detection mode the language screens share.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AssetBundleManager : public engine::Component {
  public:
    static inline engine::Ref<AssetBundleManager> Instance;

    bool isFirstLaunchDetection = false;  // the first-launch language detection is running

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};

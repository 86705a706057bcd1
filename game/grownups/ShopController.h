// The shop service; here, the device country it reads from the maker's plug-in on its first frame.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/SimulatedDevice.h"

class ShopController : public engine::Component {
  public:
    static inline engine::Ref<ShopController> Instance;
    static inline bool IsValidCountryForShop = false;

    // The device's country, upper-cased (the plug-in call "getCountryCode"); empty before the first frame.
    std::string detectedCountryCode;

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
    void Start() override { detectedCountryCode = engine::SimulatedDevice::Current().countryCode(); }
};

// The shop service; here, the device country it reads from the maker's plug-in on its first frame and the opening
// of outside addresses.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/platform/OutwardServices.h"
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

    // Opens a web or store address outside the game; a refused or failed one is logged and nothing opens.
    static void OpenExternalURL(const std::string& url) {
        if (engine::Status opened = engine::OutwardServices::Instance().OpenURL(url); !opened)
            engine::Log::Error("ShopController", "cannot open", url + ":", opened.error());
    }
};

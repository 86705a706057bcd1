// The shop service: the device's country (the maker's plug-in, asked once on the first frame), whether the shop is
// offered there, the shop's launch counter, its store links, and the one opening of outside addresses that every
// outgoing link of the game goes through.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/OutwardServices.h"

class ShopController : public engine::Component {
  public:
    struct shopData {
        int id = 0;
        std::string url;
    };

    static inline engine::Ref<ShopController> Instance;
    // True once the device country reads "US"; never goes back during a run.
    static inline bool IsValidCountryForShop = false;

    std::vector<shopData> lstShopData;
    int CurrentAppLaunchForShop = 0;  // this run's "CurrentLaunchCountForShop", after counting it
    // The device's country, upper-cased (the plug-in call "getCountryCode"); empty before the first frame or when
    // the call failed.
    std::string detectedCountryCode;

    static const std::string& ShopURL();
    static const std::string& ShopURLBook();
    // The link stored for a record id; empty for an id that has none.
    std::string getUrlByID(int id) const;

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
    void Start() override;
    void OnDestroy() override {
        if (Instance.get() == this)
            Instance = nullptr;
    }

    // Opens a web or store address outside the game; a refused or failed one is logged and nothing opens.
    static void OpenExternalURL(const std::string& url) {
        if (engine::Status opened = engine::OutwardServices::Instance().OpenURL(url); !opened)
            engine::Log::Error("ShopController", "cannot open", url + ":", opened.error());
    }
};

// The shop page ("ShopPopUp", and "ShopInMainScreenPopup" over the main menu); here, the links the grown-ups gate
// opens once passed for a press on the page. The page's products and buttons come with the shop.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/grownups/GrownUpsLinks.h"

class ShopPopUp : public engine::Component {
  public:
    static inline engine::Ref<ShopPopUp> Instance;

    bool isMainScreen = false;  // opened over the main menu
    std::string WoodenToysURLLink = GrownUpsLinks::WoodenToysURL;
    std::string ApplicationURL;   // the store page of the app icon pressed last
    std::string YoutubeVideoURL;  // the video of the video button pressed last

    // True while a shop page is open.
    static bool IsOpen() { return Instance.get() != nullptr; }

    void OpenApplication();
    void YoutubeVideoLink();
    // Opens `url` outside the game; `isBack` closes the page's pending press state.
    void OpenExternalURL(const std::string& url, bool isBack);

    void Awake() override {
        if (!Instance)
            Instance = this;
    }
};

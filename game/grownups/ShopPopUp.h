// The shop page ("ShopPopUp", and "ShopInMainScreenPopup" from the main menu's shop button): four tabs (the
// maker's apps, videos, books and T-shirts, wooden toys) whose every button leads out of the game. On the child
// side (`isMainScreen`) a press records what it wants and opens the grown-ups gate, which calls back here.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShopPopUp : public engine::Component {
  public:
    static inline engine::Ref<ShopPopUp> Instance;

    std::string SelectedGame;      // the app button pressed last
    std::string CurrentVideoName;  // the video button pressed last
    std::string CurrentToyName;    // the wooden-toy button pressed last
    bool isMainScreen = false;     // the child-side copy: outgoing actions go through the gate
    bool IsToyAvailable = false;
    bool isFirstTime = true;
    bool AllowInput = true;

    engine::Ref<engine::GameObject> TopPanel, Coomon_Text, Wooden_Text, WoodenToyPage2, GamesPage1;
    engine::Ref<engine::GameObject> ShopContent, YoutubeContent, AppsContent, WoodenToyContent;
    engine::Ref<engine::GameObject> ButtonApps, ButtonYoutube, ButtonShop, ButtonWoodenToys;
    engine::Ref<engine::GameObject> firstAppButton, firstVideoButton;

    // True while a shop page is open.
    static bool IsOpen() { return Instance.get() != nullptr; }

    void onGameIconButtonClick(engine::GameObject* button);
    void OnShopButtonClick(engine::GameObject* button);
    void OnItemsButtonClick(engine::GameObject* button);
    void OnToysButtonClick(engine::GameObject* button);
    void OnVideosButtonClick(engine::GameObject* button);
    void OnVisitButtonClick(engine::GameObject* button);
    void HeaderButtonClick(engine::GameObject* tabButton);
    void OnBtnCloseClick(engine::GameObject* button);

    // The gate's call-backs.
    void OpenApplication();
    void YoutubeVideoLink();
    // Opens `url` 0.5 s later; `isBack` is not used.
    void OpenExternalURL(const std::string& url, bool isBack);
    // The wooden-toy link of the registered page's `CurrentToyName`.
    static std::string WoodenToysURLLink();
    static std::string GetUrlOfTheItem(const std::string& itemName);
    // Opens the grown-ups gate for a press on one of the four tab pages; any other object does nothing.
    void WillOpenParentSectionPopUpOrNot(engine::GameObject* page);
    // The tab shown ("Btn_Apps", ...); empty before the first.
    const std::string& shownTab() const { return shownTab_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ApplyTab(const std::string& name);
    void LayoutTabs();
    void FixPagesContents(const std::string& language);
    // The page's press animation on a tab or close button; `then` runs when it ends.
    void ScaleAnimation(engine::GameObject& button, std::function<void()> then);
    // Input gate, lock, click and bounce of an outgoing button; false when the gate is closed.
    bool TakeOutgoingPress(engine::GameObject* button, float lockSeconds);
    void Later(engine::GameObject* button, float delay, std::function<void()> action);
    std::string shownTab_;
};

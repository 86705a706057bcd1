// The two carousels of the characters' friends screen: the apps carousel pages itself every 3 s (a manual scroll
// only tells it which page it is on), the shop carousel every 5 s and snaps after a swipe; the shop carousel and
// its button show only where the shop is offered.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

class ScrollHandlerZumpoFriends : public engine::Component {
  public:
    static constexpr float kAppsPageX[3] = {0, -520, -660};
    static constexpr float kShopPageX[2] = {0, -557};
    static constexpr float kSlideSeconds = 0.5f;

    int appsCurrentPage = 1;
    int shopCurrentPage = 1;
    float instNextAnimationTime = 3;
    float instNextShopAnimationTime = 5;
    std::string pagingEnable = "Art/Kit/PageDotActive", pagingDisable = "Art/Kit/PageDot";
    std::string ShoppagingEnable = "Art/Kit/PageDotActive", ShoppagingDisable = "Art/Kit/PageDot";
    engine::Ref<engine::Image> page_1, page_2, page_3;
    engine::Ref<engine::Image> pageshop_1, pageshop_2;
    engine::Ref<engine::GameObject> AppContent, ShopContent;  // ShopContent has the child "Page2"
    engine::Ref<engine::GameObject> BottomButton;
    engine::Ref<engine::ScrollRect> scroll, scrollShop;
    float delayforAnimation = 0.4f;
    bool isAllowScroll = false;
    float lastposition = 0;

    void OnValueChanged_Scroll(engine::Vector2 position);
    void OnValueChanged_Scroll_ForShop(engine::Vector2 position);
    // What the shop view reports: a child's swipe goes to its handler; the carousel's own slides only move
    // `lastposition` along.
    void OnShopScrollReport(engine::Vector2 position);
    // Called by name.
    void MoreAppsAnimationMove();
    void ShopAnimationMove();
    void changebool();
    void changeboolshop();
    void ChangeFlag();

    void CheckShopAvailable();
    static bool ShopValid();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowAppsDots();
    void ShowShopDots(int page);
    void SlideShop(int page, float seconds, bool setNormalised);
    static void SetEnabled(engine::ScrollRect* view, bool on);
};

// The settings panel's Shop page: the T-shirt store and the book store, opened at once since the panel already
// lies behind the grown-ups gate.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Setting_Shop : public engine::Component {
  public:
    // "btn_ShopTShirt" opens the T-shirt store, any other button the book store, 0.4 s after the press settles.
    void OnShopButtonClick(engine::GameObject* button);
};

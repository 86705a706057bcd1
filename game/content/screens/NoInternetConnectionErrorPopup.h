// The shared no-internet popup "NoInternetConnectionErrorPopup", opened by name by every screen that needs the
// network. Whoever opened it, its closing restores the interface language of the last pack and ends a pending
// language download.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class NoInternetConnectionErrorPopup : public engine::Component {
  public:
    void OnClose(engine::GameObject* button);
    void onBackClick();

    void Awake() override;
    void OnDisable() override;
};

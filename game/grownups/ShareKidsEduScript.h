// The share-the-app popup: a row of share buttons that share the app while the device is online.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class ShareKidsEduScript : public engine::Component {
  public:
    std::string SocialShare;

    void onShareClick(engine::GameObject* button);
    void onShare();
    void onCloseBtnPressed();
};

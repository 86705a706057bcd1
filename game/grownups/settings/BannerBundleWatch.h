// Listens, for the settings panel, to the download queue's finished requests of the banner bundle while the panel
// is open.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {
class BannerBundleWatch : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Subscription finished_;
};
}  // namespace game

// The small panel that names the team behind the game: the text "txtTeamName" with every "###" replaced by the
// team's name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SpotAdsQXR : public engine::Component {
  public:
    static constexpr const char* kTeamName = "Paintbox Studio";
    engine::Ref<engine::Text> teamName;

    void OnCloseButtonPressed();
    void OnEnable() override;
};

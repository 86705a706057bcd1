// The videos popup "YoutubePopup" over the main menu: its videos button goes to the video channel through the
// grown-ups gate; while it shows, the main menu's safe area is faded out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class YoutubePopup : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
    void OnVideosButtonClick(engine::GameObject* button);
    void OnClosebtnPressed(engine::GameObject* button);
};

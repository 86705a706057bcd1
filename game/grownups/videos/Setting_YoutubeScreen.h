// The settings panel's videos tab: a button to the maker's video channel and eight picture buttons, each opening
// one video on the video site; close goes back (the panel then comes home to its Home tab).
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Setting_YoutubeScreen : public engine::Component {
  public:
    static constexpr float kActionDelay = 0.3f;  // the press bounce runs first

    struct Video {
        const char* button;  // the button's object name
        const char* title;   // text id of its caption
        const char* art;     // its picture
        const char* url;     // the video's address (a setting)
    };
    static const Video kVideos[8];
    // The address of the video a button of this name opens; none for other names (exact, case-sensitive).
    static std::optional<std::string> LinkFor(const std::string& buttonName);

    void OnVisitButtonClick(engine::GameObject* button);
    void OnVideosButtonClick(engine::GameObject* button);
    void OnCloseButtonClick();

  private:
    void Press(engine::GameObject* button, std::string url);
};

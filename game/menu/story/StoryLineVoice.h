// A voice row's sound mark: while shown it speaks its row's line from the voice pack of the language in force (or,
// with the sound off or the line missing, stays a while in silence) and idles the row when the line is over.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OnBoardingStoryPopup;

namespace game {
class StoryLineVoice : public engine::Component {
  public:
    // How long a row stays playing when there is nothing to hear.
    static constexpr float kSilentSeconds = 3;

    engine::Ref<OnBoardingStoryPopup> popup;
    int row = 0;            // 0 to 4
    std::string clipTitle;  // the line's title in the voice packs
    engine::Ref<engine::AudioSource> source;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void StartLine();
    void Finish();
    bool startPending_ = false;
    bool speaking_ = false;
    float silentLeft_ = 0;
};
}  // namespace game

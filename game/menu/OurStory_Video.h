// The story-video screen "OurStory_Video": a poster with play, a progress ring while the story bundle downloads,
// then the video with a pause for 3 s after a tap, replay at the end, close and (opened from the settings) share.
// Watching 15 s or more may ask for a review when the screen goes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class AssetInfo;
class ExplicitKeyboardNavigation;
namespace engine {
class VideoPlayer;
}

class OurStory_Video : public engine::Component {
  public:
    // The player on screen; cleared when it goes, so the next one registers.
    static inline engine::Ref<OurStory_Video> Instance;
    static constexpr float kReviewSeconds = 15;

    engine::Ref<engine::VideoPlayer> thisVideoplayer;
    engine::Ref<engine::GameObject> btn_Play, btn_Pause, btn_Download, btn_Replay, btn_Motivations, btn_AllScreen,
        btn_share;
    bool isPlayingVideo = false;
    bool isFromInitialHelp = false;
    bool isFromOurStory = false;
    double videoProgressTime = 0;

    void onPlayButtonPressed(engine::GameObject* button);
    void onPauseButtonPressed(engine::GameObject* button);
    void onReplayButtonPressed(engine::GameObject* button);
    void onCloseButtonPressed(engine::GameObject* button);
    void onShareButtonClicked(engine::GameObject* button);
    void onClickAnyPlace(engine::GameObject* tapped);

    void OnVideoDownloadCompletedEvent(bool ok);
    void AssetDownloadProgress(const std::shared_ptr<AssetInfo>& request);
    void DisplayMessage();
    void OnVideoPlayFinished();
    void OnVideoError(const std::string& error);
    // Whether closing now would ask for a review (country, flow state and the furthest time watched).
    static bool ReviewDue(double watchedSeconds, const std::string& country, bool flowCompleted);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine PlayVideoAfterClicked(bool frameDelay);
    void StartPlayback(bool frameDelay);
    void ShowEnded();
    void setKeybaordHighlight();
    // Keyboard mode: the navigator's focus goes to `control` (none: the remembered control while it shows, else
    // the first shown); DropFocus clears it.
    void FocusOn(engine::GameObject* control);
    void DropFocus();
    ExplicitKeyboardNavigation* Navigator();
    void CallSettingScreen();
    void AdaptCanvas();
    engine::Subscription downloaded_, progress_, resolution_, finished_, error_;
    engine::RoutineId playback_ = 0;
};

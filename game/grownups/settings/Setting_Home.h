// The settings panel's Home tab: the founder's message to grown-ups, heard row by row from the founder-speech
// bundle or read as text; rating, the story video, sharing, printables, animated pictures, the video channel and
// translation feedback; the carousel of follow and shop pages; the quick-facts strip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {
class HomeCarousel;
}  // namespace game

class Setting_Home : public engine::Component {
  public:
    static inline engine::Ref<Setting_Home> Instance;

    std::string url;           // the follow link pressed last
    int CurrentPlayClip = -1;  // the open speech row, -1 for none
    float playedTime = 0, remainingplayedTime = 0;
    bool isAnySpeechDownloading = false;  // the rows are locked while the speech bundle is fetched
    bool isDownloadingBundle = false;

    // The speech rows "Sound_0".."Sound_3" and the text the other languages read instead.
    std::vector<engine::Ref<engine::GameObject>> speechRows;
    engine::Ref<engine::GameObject> speechList, textVariant;
    engine::Ref<engine::AudioSource> speechSource;
    engine::Ref<game::HomeCarousel> carousel;
    engine::Ref<engine::Text> signature, message, forParents;
    // The button column's rows by what they offer; the column stacks the ones shown.
    engine::Ref<engine::GameObject> buttonColumn, rateButton, storyButton, shareButton, feedbackButton;

    // A speech time as "mm:ss" ("- mm:ss" when `left`), rounded to whole seconds before it is split, so that
    // 119.6 s reads "02:00".
    static std::string FormatTime(float seconds, bool left);
    // The speech clip a row plays: "Sound_2" plays "Speech_2"; empty for a name without a number.
    static std::string ClipNameForRow(const std::string& rowName);

    void onRateUsButtonClicked(engine::GameObject* button);
    void onOurStoreVideoButtonClicked(engine::GameObject* button);
    void OurStoreCalled();
    void OnShareClick(engine::GameObject* button);
    void onPrintAbleButtonClicked(engine::GameObject* button);
    void OnAnimatedGifsButtonClicked(engine::GameObject* button);
    void onYoutubeVideoButtonClicked(engine::GameObject* button);
    void onSocialPlatfomFollowButtonClicked(engine::GameObject* button);
    void OnShopButtonClick(engine::GameObject* button);
    // Opens the translation feedback form.
    void onTranslationFeedbackButtonClicked(engine::GameObject* button);

    // A speech row's play button: opens, pauses or resumes that row; fetches the speech first when missing.
    void onSpeechNormalPlayButtonClicked(engine::GameObject* row);
    void onSpeechPlayButtonClicked();
    void onSpeechPauseButtonClicked();
    void StopSoundifPlaying();
    // Shows the rows that are offered and stacks them; again on every language change.
    void LayoutButtons();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::GameObject* Row(int n) const;
    void OpenRow(int n);
    void CloseRow(int n);
    void PauseRow(bool pause);
    void UpdateProgress();
    void WriteTimes(engine::GameObject& row, float played, float left);
    void OnBundleFinished(const std::string& name, bool loaded);
    void OnBundleProgress(const std::string& name, float percent);
    void ShowSpeechVariant();
    // The languages with a short message show the for-parents line alone; in English with the device in India the
    // signature is the fixed second name, not the localised one.
    void ApplyFounderTexts();

    engine::Ref<engine::GameObject> rememberedRow_;
    bool locked_ = false;  // a tap is being handled
    bool paused_ = false;
    bool mutedMusic_ = false;
    engine::Subscription finished_, progress_, locale_;
};

// The settings panel's Home tab: the founder's message to grown-ups, rating the game, sharing it and following
// the maker; the times of a founder speech row.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Setting_Home : public engine::Component {
  public:
    static inline engine::Ref<Setting_Home> Instance;

    std::string url;  // the follow link pressed last
    bool isAnySpeechDownloading = false;

    // A speech time as "mm:ss" ("- mm:ss" when `left`), rounded to whole seconds before it is split, so that
    // 119.6 s reads "02:00".
    static std::string FormatTime(float seconds, bool left);

    void onRateUsButtonClicked(engine::GameObject* button);
    void OnShareClick(engine::GameObject* button);
    void onSocialPlatfomFollowButtonClicked(engine::GameObject* button);
    // Opens the translation feedback form.
    void onTranslationFeedbackButtonClicked(engine::GameObject* button);
    void StopSoundifPlaying();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The star popup "StarForGame": five stars; five bring a thank-you with confetti and, once closed, the review;
// fewer bring a feedback form whose text is posted to the maker's web service.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class starforgame : public engine::Component {
  public:
    static constexpr const char* kScreenName = "StarForGame";
    static constexpr const char* kFeedbackPath = "/feedback_api/userfeedback_api.php";

    int starCount = 0;
    bool isUpdateSessionCount = false;
    bool isClosePressed = false;
    int count = 5;
    double SpawnTime = 0;
    std::string Currentfeedback;
    engine::Ref<engine::GameObject> MainContainer, starContainer, ThankFor5Container, ThankFor4Container;
    engine::Ref<engine::Text> txt_5starLoveGame;
    engine::Ref<engine::InputField> feedbackField;
    engine::Ref<engine::Button> sendButton;
    engine::Ref<engine::GameObject> checkmarkHint;
    std::shared_ptr<const engine::AudioClip> audio_ThumsUp;
    engine::Ref<engine::GameObject> confetti;

    // "ShowEnjoyingGamePopupInSettingScreen" after a first choice at launch `launches`: the next even launch at
    // least eight on.
    static int NextEnjoyingPrompt(int launches) { return launches + launches % 2 + 8; }
    // Posts the feedback form once (fields: feedback, appname, language, appversion, platform) on the central
    // controller, so that it finishes after the popup went; `done` hears whether the service took it.
    static void PostFeedback(const std::string& feedback, const std::string& languageName,
                             std::function<void(bool)> done = nullptr);

    void eventGet(int n);
    void OnFeedbackChanged(const std::string& text);
    void OnFeedbackEndEdit(const std::string& text);
    void OnSendButton(engine::GameObject* button);
    void OnCloseButtonPressed(engine::GameObject* button);
    void OnCloseButton();

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    void CallAfterClose();
    void RemoveConfetti();
    void ShowThanks(const std::string& txtID);
    bool firstShown_ = false;
    bool choiceMade_ = false;
    engine::Subscription choice_;
};

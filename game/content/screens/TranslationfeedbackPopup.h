// The translation feedback popup "TranslationFeedbackPopup": the reader types what is wrong with the translation
// and sends it as a web form to the maker's service. The popup closes 0.1 s after Send; the thank-you popup opens
// only when the service answers with success, the error toast otherwise.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"

namespace engine {
class InputField;
}

class TranslationfeedbackPopup : public engine::Component {
  public:
    static constexpr const char* kPostPath = "/Kids_Comments/usercomments_kids.php";

    std::string Currentfeedback;  // the feedback as last committed in the input field
    engine::Ref<engine::InputField> InputField;

    // The input changed: the send button is enabled exactly when the input holds more than blanks.
    void OnStartInputField(engine::GameObject* button);
    void OnEnterFieldEnd();
    void OnSendBtnClick(engine::GameObject* button);
    void OnCloseBtnClick(engine::GameObject* button);
    void CloseInvoke();
    static void showEnjoyingGamePopup();

    // The form fields in the service's order; "EN" stands for an empty language name.
    static engine::FormFields FeedbackForm(const std::string& feedback, const std::string& language);
    // Sends the form and, on the answer, opens the thank-you popup (2xx) or shows the error toast. `done`, when
    // given, hears whether the service took it. Runs on the central controller, so the popup may close meanwhile.
    static engine::Routine PostUserFeedback(std::string feedback, std::string language,
                                            std::function<void(bool)> done = nullptr);

    void Awake() override;
    void OnEnable() override;
};

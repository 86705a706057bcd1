// The report-a-translation-error form: the text goes to the maker through the central controller's user-review
// post, and the screen stack's short toast says whether the service took it. Offline it posts nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

class ReportTranslationerror : public engine::Component {
  public:
    static constexpr float kCloseDelay = 0.75f;

    engine::Ref<engine::InputField> Entertext;  // the input
    engine::Ref<engine::Button> NextBtn;        // send, enabled while the input holds more than blanks

    void OnSendButtonPressed();
    void OnCloseButtonPressed();
    // Closes the form through the back protocol while the gate is open, then closes the gate for 0.5 s.
    void DestoryPopUp();

    void Awake() override;
    void Update() override;
};

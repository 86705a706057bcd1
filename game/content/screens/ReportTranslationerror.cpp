/*
 * Takes one text from the player and posts it. Update() keeps the send button in step with the
 * input, sending hands the text to the central controller, and a delayed message closes the form.
 * The close does not wait for the answer, so the callback captures nothing of this component.
 */
#include "game/content/screens/ReportTranslationerror.h"

#include <string>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/content/screens/LanguageText.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::LanguageText;
using game::ScreenPress;

namespace {

void Toast(bool isNetworkError) {
    if (StackManager* stack = StackManager::Instance.get())
        stack->ShowReportTranslationToast(isNetworkError);
}

}  // namespace

void ReportTranslationerror::Awake() {
    // Invoke() in the send handler finds this by its text, so both spellings must stay the same.
    RegisterMessage("DestoryPopUp", [this] { DestoryPopUp(); });
    if (NextBtn)
        NextBtn->SetInteractable(false);
    if (Entertext)
        LanguageText::AlignInputForReading(*Entertext);
}

void ReportTranslationerror::Update() {
    if (NextBtn && Entertext)
        NextBtn->SetInteractable(!engine::TrimAscii(Entertext->text()).empty());
}

void ReportTranslationerror::OnCloseButtonPressed() {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Back();
    ScreenPress::Click();
}

void ReportTranslationerror::OnSendButtonPressed() {
    ScreenPress::Click();
    GameUIController* central = GameUIController::Instance.get();
    if (ScreenPress::GateOpen() && ScreenPress::Online() && central) {
        const std::string text = Entertext ? Entertext->text() : std::string();
        if (Entertext)
            Entertext->SetText("");
        // The toast waits for the answer: success only when the service took the report.
        central->postuserfeedback(text, LanguageText::InterfaceCode(), [](bool ok) { Toast(!ok); });
    } else {
        // A closed gate, no connection and a missing controller all end in the network-error
        // toast, and the input keeps its text.
        Toast(true);
    }
    Invoke("DestoryPopUp", kCloseDelay);
}

void ReportTranslationerror::DestoryPopUp() {
    // Another screen may have come on top during the delay; then nothing is popped, but the gate
    // is closed all the same.
    if (ScreenPress::Top() == gameObject().name())
        ScreenPress::Back(true);
    ScreenPress::CloseGate(0.5f);
}

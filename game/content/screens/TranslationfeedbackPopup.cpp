/*
 * Takes the typed text from the input field to the service and reports the outcome. Edits drive
 * the look of the send button, the end of an edit stores the text in Currentfeedback, and Send
 * posts that stored text. The posting coroutine belongs to the central controller and uses no
 * popup members, while the popup closes on its own short timer. The two meet again only at the
 * end, where the coroutine checks the top screen before it opens the thanks.
 */
#include "game/content/screens/TranslationfeedbackPopup.h"

#include "game/content/screens/LanguageText.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/WebServiceSettings.h"
#include "game/core/screens/StackManager.h"
#include "game/core/ui/ScreenPress.h"

using game::LanguageText;
using game::ScreenPress;

namespace {

constexpr const char* kLabel = "TranslationFeedback";
constexpr const char* kScreenName = "TranslationFeedbackPopup";
constexpr float kFormCloseWait = 1.0f;  // seconds the thanks wait at most for the form to close

bool IsBlank(const std::string& text) {
    return engine::TrimAscii(text).empty();
}

// Empty when no locale manager or current locale exists; FeedbackForm supplies the fallback.
std::string InterfaceLanguageName() {
    LocaleManager* locales = LocaleManager::Existing();
    return locales && locales->currentLocale ? locales->currentLocale->languageName : std::string();
}

}  // namespace

void TranslationfeedbackPopup::Awake() {
    RegisterMessage("CloseInvoke", [this] { CloseInvoke(); });
}

void TranslationfeedbackPopup::OnEnable() {
    if (InputField)
        InputField->SetText("");
    if (InputField)
        LanguageText::AlignInputForReading(*InputField);
}

void TranslationfeedbackPopup::OnStartInputField(engine::GameObject* button) {
    if (!button || !InputField)
        return;
    // Blank text gives an alpha of 150/255, about 0.59, the same greyed look the template builds
    // at the start.
    const bool blank = IsBlank(InputField->text());
    if (auto* send = button->GetComponent<engine::Button>())
        send->SetInteractable(!blank);
    if (auto* image = button->GetComponent<engine::Image>())
        image->SetColor({1, 1, 1, blank ? 150.0f / 255.0f : 1.0f});
    if (engine::Transform* caption = button->transform().Find("Text"))
        if (auto* outline = caption->gameObject().GetComponent<engine::Outline>())
            outline->SetEnabled(!blank);
}

// Send reads this copy and not the live field, so an edit has to end before its text can be sent.
void TranslationfeedbackPopup::OnEnterFieldEnd() {
    if (InputField)
        Currentfeedback = InputField->text();
}

void TranslationfeedbackPopup::OnCloseBtnClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    Invoke("CloseInvoke", 0.1f);
}

void TranslationfeedbackPopup::OnSendBtnClick(engine::GameObject* button) {
    if (!ScreenPress::GateOpen())
        return;
    ScreenPress::Click();
    ScreenPress::Bounce(button);
    if (GameUIController* central = GameUIController::Instance.get())
        central->StartCoroutine(PostUserFeedback(Currentfeedback, InterfaceLanguageName()));
    else
        engine::Log::Error(kLabel, "no central controller to send the feedback from");
    Invoke("CloseInvoke", 0.1f);
}

// Closes only while this form is on top, so a screen opened over it within the 0.1 s is not closed
// instead.
void TranslationfeedbackPopup::CloseInvoke() {
    if (ScreenPress::Top() == gameObject().name())
        ScreenPress::Back(true);
}

void TranslationfeedbackPopup::showEnjoyingGamePopup() {
    ScreenPress::Open("ThanksPopup");
}

engine::FormFields TranslationfeedbackPopup::FeedbackForm(const std::string& feedback, const std::string& language) {
    return {
        {"feedback", feedback},
        {"language", language.empty() ? "EN" : language},
        {"appname", game::WebServiceSettings::ProductName()},
        {"appversion", game::WebServiceSettings::AppVersion()},
        {"platform", "Google"},
    };
}

// The strings are taken by value because the coroutine outlives the call that started it.
engine::Routine TranslationfeedbackPopup::PostUserFeedback(std::string feedback, std::string language,
                                                           std::function<void(bool)> done) {
    bool ok = false;
    std::string why;
    const std::string base = game::WebServiceSettings::BaseUrl();
    // With no address no request is made, and the run ends in the same failure branch as a refused
    // one.
    if (base.empty()) {
        why = "no service address is set";
    } else {
        engine::HttpOptions options;
        options.caFile = game::WebServiceSettings::CaFile();
        options.maxBodyBytes = 64 << 10;  // the answer is a short acknowledgement
        auto transfer = engine::HttpClient::StartPostForm(base + kPostPath, FeedbackForm(feedback, language), options);
        co_await engine::WaitUntil([&] { return transfer->isDone(); });
        const engine::HttpResponse& response = transfer->response();
        // A finished transfer is not enough: 204 counts as taken, 404 does not.
        ok = response.ok() && response.statusCode >= 200 && response.statusCode < 300;
        // A transport error is the more telling reason; without one the status is used, as in
        // "HTTP 404".
        why = response.error.empty() ? "HTTP " + std::to_string(response.statusCode) : response.error;
        engine::Log::Info(kLabel, "answer", response.statusCode, response.error.empty() ? "" : response.error);
    }
    if (ok) {
        engine::Log::Info(kLabel, "sent");
        // A quick answer waits for the form to close first (0.1 s after Send), so the thanks are not buried.
        const float until = engine::Time::time() + kFormCloseWait;
        // If the answer comes 0.03 s after Send, this waits until the form closes at about 0.1 s.
        // Opening the thanks earlier would put them on top, and the form's CloseInvoke would then
        // leave the form open. If the form has already gone, the wait ends at once; the time limit
        // covers a form that stays.
        co_await engine::WaitUntil(
            [until] { return ScreenPress::Top() != kScreenName || engine::Time::time() >= until; });
        showEnjoyingGamePopup();
    } else {
        engine::Log::Error(kLabel, "not sent:", why);
        if (StackManager* stack = StackManager::Instance.get())
            stack->ShowReportTranslationToast(true);
    }
    // Called last on both paths, after the thanks or the toast has been requested.
    if (done)
        done(ok);
}

// Translation feedback and the translation-error report against a loopback HTTPS service: the form's fields and
// their order, the thank-you popup only on success and its own closing, the toasts, the offline report, and the
// send buttons that stay off for blank input.
#include <gtest/gtest.h>

#include "engine/platform/FileSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/TextCaretLayout.h"
#include "game/content/screens/ReportTranslationerror.h"
#include "game/content/screens/TranslationfeedbackPopup.h"
#include "game/core/controller/GameUIController.h"
#include "game/core/controller/WebServiceSettings.h"
#include "game/core/ui/ScreenPress.h"
#include "support/net/LoopbackHttpServer.h"
#include "support/net/TestCertificates.h"
#include "tests/game/content/LanguageScreensTestSupport.h"

using game::ScreenPress;

namespace {

using testsupport::LoopbackHttpServer;
using testsupport::LoopbackRequest;
using testsupport::LoopbackResponse;

// Sends real posts to a local HTTPS server. StartWith opens a game and points the web service
// settings at the server, Answering decides the status it replies with, and the tests then compare
// what the server received with what the player sees.
class TranslationFeedback : public testsupport::LanguageScreensTest {
  protected:
    // The override is static and would outlive the test, leaving later ones pointed at a server
    // that is gone, so it is reset before the game is torn down.
    void TearDown() override {
        game::WebServiceSettings::Reset();
        LanguageScreensTest::TearDown();
    }
    // A returning player's game, posting to `server`.
    void StartWith(const LoopbackHttpServer& server, bool offline = false) {
        // The game must be started first, since the certificate file goes into its data folder.
        // With firstLaunch false the first-launch language flow stays out of the way and the main
        // menu is on top.
        Start({.country = "US", .offline = offline, .firstLaunch = false}, 4.0);
        const auto ca = game().dataFolder() / "ca.pem";
        ASSERT_TRUE(engine::WriteFileAtomic(ca, testsupport::TestCertificates::Get().authorityPem));
        // The server's certificate comes from a test authority, so the client is handed that
        // authority's file to be able to verify it.
        game::WebServiceSettings::Override(server.url(""), ca);
    }
    // The short run lets the screen finish opening, which includes emptying its input; text typed
    // before that could be lost.
    engine::GameObject& OpenFeedback() {
        engine::GameObject* screen = stack().SpawnUIScreen("TranslationFeedbackPopup", false, true);
        RunFor(0.05);
        return *screen;
    }
    // SetText alone only changes the text. Invoking onEndEdit as well reports the edit as
    // finished, as when a player leaves the field.
    static void Type(engine::InputField& input, const std::string& text) {
        input.SetText(text);
        input.onEndEdit.Invoke(text);
    }
    // Both forms report through this one toast, so its text tells success from failure.
    engine::GameObject* Toast() { return GameUIController::Instance->ReportTranslationToast.get(); }

    // The status is captured by value because the handler outlives this call. The body is "ok" for
    // every status, so a failure can be recognised only by the status code.
    static LoopbackHttpServer Answering(int status) {
        return LoopbackHttpServer(
            [status](const LoopbackRequest&) {
                return LoopbackResponse{status, "ok"};
            },
            &testsupport::TestCertificates::Get().server);
    }
};

// The names of a URL-encoded form's fields, in order.
std::vector<std::string> FieldNames(const std::string& body) {
    std::vector<std::string> names;
    // For "feedback=a&language=EN" the first & is at 10, giving "feedback"; the search resumes at
    // 11, finds no further & and ends with "language". An empty body gives one empty name, and so
    // does the end of a body with a trailing &.
    for (size_t start = 0; start <= body.size();) {
        const size_t amp = body.find('&', start);
        const std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // A pair without = counts whole as a name, because find then returns npos and substr takes
        // everything.
        names.push_back(pair.substr(0, pair.find('=')));
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    return names;
}

TEST_F(TranslationFeedback, FeedbackReachesTheServiceAndThanksShowOnlyOnSuccess) {
    LoopbackHttpServer server = Answering(200);
    StartWith(server);
    // A language without an English name is reported as "EN".
    LocaleManager::Instance()->locales[0].languageName.clear();
    engine::GameObject& screen = OpenFeedback();
    auto& popup = *screen.GetComponent<TranslationfeedbackPopup>();
    Type(*popup.InputField, "The word for red is wrong");
    OpenGate();
    Click(Child(&screen, "SafeArea/Card/btnSend"));
    // Only long enough for the form to close; the answer is awaited separately on the next line
    // but one, so closing must not depend on it.
    RunFor(0.15);
    EXPECT_EQ(engine::GameObject::Find("TranslationFeedbackPopup"), nullptr) << "closed without waiting";
    ASSERT_TRUE(RunUntil([&] { return Top() == "ThanksPopup"; }));

    const auto requests = server.requests();
    // Asserted before the first request is read, as indexing an empty list would be undefined. It
    // also shows that one press sends one post.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/Kids_Comments/usercomments_kids.php");
    EXPECT_EQ(requests[0].headers.at("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(FieldNames(requests[0].body),
              (std::vector<std::string>{"feedback", "language", "appname", "appversion", "platform"}));
    // Spaces must be sent as %20; the + that form encoding also permits would fail here.
    EXPECT_NE(requests[0].body.find("feedback=The%20word%20for%20red%20is%20wrong"), std::string::npos);
    // The closing & pins the whole value: without it a longer value beginning with EN would match
    // too.
    EXPECT_NE(requests[0].body.find("language=EN&"), std::string::npos);
    EXPECT_NE(requests[0].body.find("platform=Google"), std::string::npos);

    // 2.9 s and then 0.2 s more make 3.1 s, bracketing the 3 s that the thanks stay up.
    RunFor(2.9);
    EXPECT_EQ(Top(), "ThanksPopup");
    RunFor(0.2);
    EXPECT_EQ(Top(), "MainScreen") << "the thanks close themselves after 3 s";
}

TEST_F(TranslationFeedback, AFailedPostShowsTheErrorToastInsteadOfThanks) {
    LoopbackHttpServer server = Answering(500);
    StartWith(server);
    engine::GameObject& screen = OpenFeedback();
    Type(*screen.GetComponent<TranslationfeedbackPopup>()->InputField, "Wrong word");
    OpenGate();
    Click(Child(&screen, "SafeArea/Card/btnSend"));
    // The toast depends on the server's answer, so it is awaited and not expected after a fixed
    // time.
    ASSERT_TRUE(RunUntil([&] { return Toast()->activeSelf(); }));
    EXPECT_EQ(server.requests().size(), 1u);
    // A refusal by the server is shown with the same text as a missing connection.
    EXPECT_EQ(TextAt(Toast(), "Text"), Text("txt_ConnectionError", "EN"));
    RunFor(0.1);
    EXPECT_EQ(Top(), "MainScreen") << "the form closed all the same";
    // With the 0.1 s above this makes 0.9 s since the toast was seen, just past its 0.85 s.
    RunFor(0.8);
    EXPECT_FALSE(Toast()->activeSelf()) << "hidden 0.85 s later";
    // Checked last, so that a thank-you popup opening late would be caught as well.
    EXPECT_EQ(engine::GameObject::Find("ThanksPopup"), nullptr);
}

TEST_F(TranslationFeedback, ReportFormTellsTheAnswerAndPostsNothingOffline) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        // Each pass has its own server, so the request counts don't add up. It also runs in the
        // offline pass, where an empty request list then shows that nothing was posted.
        LoopbackHttpServer server = Answering(200);
        StartWith(server, offline);
        engine::GameObject* form = stack().SpawnUIScreen("ReportTranslationError", false, true);
        RunFor(0.05);
        auto& report = *form->GetComponent<ReportTranslationerror>();
        report.Entertext->SetText("Missing accent");
        // The form's Send button follows the text only after a frame, so it would still be off if
        // pressed at once.
        RunFor(0.05);
        OpenGate();
        Click(&report.NextBtn->gameObject());
        // Offline, the toast is up before any frame has run and the text is kept for another try.
        // Online, the text is taken at once but the toast has to wait for the answer.
        if (offline) {
            EXPECT_TRUE(Toast()->activeSelf());
            EXPECT_EQ(TextAt(Toast(), "Text"), Text("txt_ConnectionError", "EN"));
            EXPECT_EQ(report.Entertext->text(), "Missing accent") << "nothing was taken";
        } else {
            EXPECT_EQ(report.Entertext->text(), "") << "the text was taken";
            ASSERT_TRUE(RunUntil([&] { return Toast()->activeSelf(); }));
            EXPECT_EQ(TextAt(Toast(), "Text"), Text("txt_PostSuccess", "EN"));
        }
        RunFor(0.8);
        EXPECT_EQ(Top(), "MainScreen") << "the form closes 0.75 s after Send";
        const auto requests = server.requests();
        if (offline) {
            EXPECT_TRUE(requests.empty());
        } else {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_NE(requests[0].body.find("Comment=Missing%20accent"), std::string::npos);
            EXPECT_NE(requests[0].body.find("language=EN"), std::string::npos);
        }
        // Closes the game while this pass's server still exists; the server goes at the end of the
        // loop body.
        End();
    }
}

TEST_F(TranslationFeedback, BlankInputKeepsBothSendButtonsOff) {
    LoopbackHttpServer server = Answering(200);
    StartWith(server);
    engine::GameObject& screen = OpenFeedback();
    auto& popup = *screen.GetComponent<TranslationfeedbackPopup>();
    engine::GameObject* send = Child(&screen, "SafeArea/Card/btnSend");
    // Reads the three signs of the button's state together, so that one changing without the
    // others fails: whether it can be pressed, its image's opacity and its label's outline.
    auto state = [&] {
        return std::make_tuple(send->GetComponent<engine::Button>()->interactable(),
                               send->GetComponent<engine::Image>()->color().a,
                               Child(send, "Text")->GetComponent<engine::Outline>()->enabled());
    };
    EXPECT_EQ(state(), std::make_tuple(false, 150.0f / 255.0f, false)) << "emptied when it opens";
    // Spaces and tabs alone count as blank, while the " ok " below shows that blanks around real
    // text do no harm.
    popup.InputField->SetText("  \t ");
    EXPECT_EQ(state(), std::make_tuple(false, 150.0f / 255.0f, false));
    popup.InputField->SetText(" ok ");
    EXPECT_EQ(state(), std::make_tuple(true, 1.0f, true));

    engine::GameObject* form = stack().SpawnUIScreen("ReportTranslationError", false, true);
    auto& report = *form->GetComponent<ReportTranslationerror>();
    EXPECT_FALSE(report.NextBtn->interactable());
    report.Entertext->SetText("   ");
    // The feedback popup reacts within SetText, as the checks above run no frame; the report form
    // needs a short run before its button follows.
    RunFor(0.05);
    EXPECT_FALSE(report.NextBtn->interactable());
    report.Entertext->SetText("x");
    RunFor(0.05);
    EXPECT_TRUE(report.NextBtn->interactable());
    // Typing alone must never post, whatever state the buttons went through.
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace

namespace {

// In a right-to-left interface both inputs read from the right: an empty input's caret waits at its right edge.
TEST_F(TranslationFeedback, InputsReadFromTheRightInRightToLeftLanguages) {
    LoopbackHttpServer server = Answering(200);
    StartWith(server);
    for (const char* code : {"EN", "AR", "IW"}) {
        SCOPED_TRACE(code);
        LocaleManager::Instance()->ChangeLocale(code);
        RunFor(0.3);
        // The table has to be in place before the screens open, since the inputs are checked in
        // the direction they get for this language.
        ASSERT_TRUE(RunUntil([] { return !LocaleManager::Instance()->isLoading(); })) << "the table never arrived";
        const bool rightToLeft = std::string(code) != "EN";
        engine::GameObject& screen = OpenFeedback();
        engine::GameObject* form = stack().SpawnUIScreen("ReportTranslationError", false, true);
        RunFor(0.05);
        for (engine::InputField* input : {screen.GetComponent<TranslationfeedbackPopup>()->InputField.get(),
                                          form->GetComponent<ReportTranslationerror>()->Entertext.get()}) {
            engine::Text& text = *input->textComponent();
            // Alignment values run left, centre, right within each row, so the remainder by 3 is
            // the column: 0 is left and 2 is right, whatever the vertical position.
            const int column = static_cast<int>(text.alignment()) % 3;
            EXPECT_EQ(column, rightToLeft ? 2 : 0);
            const engine::Rect r = text.GetPixelAdjustedRect();
            const engine::CaretSpot spot = engine::CaretSpotAt(text, 0);
            // Compares the caret before the first character with the text area's right or left
            // edge, allowing 1 unit of difference.
            EXPECT_NEAR(spot.x, rightToLeft ? r.xMax() : r.x, 1.0f);
        }
        // Two pops for the two screens opened in this pass, so the next language starts from the
        // main menu with freshly built inputs.
        ScreenPress::PopAndDestroyTop();
        ScreenPress::PopAndDestroyTop();
        RunFor(0.1);
    }
}

}  // namespace

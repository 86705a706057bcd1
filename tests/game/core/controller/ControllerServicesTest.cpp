/*
 * Checks the central controller's number parsing, low-storage test, fixed feature answers and
 * review post. The post tests talk to an HTTPS server on the loopback address, which
 * WebServiceSettings points the controller at together with the certificate authority to accept.
 * Those settings are static, so the fixture resets them after each test. Its posting helper runs
 * frames until the callback has delivered an outcome, which lets a test compare the result as a
 * plain value.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "game/core/controller/GameUIControllerTestSupport.h"
#include "game/core/controller/PreferenceKeys.h"
#include "game/core/controller/WebServiceSettings.h"
#include "support/net/LoopbackHttpServer.h"

namespace {

using Services = testsupport::CentralControllerTest;

TEST(ControllerNumbers, FloatParseIgnoresTheDeviceLocale) {
    // A comma counts as a group separator, so "1,000.5" reads as 1000.5, and blanks around the
    // number are skipped.
    const std::pair<const char*, float> numbers[] = {{"1e-3", 0.001f}, {" -2.5 ", -2.5f}, {"1,000.5", 1000.5f}};
    for (auto [text, value] : numbers)
        EXPECT_FLOAT_EQ(GameUIController::FloatParseHandle(text).value(), value) << text;
    // Bad text gives an empty result, not zero: no text, letters, a second decimal point, an
    // exponent without digits.
    for (const char* bad : {"", "abc", "1.2.3", "2,5e"})
        EXPECT_FALSE(GameUIController::FloatParseHandle(bad)) << bad;
}

TEST_F(Services, StorageTestComparesWholeFreeMegabytes) {
    // The limit itself is not low: 499.9 counts as 499 and falls below 500, where rounding to the
    // nearest would miss it, while 500.0 does not.
    const std::pair<double, bool> cases[] = {{499.9, true}, {500.0, false}, {2048, false}};
    for (auto [free, low] : cases) {
        runtime->device().freeStorageMb = free;
        EXPECT_EQ(GameUIController::ISRunningLowMemory(500), low) << free;
    }
}

TEST_F(Services, FixedFeatureAnswersAndStoreLink) {
    auto& c = Start();
    EXPECT_FALSE(GameUIController::WoodenToyButtonVisibility());
    // The fallback 7 differs from the expected 0, so a missing key fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kOpenDirectToySection, 7), 0);
    EXPECT_TRUE(GameUIController::IsMainScreenOurstoryEnable());
    EXPECT_EQ(GameUIController::RateUsURL.rfind("market://details?id=", 0), 0u);
    (void)c;
}

class ReviewPost : public testsupport::CentralControllerTest {
  protected:
    void TearDown() override {
        // Must run even after a failed test, or the next one would post to this test's address.
        game::WebServiceSettings::Reset();
        CentralControllerTest::TearDown();
    }
    // Posts and runs frames until the outcome arrives.
    std::optional<bool> Post(GameUIController& c) {
        // Stays empty until the callback runs, which keeps "no answer yet" apart from a reported
        // failure.
        std::optional<bool> outcome;
        c.postuserfeedback("The word for red is wrong", "FR", [&](bool ok) { outcome = ok; });
        EXPECT_TRUE(runtime.RunUntil([&] { return outcome.has_value(); })) << "the post never ended";
        return outcome;
    }
    std::filesystem::path TrustTestAuthority() {
        auto ca = runtime->dataFolder() / "ca.pem";
        EXPECT_TRUE(engine::WriteFileAtomic(ca, testsupport::TestCertificates::Get().authorityPem));
        return ca;
    }
};

TEST_F(ReviewPost, ReachesTheServiceWithItsFieldsInOrder) {
    testsupport::LoopbackHttpServer server(
        [](const testsupport::LoopbackRequest&) {
            return testsupport::LoopbackResponse{200, "ok"};
        },
        &testsupport::TestCertificates::Get().server);
    game::WebServiceSettings::Override(server.url(""), TrustTestAuthority());
    auto& c = Start();
    EXPECT_EQ(Post(c), true);
    auto requests = server.requests();
    // Fatal on a mismatch, because the checks below index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/twgames/support/twproducts/userreview.php");
    std::vector<std::string> names;
    std::string body = requests[0].body;
    // Cuts the body at each '&' and keeps what precedes '='. For "Comment=a&appname=b" the first
    // '&' is at 9, which gives "Comment" and moves the start to 10; the last pair has no '&' and
    // ends the loop.
    for (size_t start = 0; start < body.size();) {
        size_t amp = body.find('&', start);
        std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        names.push_back(pair.substr(0, pair.find('=')));
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Comment", "appname", "language", "AppVersion", "OS", "platform",
                                               "Model", "isPaying"}));
    EXPECT_NE(body.find("language=FR"), std::string::npos);
    EXPECT_NE(body.find("platform=Google"), std::string::npos);
}

TEST_F(ReviewPost, FailuresAreReportedToTheCaller) {
    auto& c = Start();
    EXPECT_EQ(Post(c), false) << "no service address";
    game::WebServiceSettings::Override("http://127.0.0.1:9", {});
    EXPECT_EQ(Post(c), false) << "plain http is refused";
    // Uses the same certificate as the successful post, so the 500 status is the only difference.
    testsupport::LoopbackHttpServer failing(
        [](const testsupport::LoopbackRequest&) {
            return testsupport::LoopbackResponse{500, "down"};
        },
        &testsupport::TestCertificates::Get().server);
    game::WebServiceSettings::Override(failing.url(""), TrustTestAuthority());
    EXPECT_EQ(Post(c), false) << "an error answer";
    // Answers 200 like the working server and differs only in its certificate.
    testsupport::LoopbackHttpServer rogue(
        [](const testsupport::LoopbackRequest&) {
            return testsupport::LoopbackResponse{200, "ok"};
        },
        &testsupport::TestCertificates::Get().rogue);
    game::WebServiceSettings::Override(rogue.url(""), TrustTestAuthority());
    EXPECT_EQ(Post(c), false) << "an unverifiable certificate";
    // The connection must fail before the request is sent, so the user's text does not reach this
    // server.
    EXPECT_TRUE(rogue.requests().empty());
}

}  // namespace

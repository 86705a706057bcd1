// Shots of the thank-you popup and the report-a-translation form in English, Arabic, Hebrew and Simplified Chinese,
// on a phone, a wide phone and a portrait tablet: texts from the built-in tables, right-to-left ones shaped, and a
// typed report shown as it reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FrameCompositor.h"
#include "engine/ui/InputField.h"
#include "game/content/locales/LocaleManager.h"
#include "support/MainSceneRun.h"
#include "support/ShotCheck.h"

namespace {

// Handed to CheckShot together with the case's name, so that name identifies the shot and must be
// unique in kShots.
const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "content" / "shots";

// The rows of kShots fill this by position, so a field added or moved here shifts the values in
// them. Only a field with a default can be left out of a row, and it has to stay last.
struct ShotCase {
    const char* name;
    // Used twice: to spawn the screen and to check afterwards that the same name is on top of the
    // stack.
    const char* screen;
    const char* code;
    const char* deviceKind;
    int width, height;
    // Must never be null, because the test reads its first character; empty means the input field
    // is not touched.
    const char* typed = "";  // the report's text
};

class FeedbackShots : public testing::TestWithParam<ShotCase> {};

TEST_P(FeedbackShots, LookFinished) {
    const ShotCase& c = GetParam();
    engine::RuntimeOptions options;
    options.device.kind = c.deviceKind;
    testsupport::MainSceneRun run(options);
    // The size is set before the screen is spawned, so the first layout already uses the case's
    // shape.
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
    ASSERT_TRUE(run.ChangeLanguage(c.code)) << "the table never arrived";
    // The language is in place before the screen exists, so the shot shows a screen opened in it
    // and not one switched while open.
    run.runtime->RunFor(0.5);
    engine::GameObject* screen = run.stack().SpawnUIScreen(c.screen, false, true);
    ASSERT_NE(screen, nullptr);
    // True only when the text has a first character. The popup has no text to type, and Report-EN
    // leaves it out to show the form with its field untouched.
    if (*c.typed) {
        auto* input = screen->GetComponentInChildren<engine::InputField>();
        ASSERT_NE(input, nullptr);
        input->SetText(c.typed);
    }
    run.runtime->RunFor(1.0);  // opened, laid out and converted; the thanks close only after 3 s
    // Checked right before the shot: had the screen closed or been covered, the picture would show
    // something else.
    ASSERT_EQ(run.stack().GetPeekScreenName(), c.screen);
    testsupport::CheckShot(*run.runtime, testsupport::FreshFolder(".shots"), kReferences, c.name);
}

// Not the full product of 24: each language gets two of the three shapes per screen, which makes
// 16 shots. The shapes are 1280x800, 2400x1080 and 800x1280, and a tablet row needs both its
// device kind and its portrait size.
const ShotCase kShots[] = {
    {"Thanks-EN", "ThanksPopup", "EN", "phone", 1280, 800},
    {"Thanks-AR-wide", "ThanksPopup", "AR", "phone", 2400, 1080},
    {"Thanks-IW-tablet", "ThanksPopup", "IW", "tablet", 800, 1280},
    {"Thanks-ZHsi", "ThanksPopup", "ZHsi", "phone", 1280, 800},
    {"Thanks-AR", "ThanksPopup", "AR", "phone", 1280, 800},
    {"Thanks-EN-tablet", "ThanksPopup", "EN", "tablet", 800, 1280},
    {"Thanks-IW-wide", "ThanksPopup", "IW", "phone", 2400, 1080},
    {"Thanks-ZHsi-wide", "ThanksPopup", "ZHsi", "phone", 2400, 1080},
    {"Report-EN-wide", "ReportTranslationError", "EN", "phone", 2400, 1080, "The word for blue is wrong."},
    {"Report-AR", "ReportTranslationError", "AR", "phone", 1280, 800, "كلمة أزرق خاطئة"},
    {"Report-AR-tablet", "ReportTranslationError", "AR", "tablet", 800, 1280, "كلمة أزرق خاطئة"},
    {"Report-IW", "ReportTranslationError", "IW", "phone", 1280, 800, "המילה כחול שגויה"},
    {"Report-ZHsi-tablet", "ReportTranslationError", "ZHsi", "tablet", 800, 1280, "蓝色这个词翻译错了"},
    {"Report-EN", "ReportTranslationError", "EN", "phone", 1280, 800},
    {"Report-IW-wide", "ReportTranslationError", "IW", "phone", 2400, 1080, "המילה כחול שגויה"},
    {"Report-ZHsi-wide", "ReportTranslationError", "ZHsi", "phone", 2400, 1080, "蓝色这个词翻译错了"},
};

INSTANTIATE_TEST_SUITE_P(Languages, FeedbackShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) {
                             // Test names may hold only letters, digits and underscores, so
                             // Thanks-AR-wide runs as Thanks_AR_wide while its shot keeps the
                             // hyphens.
                             std::string name = shot.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

}  // namespace

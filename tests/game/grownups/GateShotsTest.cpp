// Shots of the grown-ups gate in English, Arabic and Hebrew at a tablet's and a wide phone's size, with the second
// line of number words when the device speaks another language than the game, and the sum question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/FrameCompositor.h"
#include "game/content/locales/LocaleManager.h"
#include "support/ShotCheck.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "grownups" / "shots";

struct ShotCase {
    const char* name;
    const char* interfaceCode;
    const char* deviceLanguage;
    int width, height;
    int storedType;
    const char* typed = "";  // keys pressed before the shot
};

class GateShots : public testing::TestWithParam<ShotCase> {};

engine::RuntimeOptions DeviceSpeaking(const std::string& language) {
    engine::RuntimeOptions options;
    options.device.language = language;
    return options;
}

TEST_P(GateShots, LooksFinished) {
    const ShotCase& c = GetParam();
    gatetest::GateRun run(DeviceSpeaking(c.deviceLanguage));
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
    ASSERT_TRUE(run.ChangeLanguage(c.interfaceCode)) << "the table never arrived";
    run.Settle(1.0);
    engine::Random::SeedAll(11);
    run.Open(gatetest::Pending::Home, c.storedType);
    run.TypeOnKeypad(c.typed);
    run.Settle(0.6);  // the figures have risen and wave
    testsupport::CheckShot(*run.runtime, testsupport::FreshFolder(".shots"), kReferences, c.name);
}

const ShotCase kShots[] = {
    {"Gate-EN", "EN", "English", 1280, 800, 1},
    {"Gate-AR", "AR", "Arabic", 1280, 800, 1},
    {"Gate-IW-wide", "IW", "Hebrew", 2400, 1080, 1},
    {"Gate-EN-over-Arabic-wide", "EN", "Arabic", 2400, 1080, 1},
    {"Gate-AR-over-German", "AR", "German", 1280, 800, 1},
    {"Gate-IW-over-English", "IW", "English", 1280, 800, 1},
    {"Gate-Sum-EN-wide", "EN", "English", 2400, 1080, 4},
    {"Gate-Sum-AR", "AR", "Arabic", 1280, 800, 2},
    {"Gate-EN-typed", "EN", "English", 1280, 800, 1, "10"},
    {"Gate-AR-typed-wide", "AR", "Arabic", 2400, 1080, 1, "100"},
};

INSTANTIATE_TEST_SUITE_P(Languages, GateShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) {
                             std::string name = shot.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

}  // namespace

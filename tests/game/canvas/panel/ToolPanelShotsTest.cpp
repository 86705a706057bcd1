// Shots of both tool panels over a picture on the canvas, in English and Arabic at a tablet's and a wide phone's
// size: the brush mode on its crayons, with a pattern row and with stickers chosen, and the glow mode's colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/FrameCompositor.h"
#include "game/content/locales/LocaleManager.h"
#include "support/ShotCheck.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

namespace {

const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "canvas" / "shots" / "panel";

struct ShotCase {
    const char* name;
    const char* mode;
    const char* code;
    const char* language;
    int width, height;
    const char* tool;  // chosen before the shot; none: the start row
};

class ToolPanelShots : public testing::TestWithParam<ShotCase> {};

TEST_P(ToolPanelShots, LookFinished) {
    const ShotCase& c = GetParam();
    engine::RuntimeOptions options;
    options.device.language = c.language;
    paneltest::PanelRun run(c.mode, 0, options, "196");
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(c.width, c.height);
    ASSERT_TRUE(run.ChangeLanguage(c.code)) << "the table never arrived";
    if (engine::GameObject* menu = engine::GameObject::Find("MainScreen"))
        menu->SetActive(false);  // the colouring screen is up
    ASSERT_NE(run.panel, nullptr);
    if (c.tool) {
        run.Switch(c.tool);
        run.runtime->RunFor(1.0);
    }
    engine::Random::SeedAll(5);
    run.runtime->RunFor(1.0);
    testsupport::CheckShot(*run.runtime, testsupport::FreshFolder(".shots"), kReferences, c.name);
}

const ShotCase kShots[] = {
    {"Brush-EN", "FillColors", "EN", "English", 1280, 800, nullptr},
    {"Brush-AR", "FillColors", "AR", "Arabic", 1280, 800, nullptr},
    {"Brush-Patterns-EN-wide", "FillColors", "EN", "English", 2400, 1080, game::toolnames::kPattern},
    {"Brush-Stickers-AR-wide", "FillColors", "AR", "Arabic", 2400, 1080, game::toolnames::kSticker},
    {"Tap-Water-EN", "TapToFill", "EN", "English", 1280, 800, game::toolnames::kWater},
    {"Glow-EN", "GlowMode", "EN", "English", 1280, 800, nullptr},
    {"Glow-AR", "GlowMode", "AR", "Arabic", 1280, 800, nullptr},
    {"Glow-EN-wide", "GlowMode", "EN", "English", 2400, 1080, nullptr},
    {"Glow-AR-wide", "GlowMode", "AR", "Arabic", 2400, 1080, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Panels, ToolPanelShots, testing::ValuesIn(kShots),
                         [](const testing::TestParamInfo<ShotCase>& shot) {
                             std::string name = shot.param.name;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

}  // namespace

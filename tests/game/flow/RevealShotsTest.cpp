// Shots of the reveal popups in flight over the real painting tool panel and over the colour-pages panel, in English
// and Arabic, at 1280 x 800 and 2400 x 1080: each card is shot 2.3 s after it opened, its first row on the way to
// its button. Compared with the references in the fixtures ($COLOURING_UPDATE_REFERENCES re-records them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/TemplateRegistry.h"
#include "engine/render/FrameCompositor.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/flow/reveal/RevealPopup.h"
#include "support/ShotCheck.h"
#include "tests/game/canvas/panel/ToolPanelRun.h"

namespace {

using paneltest::PanelRun;

const std::filesystem::path kReferences = std::filesystem::path(COLOURING_FIXTURES) / "reveal" / "shots";

class RevealShots : public testing::Test {
  protected:
    void SetUp() override { shots_ = testsupport::FreshFolder(".shots"); }

    void Language(testsupport::MainSceneRun& run, const char* code) {
        ASSERT_TRUE(run.ChangeLanguage(code)) << "the table never arrived";
        run.Frames(10);
    }

    // Opens `screen` over the play screen, shoots it mid-flight and lets it close.
    void Shoot(testsupport::MainSceneRun& run, const std::string& screen, const std::string& name) {
        engine::GameObject* popup = run.stack().SpawnUIScreen(screen, false, false);
        ASSERT_NE(popup, nullptr) << screen;
        if (GameUIController* controller = GameUIController::Instance.get(); controller->GamePlayCanvas)
            popup->transform().SetParent(&controller->GamePlayCanvas->transform(), false);
        engine::Ref<engine::GameObject> open = popup;
        run.runtime->RunFor(2.3);
        testsupport::CheckShot(*run.runtime, shots_, kReferences, name);
        EXPECT_TRUE(testsupport::StepUntil([&] { return !open; }, [&] { run.runtime->RunFor(0.1); }))
            << screen << " did not close";
        run.runtime->RunFor(0.5);
    }

    std::filesystem::path shots_;
};

TEST_F(RevealShots, PatternsAndStickersAndColoursOverTheToolPanel) {
    PanelRun run("FillColors");
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    run.Frames(5);
    for (const char* screen : {"NewPatternsAndStickerPopup", "NewColorsAndStickerPopup", "NewColorsPopup"})
        Shoot(run, screen, std::string(screen) + "-tools-EN");
}

TEST_F(RevealShots, PatternRowsOverTheToolPanelInEnglishAndArabic) {
    PanelRun run("FillColors");
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    run.Frames(5);
    for (const char* screen : {"NewColorsPopup_OnlyPattern", "NewColorsPopup_OnlyPattern_New"})
        Shoot(run, screen, std::string(screen) + "-tools-EN");
    Language(run, "AR");
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(2400, 1080);
    run.Frames(5);
    Shoot(run, "NewColorsPopup", "NewColorsPopup-tools-AR-wide");
}

TEST_F(RevealShots, OverColourPages) {
    testsupport::MainSceneRun run;
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    ASSERT_NE(engine::TemplateRegistry::Instantiate("Prefabs/GameMode/ColorPagesPanel",
                                                    &run.screen("MainScreen").transform()),
              nullptr);
    run.Frames(5);
    Shoot(run, "NewPatternsAndStickerPopup", "NewPatternsAndStickerPopup-colourpages-EN");
    Language(run, "AR");
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(2400, 1080);
    run.Frames(5);
    Shoot(run, "NewColorsPopup_OnlyPattern_New", "NewColorsPopup_OnlyPattern_New-colourpages-AR-wide");
}

}  // namespace

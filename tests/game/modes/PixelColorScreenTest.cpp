// The screen "PixelColor" in the running game, opened through the screen stack as the main menu's pixel-art
// button opens it: a seeded picture coloured with the pointer by the cells' names (a tap per cell and a drag along
// a row), the replay and Next, the next picture, and back twice to the main menu. With $COLOURING_SHOT_DIR set it
// also writes the screen before and after completion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ControlFinder.h"
#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/render/FrameCompositor.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/controller/GameUIController.h"
#include "game/modes/PixelManager.h"
#include "game/modes/PreferenceKeys.h"
#include "game/modes/pixel/ColorSwatch.h"
#include "game/modes/pixel/PixelColours.h"
#include "game/modes/pixel/cellInfo.h"
#include "support/MainSceneRun.h"

namespace {

struct Screen {
    int width, height;
    const char* language;
};

class PixelColorScreen : public testing::TestWithParam<Screen> {
  protected:
    PixelColorScreen() : run(Options()) {
        run.runtime->Service<engine::FrameCompositor>().SetScreenSize(GetParam().width, GetParam().height);
    }
    static engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.device.language = GetParam().language;
        options.device.country = std::string(GetParam().language) == "Arabic" ? "EG" : "US";
        return options;
    }
    void SetUp() override {
        run.Frames(30);
        if (std::string(GetParam().language) == "Arabic") {
            LocaleManager::Instance()->ChangeLocale("AR");
            ASSERT_TRUE(run.RunUntil([] { return GameUIController::CurrentLanguageCode() == "AR"; }))
                << "still " << GameUIController::CurrentLanguageCode();
        }
        ASSERT_EQ(run.stack().GetPeekScreenName(), "MainScreen");
        ASSERT_NE(run.stack().SpawnUIScreen("PixelColor", false, true), nullptr);
        ASSERT_TRUE(run.RunUntil([this] { return Ready(); })) << "the screen never became ready";
        engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);  // the hand is tested on its own
    }
    bool Ready() {
        PixelManager* s = PixelManager::instance.get();
        return s && !s->_colorSwatches.empty() && InputController::canInput();
    }
    PixelManager& screen() { return *PixelManager::instance; }
    engine::Vector2 At(const std::string& name) {
        auto control = app::FindControl(*run.stack().PeekScreen(), name);
        EXPECT_TRUE(control) << control.error();
        engine::Vector2 centre = app::ScreenCentre(*control.value());
        return {centre.x, GetParam().height - centre.y};
    }
    void Tap(const std::string& name) {
        const engine::Vector2 p = At(name);
        ASSERT_TRUE(target.PointerDown(0, p.x, p.y));
        run.Frames(1);
        ASSERT_TRUE(target.PointerUp(0, p.x, p.y));
        run.Frames(2);
    }
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("COLOURING_SHOT_DIR")) {
            app::HeadlessTarget shots(*run.runtime, dir);
            const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
            ASSERT_TRUE(shots.Shot(std::string("pixel-") + GetParam().language + "-" + size + "-" + name));
        }
    }
    std::vector<cellInfo*> Unfilled() {
        std::vector<cellInfo*> cells;
        for (engine::Transform* child : screen()._pixelAnswerBoard->transform().children())
            if (auto* cell = child->gameObject().GetComponent<cellInfo>();
                cell && !cell->_isFilled && cell->cellColorId != 0 &&
                game::pixelcolours::Same(game::pixelcolours::FromBytes(cell->cellColor), screen().selectedColor))
                cells.push_back(cell);
        return cells;
    }
    // Drags along the first row of unfilled cells of the selected colour that holds at least two of them.
    void DragAlongARow() {
        auto cells = Unfilled();
        for (size_t i = 0; i + 1 < cells.size(); ++i)
            if (cells[i]->pixelId_y == cells[i + 1]->pixelId_y && cells[i + 1]->pixelId_x == cells[i]->pixelId_x + 1) {
                const int y = cells[i]->pixelId_y;
                size_t end = i;
                while (end + 1 < cells.size() && cells[end + 1]->pixelId_y == y &&
                       cells[end + 1]->pixelId_x == cells[end]->pixelId_x + 1)
                    ++end;
                engine::Vector2 p = At(cells[i]->gameObject().name());
                ASSERT_TRUE(target.PointerDown(0, p.x, p.y));
                run.Frames(1);
                for (size_t k = i + 1; k <= end; ++k) {
                    const engine::Vector2 q = At(cells[k]->gameObject().name());
                    for (int step = 1; step <= 3; ++step) {
                        ASSERT_TRUE(target.PointerMove(0, p.x + (q.x - p.x) * step / 3, p.y));
                        run.Frames(1);
                    }
                    p = q;
                }
                ASSERT_TRUE(target.PointerUp(0, p.x, p.y));
                run.Frames(2);
                for (size_t k = i; k <= end; ++k)
                    EXPECT_TRUE(cells[k]->_isFilled) << cells[k]->gameObject().name();
                return;
            }
    }

    testsupport::MainSceneRun run;
    app::HeadlessTarget target{*run.runtime, {}};
};

TEST_P(PixelColorScreen, ColouredByNameToTheNextPictureAndBackToTheMenu) {
    // The road below plays the same path on every run; this one is for looking at the screen in each size and
    // language, so it runs only with a shot folder.
    if (!std::getenv("COLOURING_SHOT_DIR"))
        GTEST_SKIP() << "looks only";
    Shot("start");
    bool dragged = false;
    for (int colour = 0; colour < 20 && !screen().isGameCompleted; ++colour) {
        ASSERT_FALSE(screen()._colorSwatches.empty());
        Tap(screen()._colorSwatches.front()->gameObject().name());
        if (!dragged) {
            DragAlongARow();
            dragged = true;
        }
        for (cellInfo* cell : Unfilled())
            Tap(cell->gameObject().name());
        run.Frames(15);  // the 0.2 s hand-over to the next colour
    }
    ASSERT_TRUE(screen().isGameCompleted);
    const std::string first = screen().QuestionTexture->name;
    ASSERT_TRUE(run.RunUntil([this] { return screen().nextButtonTransform->activeInHierarchy(); }))
        << "no Next after the replay";
    run.Frames(20);
    ASSERT_TRUE(screen().nextButtonTransform->activeInHierarchy());
    Shot("done");

    Tap("btn_Next");
    ASSERT_TRUE(run.RunUntil([this] { return !screen().isGameCompleted && !screen()._colorSwatches.empty(); }))
        << "the next picture never came";
    EXPECT_NE(screen().QuestionTexture->name, first);
    EXPECT_EQ(screen()._pixelAnswerBoard->transform().childCount(),
              screen().QuestionTexture->width * screen().QuestionTexture->height);

    ASSERT_TRUE(run.RunUntilInput()) << "the input gate stays shut";
    ASSERT_TRUE(target.KeyDown("Escape"));
    run.Frames(1);
    ASSERT_TRUE(target.KeyUp("Escape"));
    run.Frames(10);
    EXPECT_EQ(run.stack().GetPeekScreenName(), "PixelColor") << "the first back only shows the toast";
    ASSERT_TRUE(target.KeyDown("Escape"));
    run.Frames(1);
    ASSERT_TRUE(target.KeyUp("Escape"));
    EXPECT_TRUE(run.RunUntil([this] { return run.stack().GetPeekScreenName() == "MainScreen"; }))
        << testing::PrintToString(run.StackNames());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelColorScreen,
                         testing::Values(Screen{1280, 800, "English"}, Screen{2400, 1080, "English"},
                                         Screen{1280, 800, "Arabic"}, Screen{2400, 1080, "Arabic"}),
                         [](const testing::TestParamInfo<Screen>& testCase) {
                             return std::string(testCase.param.language) + std::to_string(testCase.param.width);
                         });

}  // namespace

namespace {

// A whole picture played by script (tests/fixtures/modes/pixel-art-mushroom.txt) from where the menu's button
// leaves it: its first lines up to the press of the mode button are replaced by opening the screen through the
// stack, with the mushroom made the only preferred picture not yet shown.
TEST(PixelArtRoad, PlaysThroughTheScreenOpenedAsTheMenuOpensIt) {
    testsupport::MainSceneRun run;
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    run.Frames(30);
    engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown, "72,73,74,75,77,78,79,80,81");
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    auto text = engine::ReadFileText(std::filesystem::path(COLOURING_FIXTURES) / "modes/pixel-art-mushroom.txt");
    ASSERT_TRUE(text.has_value());
    const size_t press = text->find("press PixelColor\n");
    ASSERT_NE(press, std::string::npos);
    ASSERT_NE(run.stack().SpawnUIScreen("PixelColor", false, true), nullptr);
    app::HeadlessTarget target(*run.runtime, testsupport::FreshFolder("-shots"));
    auto commands = app::ParseScript(text->substr(press + std::string("press PixelColor\n").size()));
    ASSERT_TRUE(commands) << commands.error();
    app::ScriptPlayer player(std::move(commands.value()), target);
    auto outcome = app::ScriptPlayer::Outcome::Running;
    EXPECT_TRUE(testsupport::StepUntil([&] { return outcome != app::ScriptPlayer::Outcome::Running; },
                                       [&] {
                                           outcome = player.Step();
                                           if (outcome == app::ScriptPlayer::Outcome::Running)
                                               run.runtime->Frame();
                                       }))
        << "the script never ended";
    EXPECT_EQ(outcome, app::ScriptPlayer::Outcome::Finished) << "exit " << player.exitCode();
    EXPECT_EQ(player.exitCode(), 0) << player.failure();
}

}  // namespace

namespace {

// On a Chromebook the keyboard colours too: the focus starts on the first swatch; Enter on a swatch selects its
// colour and focuses its first cell, Enter on a cell fills it and goes on to the next, so Enter alone colours the
// picture colour by colour.
TEST(PixelArtKeyboard, EnterAloneColoursThePicture) {
    engine::RuntimeOptions options;
    options.device.kind = "chromebook";
    testsupport::MainSceneRun run(options);
    run.runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
    run.Frames(30);
    engine::PlayerPrefs::SetInt(game::prefs::kPixelModeHandAvailable, 1);
    engine::PlayerPrefs::SetString(game::prefs::kPixelImagesShown,
                                   "73,74,75,76,77,78,79,80,81");  // the heart, 41 cells
    ASSERT_NE(run.stack().SpawnUIScreen("PixelColor", false, true), nullptr);
    ASSERT_TRUE(run.RunUntil([] { return PixelManager::instance && !PixelManager::instance->_colorSwatches.empty(); }))
        << "the screen never showed its swatches";
    PixelManager& screen = *PixelManager::instance;
    ASSERT_EQ(screen.QuestionTexture->name, "72");
    run.Frames(60);
    app::HeadlessTarget target(*run.runtime, {});
    for (int press = 0; press < 60 && !screen.isGameCompleted; ++press) {
        ASSERT_TRUE(target.KeyDown("Return"));
        run.Frames(1);
        ASSERT_TRUE(target.KeyUp("Return"));
        run.Frames(16);
    }
    EXPECT_TRUE(screen.isGameCompleted);
}

}  // namespace

#include "app/GameSession.h"

#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/input/InputState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameCompositor.h"
#include "game/scenes/GameScenes.h"

namespace app {

GameSession::GameSession(const AppOptions& options) {
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataFolder = options.dataDir;
    runtimeOptions.fixedStep = options.headless;
    runtimeOptions.device = options.device;
    runtime_ = std::make_unique<engine::Runtime>(runtimeOptions);
    engine::Log::SetFile(runtime_->dataFolder() / "log.txt");
    // The screen and the input exist from the first frame on, before any scene object asks for them.
    runtime_->Service<engine::FrameCompositor>().SetScreenSize(options.width, options.height);
    runtime_->Service<engine::InputState>();
    game::RegisterGameScenes(runtime_->scenes());
    runtime_->scenes().LoadScene(game::kStartupSceneIndex);
}

GameSession::~GameSession() {
    runtime_->SendApplicationQuit();
    runtime_.reset();
    engine::Log::SetFile({});
}

int RunHeadless(const AppOptions& options) {
    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        auto text = engine::ReadFileText(options.script);
        if (!text) {
            engine::Log::Error("Script", "cannot read", options.script.string());
            return 2;
        }
        auto parsed = ParseScript(*text);
        if (!parsed) {
            engine::Log::Error("Script", parsed.error());
            return 2;
        }
        commands = std::move(parsed.value());
    }
    GameSession session(options);
    HeadlessTarget target(session.runtime(), options.shotDir);
    ScriptPlayer player(std::move(commands), target);
    bool scripted = !options.script.empty();
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (scripted) {
            auto outcome = player.Step();
            if (outcome == ScriptPlayer::Outcome::Failed) {
                engine::Log::Error("Script", player.failure());
                return player.exitCode();
            }
            if (outcome == ScriptPlayer::Outcome::Quit)
                break;
            if (outcome == ScriptPlayer::Outcome::Finished && options.frames < 0)
                break;
        } else if (options.frames < 0) {
            break;
        }
        session.runtime().Frame();
        if (session.runtime().quitRequested())
            break;
    }
    return 0;
}

}  // namespace app

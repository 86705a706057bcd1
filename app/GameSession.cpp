/*
 * Builds and tears down one run of the engine, and drives it frame by frame when there is no
 * window. The constructor turns the options into log, seed and runtime settings before it loads
 * the startup scene. Links taken in by the link server wait there until a hook at the start of a
 * frame passes them on. RunHeadless reads and checks the script before it makes a session, then
 * alternates one script step with one engine frame.
 */
#include "app/GameSession.h"

#include "app/HeadlessTarget.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputState.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "game/scenes/GameScenes.h"

namespace app {

namespace {

// Headless runs repeat exactly unless a seed is asked for.
constexpr std::uint32_t kHeadlessSeed = 1;

}  // namespace

GameSession::GameSession(const AppOptions& options) {
    // The terminal shows warnings and errors; the log file gets every line (and debug lines with --verbose).
    engine::Log::SetTerminalLevel(options.verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);
    engine::Log::SetDebugEnabled(options.verbose);
    // A given seed wins in both modes and a headless run without one gets 1; a windowed run
    // without one skips the call. This comes before the runtime is made, so random numbers drawn
    // during its setup already follow the seed.
    if (options.seed || options.headless)
        engine::Random::SeedAll(options.seed.value_or(kHeadlessSeed));
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.dataFolder = options.dataDir;
    runtimeOptions.fixedStep = options.headless;
    runtimeOptions.developmentBuild = options.development;
    runtimeOptions.device = options.device;
    runtime_ = std::make_unique<engine::Runtime>(runtimeOptions);
    // The path comes from the runtime's data folder, so the file cannot be set before the runtime
    // exists.
    engine::Log::SetFile(runtime_->dataFolder() / "log.txt");
    // The launch link is there before the deep-link receiver wakes; later links arrive through the socket.
    if (!options.openUrl.empty())
        if (engine::Status s = engine::DeepLinks::Instance().SetLaunchURL(options.openUrl); !s)
            engine::Log::Error("GameSession", "launch link not taken:", s.error());
    StartLinkServer();
    // The screen and the input exist from the first frame on, before any scene object asks for them.
    runtime_->Service<engine::FrameCompositor>().SetScreenSize(options.width, options.height);
    runtime_->Service<engine::InputState>();
    game::RegisterGameScenes(runtime_->scenes());
    runtime_->scenes().LoadScene(game::kStartupSceneIndex);
}

void GameSession::StartLinkServer() {
    auto server = LinkServer::Start(LinkSocketPath(runtime_->dataFolder()));
    // A failure here does not stop the game: linkHook_ stays 0, which tells the destructor that
    // there is no hook to remove.
    if (!server) {
        engine::Log::Warning("GameSession", "links from later starts are not taken:", server.error());
        return;
    }
    links_ = std::move(server).value();
    // The hook uses links_ through this, so it must be removed before links_ is reset.
    linkHook_ = runtime_->AddHook(engine::FramePhase::BeginFrame, [this] {
        for (const std::string& url : links_->TakeReceived())
            if (engine::Status s = engine::DeepLinks::Instance().Activate(url); !s)
                engine::Log::Error("GameSession", "link not taken:", s.error());
    });
}

GameSession::~GameSession() {
    if (linkHook_)
        runtime_->RemoveHook(linkHook_);
    links_.reset();
    // The quit message needs a whole runtime, so it goes out before the reset; the log file is let
    // go last so that lines written during shutdown still reach it.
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
        if (engine::Status shots = CheckShotsHaveAFolder(*parsed, !options.shotDir.empty()); !shots) {
            engine::Log::Error("Script", shots.error());
            return 2;
        }
        commands = std::move(parsed.value());
    }
    GameSession session(options);
    HeadlessTarget target(session.runtime(), options.shotDir);
    ScriptPlayer player(std::move(commands), target);
    bool scripted = !options.script.empty();
    // A negative frame count means no limit. With a script and a limit of 100, a script that
    // finishes at frame 40 still lets the game run on to 100; without a limit the run ends there.
    // With neither script nor limit the loop ends before its first frame.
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

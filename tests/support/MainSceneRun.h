// The game's main scene loaded in a fresh runtime, driven on the fixed step until the menu has settled and the
// input gate is open; screen events are recorded. Unless `firstLaunch`, the player has launched the game before,
// so the first launch's language screens stay away.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "game/content/locales/LocaleManager.h"
#include "game/core/input/InputController.h"
#include "game/core/screens/StackManager.h"
#include "game/scenes/GameScenes.h"
#include "support/ReturningPlayer.h"
#include "support/TestRuntime.h"

namespace testsupport {

class MainSceneRun {
  public:
    explicit MainSceneRun(engine::RuntimeOptions options = {}, bool firstLaunch = false) : runtime(std::move(options)) {
        if (!firstLaunch)
            MarkFirstLaunchDone(engine::PreferencesOf(*runtime));
        game::RegisterGameScenes(runtime->scenes());
        runtime->scenes().LoadScene(game::kMainSceneIndex);
        // The menu keeps input closed for its first 3.5 s.
        runtime->RunFor(4.0);
        events_ = engine::Subscription(StackManager::OnScreenStatusUpdatedEvent, [this](bool status, std::string name) {
            events.emplace_back(status, std::move(name));
        });
    }

    StackManager& stack() { return *StackManager::Instance; }
    InputController& gate() { return *InputController::Instance(); }
    engine::GameObject& screen(const std::string& name) { return *GameObject(name); }
    static engine::GameObject* GameObject(const std::string& name) {
        engine::Transform* found = engine::GameObject::Find("UICanvas")->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (auto& s : stack().GameWindowStack)
            names.push_back(s ? s->name() : "<gone>");
        return names;
    }
    void Frames(int n) { runtime->RunFrames(n); }
    // Frames until `done` holds (see Waits.h); gives whether it held.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds ceiling = kWaitCeiling) {
        return runtime.RunUntil(done, ceiling);
    }
    // Frames until the input gate is open again (its pauses run on real time).
    bool RunUntilInput() {
        return RunUntil([] { return InputController::canInput(); });
    }
    // Changes the interface language and runs frames until its table has arrived (it is filled on a worker).
    bool ChangeLanguage(const std::string& code) {
        LocaleManager::Instance()->ChangeLocale(code);
        return RunUntil([] { return !LocaleManager::Instance()->isLoading(); });
    }

    TestRuntime runtime;
    std::vector<std::pair<bool, std::string>> events;

  private:
    engine::Subscription events_;
};

}  // namespace testsupport

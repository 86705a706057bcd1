// The main scene with the grown-ups gate opened through the screen stack: a pending action and a stored question
// kind written first, presses on the keypad, hardware keys, and the log lines of the run.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/controller/GameUIController.h"
#include "game/grownups/ParentSectionScript.h"
#include "game/grownups/settings/PreferenceKeys.h"
#include "support/MainSceneRun.h"

namespace gatetest {

using Pending = GameUIController::NEXTOPEN_PARENTSHARESCREEN;

// Log lines of the test, kept until it ends.
class LogLines {
  public:
    LogLines() {
        id_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    ~LogLines() { engine::Log::RemoveSink(id_); }
    bool Has(std::string_view part) const {
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
    void Clear() { lines_.clear(); }

  private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

class GateRun : public testsupport::MainSceneRun {
  public:
    using MainSceneRun::MainSceneRun;

    // Writes the pending action (and the stored question kind), opens the gate and lets it ask.
    ParentSectionScript& Open(Pending pending, int storedType = 1) {
        engine::PlayerPrefs::SetInt(game::prefs::kGrownUpNumtype, storedType);
        GameUIController::Instance->NextOpen_ParentShareScreen = pending;
        engine::GameObject* screen = stack().SpawnUIScreen(ParentSectionScript::kScreenName, false, true);
        EXPECT_NE(screen, nullptr);
        gateObject = screen;
        Settle();
        return *screen->GetComponent<ParentSectionScript>();
    }
    ParentSectionScript* Gate() { return gateObject ? gateObject->GetComponent<ParentSectionScript>() : nullptr; }
    bool GateOnTop() { return stack().GetPeekScreenName() == ParentSectionScript::kScreenName; }
    engine::GameObject* Part(const std::string& path) {
        engine::Transform* found = gateObject ? gateObject->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // Presses a keypad key, as a tap does.
    void Press(const std::string& path) {
        engine::GameObject* control = Part(path);
        ASSERT_NE(control, nullptr) << path;
        control->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    }
    void TypeOnKeypad(const std::string& digits) {
        for (char d : digits)
            Press(std::string("WindowContent/Keypad/Key_") + d);
    }
    void Key(engine::KeyCode key) {
        engine::InputState::Current()->FeedKey(key, true);
        Frames(1);
        engine::InputState::Current()->FeedKey(key, false);
        Frames(1);
    }
    void Settle(double seconds = 1.2) { runtime->RunFor(seconds); }
    // A wrong entry of the answer's length.
    static std::string WrongFor(const std::string& answer) {
        std::string wrong = answer;
        wrong.back() = wrong.back() == '9' ? '8' : static_cast<char>(wrong.back() + 1);
        return wrong;
    }

    engine::Ref<engine::GameObject> gateObject;
};

}  // namespace gatetest

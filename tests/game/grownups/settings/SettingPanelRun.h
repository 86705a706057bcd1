// A main-scene run that opens the settings panel through the screen stack and presses its controls, for the
// panel's tests and its tabs'.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "game/content/locales/PreferenceKeys.h"
#include "game/grownups/Setting_Panel_New.h"
#include "game/grownups/settings/Setting_Home.h"
#include "tests/game/grownups/GrownUpsGateSupport.h"

namespace paneltest {

class PanelRun : public gatetest::GateRun {
  public:
    using GateRun::GateRun;

    // A device on wifi, as the speech download needs.
    static engine::RuntimeOptions Online() {
        engine::RuntimeOptions online;
        online.device.network = "wifi";
        return online;
    }

    Setting_Panel_New& OpenPanel() {
        panel = stack().SpawnUIScreen(Setting_Panel_New::kScreenName, false, true);
        EXPECT_NE(panel, nullptr);
        Settle(0.2);
        return *Setting_Panel_New::Instance;
    }
    // The panel opened on its Home tab with the English speech chosen.
    Setting_Home& OpenWithEnglishSpeech() {
        engine::PlayerPrefs::SetString(game::prefs::kGetDeviceCodeforSpeech, "EN");
        OpenPanel();
        return *Setting_Home::Instance;
    }

    engine::GameObject* Find(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root ? root->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    engine::GameObject* Find(const std::string& path) { return Find(panel.get(), path); }

    // Presses a button as a tap does.
    void Click(engine::GameObject* control) {
        ASSERT_NE(control, nullptr);
        control->GetComponent<engine::Button>()->onClick.Invoke();
        Frames(1);
    }
    void Click(const std::string& path) { ClickOn(panel.get(), path); }
    void ClickOn(engine::GameObject* root, const std::string& path) {
        engine::GameObject* control = Find(root, path);
        ASSERT_NE(control, nullptr) << path;
        Click(control);
    }

    std::string Top() { return stack().GetPeekScreenName(); }
    bool OnTop(const std::string& name) { return Top() == name; }

    engine::Ref<engine::GameObject> panel;
};

}  // namespace paneltest

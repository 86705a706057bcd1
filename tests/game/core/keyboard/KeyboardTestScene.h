// A small scene for keyboard-mode tests: a runtime on a simulated device, the screen stack, a UI canvas with the
// keyboard controller, highlight and badge as the main scene has them, and helpers to press keys and to build a
// screen of buttons on the stack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIPlacement.h"
#include "game/core/keyboard/KeyboardNavigationController.h"
#include "game/core/keyboard/KeyboardNavigationScene.h"
#include "game/core/screens/StackManager.h"
#include "support/TestRuntime.h"

namespace keyboardtest {

inline engine::RuntimeOptions Device(const std::string& kind, bool offline) {
    engine::RuntimeOptions options;
    options.device.kind = kind;
    options.device.offline = offline;
    return options;
}

class KeyboardScene {
  public:
    explicit KeyboardScene(const std::string& kind = "chromebook", bool offline = false)
        : runtime(Device(kind, offline)) {
        runtime->Service<engine::FrameCompositor>().SetScreenSize(1280, 800);
        engine::GameObject::Create("StackManager").AddComponent<StackManager>();
        canvas = &engine::GameObject::CreateUI("UICanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        game::AddKeyboardNavigation(*canvas);
    }

    KeyboardNavigationController& controller() { return *KeyboardNavigationController::Instance; }
    engine::GameObject& highlight() { return *controller().HighlightImage; }
    engine::GameObject& badge() { return *controller().wifiObject; }
    StackManager& stack() { return *StackManager::Instance; }
    engine::InputState& input() { return runtime->Service<engine::InputState>(); }
    engine::EventSystem& events() { return *engine::EventSystem::current(); }
    engine::GameObject* selected() { return events().currentSelectedGameObject(); }
    // The object the highlight is shown on; none while it is hidden.
    engine::GameObject* highlighted() {
        engine::GameObject& h = highlight();
        return h.activeSelf() && h.transform().parent() ? &h.transform().parent()->gameObject() : nullptr;
    }

    void Frames(int n) { runtime->RunFrames(n); }
    // Presses and releases `key` (with `held` down around it when given), a frame each.
    void Press(engine::KeyCode key, engine::KeyCode held = engine::KeyCode::None) {
        if (held != engine::KeyCode::None) {
            input().FeedKey(held, true);
            runtime->Frame();
        }
        input().FeedKey(key, true);
        runtime->Frame();
        input().FeedKey(key, false);
        if (held != engine::KeyCode::None)
            input().FeedKey(held, false);
        runtime->Frame();
    }
    void Click() {
        input().FeedMouseButton(0, true);
        runtime->Frame();
        input().FeedMouseButton(0, false);
        runtime->Frame();
    }

    // A screen object under the canvas, pushed on the stack.
    engine::GameObject& Screen(const std::string& name) {
        engine::GameObject& screen = engine::AddUIObject(*canvas, name, engine::Placement::Stretch());
        stack().PushScreen(&screen);
        return screen;
    }
    static engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 at) {
        engine::GameObject& object = engine::AddUIObject(parent, name, engine::Placement::Centre({160, 80}, at));
        object.AddComponent<engine::Image>();
        return object.AddComponent<engine::Button>();
    }

    testsupport::TestRuntime runtime;
    engine::GameObject* canvas = nullptr;
};

}  // namespace keyboardtest

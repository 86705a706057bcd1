// A small UI scene for tests: a runtime with a window of a given size, an event system, and a root canvas
// scaled against the game's 1136 × 640 reference; helpers to press, move and release the mouse at window
// pixels (origin top left, as scripts give them) and to build widgets.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/InputState.h"
#include "engine/render/FrameCompositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "support/TestRuntime.h"

namespace uitest {

class UIScene {
  public:
    explicit UIScene(int width = 1280, int height = 800) {
        runtime_->Service<engine::FrameCompositor>().SetScreenSize(width, height);
        height_ = height;
        engine::GameObject& es = engine::GameObject::Create("EventSystem");
        eventSystem = &es.AddComponent<engine::EventSystem>();
        es.AddComponent<engine::StandaloneInputModule>();
        engine::GameObject& c = engine::GameObject::CreateUI("Canvas");
        canvas = &c.AddComponent<engine::Canvas>();
        scaler = &c.AddComponent<engine::CanvasScaler>();
        c.AddComponent<engine::GraphicRaycaster>();
    }

    engine::Runtime& runtime() { return *runtime_; }
    engine::InputState& input() { return runtime_->Service<engine::InputState>(); }
    engine::Transform& root() { return canvas->transform(); }

    // A window pixel (top-left origin) as a screen position.
    engine::Vector2 Screen(float x, float y) const { return {x, static_cast<float>(height_) - y}; }
    void MouseTo(float x, float y) {
        input().FeedMouseMove(Screen(x, y));
        runtime_->Frame();
    }
    void MouseDown(float x, float y) {
        input().FeedMouseMove(Screen(x, y));
        input().FeedMouseButton(0, true);
        runtime_->Frame();
    }
    void MouseUp(float x, float y) {
        input().FeedMouseMove(Screen(x, y));
        input().FeedMouseButton(0, false);
        runtime_->Frame();
    }
    void Click(float x, float y) {
        MouseDown(x, y);
        MouseUp(x, y);
    }
    void Key(engine::KeyCode key) {
        input().FeedKey(key, true);
        runtime_->Frame();
        input().FeedKey(key, false);
        runtime_->Frame();
    }

    // A UI object under `parent` (the canvas by default) centred at `position` with `size`.
    engine::GameObject& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                            engine::Transform* parent = nullptr) {
        engine::GameObject& o = engine::GameObject::CreateUI(name, parent ? parent : &root());
        o.rectTransform()->SetSizeDelta(size);
        o.rectTransform()->SetAnchoredPosition(position);
        return o;
    }

    engine::EventSystem* eventSystem = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasScaler* scaler = nullptr;

  private:
    testsupport::TestRuntime runtime_;
    int height_;
};

}  // namespace uitest

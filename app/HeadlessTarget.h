// What a headless script drives: pointer steps become touches of their finger (finger 0 also moves the mouse,
// as touches do on the device), presses find a control of the top screen by name, keys and text go to the engine's
// input state, and shots save the last composed frame as NAME.png in the --shot folder. Script positions are window
// pixels with the origin at the top left; the engine's screen has its origin at the bottom left.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {
class Runtime;
}

namespace app {

class HeadlessTarget : public ScriptTarget {
  public:
    HeadlessTarget(engine::Runtime& runtime, std::filesystem::path shotDir);

    engine::Status PointerDown(int finger, float x, float y) override;
    engine::Status PointerMove(int finger, float x, float y) override;
    engine::Status PointerUp(int finger, float x, float y) override;
    engine::Result<std::pair<float, float>> ControlCentre(const std::string& name) override;
    engine::Result<std::pair<float, float>> ObjectPoint(const std::string& name, float fx, float fy) override;
    engine::Status KeyDown(const std::string& name) override;
    engine::Status KeyUp(const std::string& name) override;
    engine::Status Text(const std::string& text) override;
    engine::Status Shot(const std::string& name) override;
    // The name of the screen on top of the game's screen stack (empty while there is no stack).
    std::optional<std::string> TopScreen() override;

    // A window pixel (top-left origin) as an engine screen position (bottom-left origin).
    engine::Vector2 ToScreen(float x, float y) const;

  private:
    engine::Status Key(const std::string& name, bool down);
    // One touch step of `finger`; the pen's steps also feed the pen.
    void Feed(int finger, engine::TouchPhase phase, float x, float y);

    engine::Runtime& runtime_;
    std::filesystem::path shotDir_;
    std::array<bool, kPenFinger + 1> fingerDown_{};
};

}  // namespace app

// The desktop front end: an SDL2 window that shows each composed frame and feeds mouse, touch (several
// fingers), pen (where SDL names a touch device as one), keyboard, text and window-size changes into the
// engine's input state and screen. Closing the window ends the run cleanly.
#pragma once

#include <map>
#include <memory>

#include "app/CommandLine.h"
#include "engine/core/Result.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace engine {
class RenderTexture;
class Runtime;
}  // namespace engine

namespace app {

class GameWindow {
  public:
    // Opens a resizable window of width × height pixels; fails with SDL's reason when there is no display.
    static engine::Result<std::unique_ptr<GameWindow>> Open(int width, int height, const char* title = "Colouring");
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Feeds the waiting SDL events into `runtime`'s input and screen; false once the window was closed.
    bool PumpEvents(engine::Runtime& runtime);
    // Shows a frame (bottom row first, as the engine keeps it).
    void Present(const engine::RenderTexture& frame);
    // Shows the cursor the game chose last (engine::Cursor), when it changed since the last call.
    void UpdateCursor();
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GameWindow() = default;
    void Handle(const SDL_Event& event, engine::Runtime& runtime, bool& open);
    int FingerSlot(long long sdlFinger, bool allocate);
    bool IsPenDevice(long long touchDevice);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    unsigned long long cursorVersion_ = 0;
    int textureWidth_ = 0, textureHeight_ = 0;
    int width_ = 0, height_ = 0;
    std::map<long long, int> fingers_;  // SDL finger id to the engine's small finger id
};

// Runs the game in a window, with sound through the audio device when there is one, until it is closed (or
// `frames` frames have run, when not negative).
int RunWindow(const AppOptions& options);

}  // namespace app

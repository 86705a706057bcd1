/*
 * Runs the game in an SDL window: events go in, an engine frame runs, and the composed picture
 * comes out. RunWindow owns the loop, and each turn pumps the events, advances the runtime by the
 * measured time, presents the framebuffer and refreshes the cursor. SDL counts rows from the top
 * and the engine from the bottom, so positions and pictures are flipped where they cross over. The
 * stored window size is the basis for that flip and has to follow each resize, whether the user or
 * the game caused it.
 */
#include "app/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Resources.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SvgRasterizer.h"
#include "engine/render/Texture2D.h"

namespace app {
namespace {

// Turns an SDL key code into the engine's. The range checks rely on both sides numbering those
// keys in unbroken order, so SDLK_5 becomes Alpha0 + 5. A key with no counterpart gives None,
// which Handle drops.
engine::KeyCode MapKey(SDL_Keycode key) {
    using engine::KeyCode;
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(key);  // same codes for letters
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + key - SDLK_F1);
    // SDL numbers the keypad 1 to 9 and then 0, so keypad 0 lies outside this range and has its
    // own case below.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + key - SDLK_KP_1);
    switch (key) {
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_RETURN2:
            return KeyCode::LineFeed;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the device back key
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_MENU:
            return KeyCode::Menu;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        default:
            return KeyCode::None;
    }
}

// The window's icon: the app icon drawing rendered at 128 px. A missing or broken drawing leaves the system's icon.
void SetAppIcon(SDL_Window* window) {
    constexpr int kSide = 128;
    auto file = engine::Resources::Find("Art/AppIcon");
    // A drawing that is not found and one that cannot be read both leave text empty and share the
    // warning below.
    auto text = file ? engine::ReadFileText(*file) : std::nullopt;
    if (!text) {
        engine::Log::Warning("Window", "no app icon drawing");
        return;
    }
    auto icon = engine::SvgRasterizer::Render(*text, kSide, kSide);
    if (!icon) {
        engine::Log::Warning("Window", "the app icon does not draw:", icon.error());
        return;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    const std::vector<engine::Color32> pixels = (*icon)->GetPixels32();
    for (int y = 0; y < kSide; ++y) {  // the texture's rows run bottom up, the surface's top down
        // Rows are found by the surface's pitch, its length of a row in bytes, which may be more
        // than kSide * 4.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        for (int x = 0; x < kSide; ++x) {
            // Surface row 0 takes texture row 127, and row 127 takes row 0.
            const engine::Color32 p = pixels[static_cast<size_t>(kSide - 1 - y) * kSide + x];
            row[x * 4 + 0] = p.r;
            row[x * 4 + 1] = p.g;
            row[x * 4 + 2] = p.b;
            row[x * 4 + 3] = p.a;
        }
    }
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

// Builds the window step by step. Once the object exists, a failing step simply returns: the
// destructor frees whatever was made so far, and the error text is built before that cleanup runs.
engine::Result<std::unique_ptr<GameWindow>> GameWindow::Open(int width, int height, const char* title) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return engine::Status::Fail(std::string("no display: ") + SDL_GetError());
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameWindow> w(new GameWindow());
    w->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!w->window_)
        return engine::Status::Fail(std::string("cannot open the window: ") + SDL_GetError());
    SetAppIcon(w->window_);
    // A renderer that waits for the display's refresh is tried first. The software fallback is
    // asked for without that wait, and then the delay in RunWindow sets the pace.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!w->renderer_)
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_)
        return engine::Status::Fail(std::string("cannot draw into the window: ") + SDL_GetError());
    // The system may grant another size than the one asked for, so the real one is read back.
    SDL_GetWindowSize(w->window_, &w->width_, &w->height_);
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    engine::Log::Info("Window", "opened", std::to_string(w->width_) + "x" + std::to_string(w->height_));
    return w;
}

// Frees in the reverse order of use: the texture belongs to the renderer, and the renderer draws
// into the window. Each pointer is tested because Open can give up halfway and leave the later
// ones null.
GameWindow::~GameWindow() {
    if (cursor_)
        SDL_FreeCursor(cursor_);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// Gives an SDL finger its small engine number, the lowest one free. With two fingers on 0 and 1,
// lifting the first frees 0, and the next finger down gets 0 again while the other keeps 1.
// Without allocate, an unknown finger gives -1.
int GameWindow::FingerSlot(long long sdlFinger, bool allocate) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end())
        return it->second;
    if (!allocate)
        return -1;
    int slot = 0;
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (auto& [id, s] : fingers_)
            taken = taken || s == slot;
        // Leaving here skips the loop's ++slot, so slot is still the number just found free.
        if (!taken)
            break;
    }
    fingers_[sdlFinger] = slot;
    return slot;
}

// Looks the device up by its id and searches its name, in lower case, for "pen" or "stylus". A
// device without a name, or no longer listed, counts as touched by fingers.
bool GameWindow::IsPenDevice(long long touchDevice) {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        if (SDL_GetTouchDevice(i) != touchDevice)
            continue;
        const char* name = SDL_GetTouchName(i);
        std::string n = name ? name : "";
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold for non-ASCII bytes.
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
        return n.find("pen") != std::string::npos || n.find("stylus") != std::string::npos;
    }
    return false;
}

// Empties the whole queue even after a close event, so the events behind it still reach the game.
// Handle can only clear the flag, so a later event cannot undo the close.
bool GameWindow::PumpEvents(engine::Runtime& runtime) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, runtime, open);
    return open;
}

void GameWindow::Handle(const SDL_Event& e, engine::Runtime& runtime, bool& open) {
    auto& input = runtime.Service<engine::InputState>();
    // In a window 600 high, SDL's y of 100 becomes 500. The lambda reads height_ when called, so
    // events after a resize in the same queue use the new height.
    auto screen = [&](float x, float y) { return engine::Vector2{x, static_cast<float>(height_) - y}; };
    switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    open = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // SDL also reports sizes set by the program itself, so a resize made in
                    // Present comes through here as well.
                    width_ = e.window.data1;
                    height_ = e.window.data2;
                    runtime.Service<engine::FrameCompositor>().SetScreenSize(width_, height_);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    runtime.SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    runtime.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    runtime.SendApplicationPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    runtime.SendApplicationPause(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL makes mouse events out of touches and marks them with this id. Fingers are fed
            // as touches below, so letting these through would count them twice.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                input.FeedMouseMove(screen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            // The engine's numbers are 0 for left and 1 for right; the middle button and any extra
            // ones all become 2.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The position goes first so that the button changes at the place of the click, not at
            // the last reported move.
            input.FeedMouseMove(screen(e.button.x, e.button.y));
            input.FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            input.FeedScroll({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            bool down = e.type == SDL_FINGERDOWN, up = e.type == SDL_FINGERUP;
            // Only a touch going down may claim a number; a move or lift of a finger not known
            // here is dropped.
            int finger = FingerSlot(e.tfinger.fingerId, down);
            if (finger < 0)
                break;
            // SDL gives finger positions as fractions of the window: (0.25, 0.25) in 800 × 600 is
            // 200 across and 150 down, which becomes (200, 450).
            engine::Vector2 p = screen(e.tfinger.x * width_, e.tfinger.y * height_);
            bool pen = IsPenDevice(e.tfinger.touchId);
            engine::TouchPhase phase = down ? engine::TouchPhase::Began
                                       : up ? engine::TouchPhase::Ended
                                            : engine::TouchPhase::Moved;
            input.FeedTouch(finger, phase, p, pen ? 0.0f : 10.0f, e.tfinger.pressure,
                            pen ? engine::TouchType::Stylus : engine::TouchType::Direct);
            // A pen is fed twice, as a stylus touch above and as a pen sample here; the last
            // argument turns false when it lifts.
            if (pen)
                input.FeedPen(p, e.tfinger.pressure, {}, !up);
            // The number is given up only after the Ended touch has been fed with it.
            if (up)
                fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key counts as one press. Its repeated characters still arrive, as text input.
            if (e.key.repeat)
                break;
            engine::KeyCode key = MapKey(e.key.keysym.sym);
            if (key != engine::KeyCode::None)
                input.FeedKey(key, e.type == SDL_KEYDOWN);
            break;
        }
        case SDL_TEXTINPUT:
            input.FeedText(e.text.text);
            break;
        default:
            break;
    }
}

void GameWindow::Present(const engine::RenderTexture& frame) {
    const int w = frame.width(), h = frame.height();
    // The screen turned (an orientation lock swaps its sides): the window turns with it.
    if (w != width_ || h != height_) {
        // The stored size changes right away instead of waiting for SDL's resize event, so pointer
        // positions handled before that event are already flipped with the new height.
        SDL_SetWindowSize(window_, w, h);
        width_ = w;
        height_ = h;
    }
    // An SDL texture has a fixed size, so it is kept from frame to frame and made anew only when
    // the frame's size changes.
    if (!texture_ || w != textureWidth_ || h != textureHeight_) {
        if (texture_)
            SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureWidth_ = w;
        textureHeight_ = h;
        // The pointer stays null after a failure, so the next frame tries again.
        if (!texture_) {
            engine::Log::Error("Window", "cannot make the frame texture", SDL_GetError());
            return;
        }
    }
    // The last argument is the length of a row in bytes: four per pixel, with no gap between rows.
    SDL_UpdateTexture(texture_, nullptr, frame.pixelData().data(), w * 4);
    SDL_RenderClear(renderer_);
    // The engine keeps row 0 at the bottom; the window's row 0 is the top.
    SDL_RenderCopyEx(renderer_, texture_, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(renderer_);
}

void GameWindow::UpdateCursor() {
    engine::CursorImage image = engine::Cursor::current();
    // The version number stands for the picture, so an unchanged cursor costs one comparison per
    // frame.
    if (image.version == cursorVersion_)
        return;
    // Noted before the cursor is made, so a picture that fails is not tried again every frame; the
    // former cursor then stays.
    cursorVersion_ = image.version;
    SDL_Cursor* made = nullptr;
    if (image.texture) {
        // SDL wants the top row first; the engine keeps the bottom row first.
        const int w = image.texture->width(), h = image.texture->height();
        std::vector<engine::Color32> pixels = image.texture->GetPixels32();
        std::vector<engine::Color32> flipped(pixels.size());
        // In a picture 32 rows high, row 0 is copied to row 31 and row 31 to row 0.
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels.begin() + static_cast<long>(y) * w, w,
                        flipped.begin() + static_cast<long>(h - 1 - y) * w);
        // This surface borrows the memory of flipped instead of copying it, so flipped has to
        // outlive it.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface) {
            made = SDL_CreateColorCursor(surface, static_cast<int>(image.hotspot.x), static_cast<int>(image.hotspot.y));
            SDL_FreeSurface(surface);
        }
        if (!made) {
            engine::Log::Warning("Window", "cannot make the cursor", SDL_GetError());
            return;
        }
    }
    // The new cursor is set before the old one is freed, as SDL falls back to its default when the
    // active cursor is freed. A null made selects the system's default, which is not stored in
    // cursor_ and so is never freed here.
    SDL_SetCursor(made ? made : SDL_GetDefaultCursor());
    if (cursor_)
        SDL_FreeCursor(cursor_);
    cursor_ = made;
}

int RunWindow(const AppOptions& options) {
    // The session first: it opens the log file, which then also records how the window opened.
    GameSession session(options);
    // Declared after the session, so on return the window is destroyed first, while the runtime
    // still exists.
    auto window = GameWindow::Open(options.width, options.height);
    if (!window) {
        engine::Log::Error("Window", window.error());
        return 1;
    }
    engine::Runtime& runtime = session.runtime();
    // Sound plays through the device only with a window, opened before the first scene wakes; without a
    // device the failure is logged and the game stays silent.
    if (engine::Status sound = runtime.Service<engine::AudioSystem>().UseMixer(); !sound)
        engine::Log::Warning("Window", "the game runs without sound");
    auto& compositor = runtime.Service<engine::FrameCompositor>();
    // The session set the size from the options; the window's real size replaces it before the
    // first frame.
    compositor.SetScreenSize((*window)->width(), (*window)->height());
    // The clock starts after all the setup, so the first frame does not get the loading time as
    // one huge step.
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (long long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (!(*window)->PumpEvents(runtime))
            break;
        Uint64 now = SDL_GetPerformanceCounter();
        runtime.Frame(static_cast<double>(now - last) / frequency);
        last = now;
        (*window)->Present(*compositor.framebuffer());
        (*window)->UpdateCursor();
        // Checked after presenting, so the frame in which the game asks to quit is still shown.
        if (runtime.quitRequested())
            break;
        // Keep to the target frame rate when the display does not pace us.
        int fps = std::max(1, runtime.clock().targetFrameRate);
        // Time spent waiting for the display inside Present counts too, so a display that already
        // paces the loop leaves little or nothing to wait for.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double wait = 1.0 / fps - spent;
        // SDL_Delay takes whole milliseconds. At 60 frames per second with 5 ms spent, about 11.67
        // ms remain and the delay is 11; a rest of 1 ms or less is skipped.
        if (wait > 0.001)
            SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    engine::Log::Info("Window", "closed");
    return 0;
}

}  // namespace app

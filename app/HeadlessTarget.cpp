/*
 * Carries out script steps on a runtime that has no window, feeding the input state directly and
 * saving frames as PNG files. Script positions count from the top left like a window's, while the
 * engine counts from the bottom left, so y is flipped on the way in and flipped back when a
 * control or object is looked up by name. A looked-up point can therefore go straight into the
 * pointer calls. Those calls share a record of which fingers are down and refuse a move or lift
 * that has no press before it.
 */
#include "app/HeadlessTarget.h"

#include "app/ControlFinder.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputState.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "game/core/screens/StackManager.h"

namespace app {

HeadlessTarget::HeadlessTarget(engine::Runtime& runtime, std::filesystem::path shotDir)
    : runtime_(runtime), shotDir_(std::move(shotDir)) {}

// On a screen 600 high, a script y of 100 becomes 500. The height is read at each call, so a
// change of screen size is followed.
engine::Vector2 HeadlessTarget::ToScreen(float x, float y) const {
    auto& compositor = runtime_.Service<engine::FrameCompositor>();
    return {x, static_cast<float>(compositor.screenHeight()) - y};
}

void HeadlessTarget::Feed(int finger, engine::TouchPhase phase, float x, float y) {
    auto& input = runtime_.Service<engine::InputState>();
    const engine::Vector2 at = ToScreen(x, y);
    if (finger != kPenFinger) {
        input.FeedTouch(finger, phase, at);
        return;
    }
    // A pen tip touches the screen as the window reports it: a stylus touch of no radius and a pen sample.
    input.FeedTouch(finger, phase, at, 0.0f, 1.0f, engine::TouchType::Stylus);
    // The pen counts as touching for Began and Moved and as lifted for Ended.
    input.FeedPen(at, 1.0f, {}, phase != engine::TouchPhase::Ended);
}

// Accepts fingers 0 to kPenFinger, both included; the highest number is the pen.
engine::Status HeadlessTarget::PointerDown(int finger, float x, float y) {
    if (finger < 0 || finger > kPenFinger)
        return engine::Status::Fail("no finger " + std::to_string(finger));
    // A second press without a lift first ends the old touch, at the new position, so the engine
    // gets an Ended before the next Began.
    if (fingerDown_[finger])
        Feed(finger, engine::TouchPhase::Ended, x, y);
    Feed(finger, engine::TouchPhase::Began, x, y);
    fingerDown_[finger] = true;
    return engine::Status::Ok();
}

engine::Status HeadlessTarget::PointerMove(int finger, float x, float y) {
    // The range is tested first, so fingerDown_ is never read outside its bounds.
    if (finger < 0 || finger > kPenFinger || !fingerDown_[finger])
        return engine::Status::Fail("move of finger " + std::to_string(finger) + " without down");
    Feed(finger, engine::TouchPhase::Moved, x, y);
    return engine::Status::Ok();
}

engine::Status HeadlessTarget::PointerUp(int finger, float x, float y) {
    if (finger < 0 || finger > kPenFinger || !fingerDown_[finger])
        return engine::Status::Fail("up of finger " + std::to_string(finger) + " without down");
    Feed(finger, engine::TouchPhase::Ended, x, y);
    fingerDown_[finger] = false;
    return engine::Status::Ok();
}

namespace {

// The screen on top of the stack, which the scripted pointer steps aim into.
engine::Result<engine::GameObject*> ScreenOnTop() {
    StackManager* stack = StackManager::Instance.get();
    // A missing stack manager and a stack without a screen both give null and the same error.
    engine::GameObject* top = stack ? stack->PeekScreen() : nullptr;
    if (!top)
        return engine::Status::Fail("no screen is open");
    return top;
}

}  // namespace

// Finds a control by name on the top screen and returns the point to press in script coordinates.
// Each step that fails passes its own reason on to the script.
engine::Result<std::pair<float, float>> HeadlessTarget::ControlCentre(const std::string& name) {
    auto top = ScreenOnTop();
    if (!top)
        return engine::Status::Fail(top.error());
    auto found = FindControl(*top.value(), name);
    if (!found)
        return engine::Status::Fail(found.error());
    auto& compositor = runtime_.Service<engine::FrameCompositor>();
    auto point = PressPoint(
        *found.value(), {static_cast<float>(compositor.screenWidth()), static_cast<float>(compositor.screenHeight())});
    if (!point)
        return engine::Status::Fail(point.error());
    const engine::Vector2 centre = point.value();
    // PressPoint's answer counts from the bottom, so y is turned back for the script.
    return std::make_pair(centre.x, static_cast<float>(compositor.screenHeight()) - centre.y);
}

engine::Result<std::pair<float, float>> HeadlessTarget::ObjectPoint(const std::string& name, float fx, float fy) {
    auto top = ScreenOnTop();
    if (!top)
        return engine::Status::Fail(top.error());
    auto found = FindObject(*top.value(), name);
    if (!found)
        return engine::Status::Fail(found.error());
    // The fractions fx and fy choose the place within the object, which need not be its centre.
    const engine::Vector2 point = PointOf(*found.value(), fx, fy);
    auto& compositor = runtime_.Service<engine::FrameCompositor>();
    const float width = static_cast<float>(compositor.screenWidth());
    const float height = static_cast<float>(compositor.screenHeight());
    // The left and bottom edges belong to the window, the far ones do not: in a width of 800, x
    // may be 0 but not 800. The message gives y from the top, as scripts write it.
    if (point.x < 0 || point.y < 0 || point.x >= width || point.y >= height)
        return engine::Status::Fail("the point lies outside the window, at " + std::to_string(point.x) + ", " +
                                    std::to_string(height - point.y) + " (scroll it into view first)");
    return std::make_pair(point.x, height - point.y);
}

// Shared by KeyDown and KeyUp; an unknown name fails before anything is fed.
engine::Status HeadlessTarget::Key(const std::string& name, bool down) {
    auto key = engine::KeyCodeFromName(name);
    if (!key)
        return engine::Status::Fail("unknown key " + name);
    runtime_.Service<engine::InputState>().FeedKey(*key, down);
    return engine::Status::Ok();
}

engine::Status HeadlessTarget::KeyDown(const std::string& name) {
    return Key(name, true);
}

engine::Status HeadlessTarget::KeyUp(const std::string& name) {
    return Key(name, false);
}

engine::Status HeadlessTarget::Text(const std::string& text) {
    runtime_.Service<engine::InputState>().FeedText(text);
    return engine::Status::Ok();
}

engine::Status HeadlessTarget::Shot(const std::string& name) {
    if (shotDir_.empty())
        return engine::Status::Fail("shot needs --shot DIR");
    // Takes the framebuffer as it stands; no frame is run here, so input fed just before does not
    // show yet.
    const auto& frame = runtime_.Service<engine::FrameCompositor>().framebuffer();
    auto png = engine::ImageCodec::EncodePng(frame->width(), frame->height(), frame->pixelData().data(), false);
    if (!png)
        return engine::Status::Fail(png.error());
    std::filesystem::path file = shotDir_ / (name + ".png");
    engine::Status written = engine::WriteFileAtomic(file, *png);
    // The path is logged only once the file is written; a failed write goes back to the caller as
    // the status.
    if (written)
        engine::Log::Info("Shot", file.string());
    return written;
}

std::optional<std::string> HeadlessTarget::TopScreen() {
    StackManager* stack = StackManager::Instance.get();
    // Without a stack manager the answer is an empty name, not an empty optional.
    return stack ? stack->GetPeekScreenName() : std::string();
}

}  // namespace app

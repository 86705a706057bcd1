/*
 * Passes each call on to a service of the current runtime or to the simulated device and keeps no
 * state of its own. Without a runtime, sizes read 0, the orientation reads landscape left, and the
 * orientation setters return a failed status.
 */
#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"
#include "engine/platform/SimulatedDevice.h"
#include "engine/render/FrameCompositor.h"
#include "engine/render/OrientationControl.h"

namespace engine {

int Screen::width() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Service<FrameCompositor>().screenWidth() : 0;
}

int Screen::height() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Service<FrameCompositor>().screenHeight() : 0;
}

void Screen::SetResolution(int width, int height) {
    // With no runtime the size is dropped without a word, so it has to be set again once one runs.
    if (Runtime* runtime = Runtime::TryCurrent())
        runtime->Service<FrameCompositor>().SetScreenSize(width, height);
}

Rect Screen::safeArea() {
    // Needs no runtime check: without one the device is asked about a 0 x 0 screen.
    return SimulatedDevice::Current().safeArea(width(), height());
}

namespace {
Status NoRuntime() {
    return Status::Fail("no runtime");
}
}  // namespace

ScreenOrientation Screen::orientation() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Service<OrientationControl>().orientation() : ScreenOrientation::LandscapeLeft;
}

Status Screen::SetOrientation(ScreenOrientation orientation) {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Service<OrientationControl>().SetOrientation(orientation) : NoRuntime();
}

bool Screen::autorotateTo(ScreenOrientation orientation) {
    Runtime* runtime = Runtime::TryCurrent();
    // False means either that the orientation is not allowed or that no runtime is there to ask.
    return runtime && runtime->Service<OrientationControl>().autorotateTo(orientation);
}

Status Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Service<OrientationControl>().SetAutorotateTo(orientation, allowed) : NoRuntime();
}

}  // namespace engine

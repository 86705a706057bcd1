#include "engine/render/Screen.h"

#include "engine/core/Runtime.h"
#include "engine/render/FrameCompositor.h"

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
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->Service<FrameCompositor>().SetScreenSize(width, height);
}

}  // namespace engine

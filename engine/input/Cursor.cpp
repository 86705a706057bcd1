#include "engine/input/Cursor.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

// The runtime's cursor; one per run so that a new run starts with the system arrow.
struct CursorService {
    CursorImage image;
};

}  // namespace

void Cursor::SetCursor(std::shared_ptr<const Texture2D> texture, Vector2 hotspot, CursorMode mode) {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return;
    CursorImage& image = runtime->Service<CursorService>().image;
    image.texture = std::move(texture);
    image.hotspot = hotspot;
    image.mode = mode;
    ++image.version;
}

CursorImage Cursor::current() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return {};
    return runtime->Service<CursorService>().image;
}

}  // namespace engine

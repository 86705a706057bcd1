// The renderer's process-wide state behind Graphics and GL (one instance; main thread only).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

namespace engine {

class Material;
class RenderTexture;

struct GraphicsState {
    struct MatrixPair {
        Matrix4x4 modelview;
        Matrix4x4 projection;
    };
    struct Temporary {
        // Shared ownership, so the texture lives at least as long as this entry, whether or not it
        // is in use.
        std::shared_ptr<RenderTexture> target;
        bool inUse = false;
        long long lastUsed = 0;
    };

    std::shared_ptr<RenderTexture> active;
    std::shared_ptr<RenderTexture> screen;
    // A raw pointer that keeps nothing alive: the material has to outlive its use here. Null until
    // one is set.
    const Material* pass = nullptr;
    MatrixPair matrices;
    std::vector<MatrixPair> stack;
    // Empty means no rectangle is set.
    std::optional<Rect> viewport;
    std::vector<QueuedDraw> queue;
    long long nextSequence = 0;
    std::vector<Temporary> temporaries;
    long long frame = 0;

    static GraphicsState& Get();
};

}  // namespace engine

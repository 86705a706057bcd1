// The outline pass's two full-size buffers, made on a thread of their own while the picture is read and built:
// the first touches of fresh memory (page faults) cost more than drawing a small picture does, and here they
// overlap with that work instead of coming before it.
#pragma once

#include <future>
#include <memory>
#include <thread>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

class OutlineBuffers {
  public:
    // Starts making a render target and a 32-bit ARGB texture of `width` × `height` pixels.
    OutlineBuffers(int width, int height);
    // Waits for the thread (it writes only into what it hands over).
    ~OutlineBuffers() = default;
    OutlineBuffers(const OutlineBuffers&) = delete;
    OutlineBuffers& operator=(const OutlineBuffers&) = delete;

    // Each waits until its buffer is made; null when it was taken already.
    std::shared_ptr<engine::RenderTexture> TakeTarget();
    std::shared_ptr<engine::Texture2D> TakeRegionTexture();

  private:
    std::promise<std::shared_ptr<engine::RenderTexture>> targetMade_;
    std::promise<std::shared_ptr<engine::Texture2D>> regionsMade_;
    std::future<std::shared_ptr<engine::RenderTexture>> target_ = targetMade_.get_future();
    std::future<std::shared_ptr<engine::Texture2D>> regions_ = regionsMade_.get_future();
    std::jthread maker_;  // last: joined before the promises go
};

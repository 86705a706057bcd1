// A texture made on a thread of its own while the caller does other work: the first touches of a fresh
// full-size buffer (page faults) cost more than drawing a small picture does, and here they overlap that work.
#pragma once

#include <future>
#include <memory>
#include <thread>

#include "engine/render/Texture2D.h"

class PreparedTexture {
  public:
    // Starts making a texture of `width` × `height` pixels in `format`.
    PreparedTexture(int width, int height, engine::TextureFormat format);
    // Waits for the thread (it writes only into what it hands over).
    ~PreparedTexture() = default;
    PreparedTexture(const PreparedTexture&) = delete;
    PreparedTexture& operator=(const PreparedTexture&) = delete;

    // Waits until the texture is made; null when it was taken already or could not be made.
    std::shared_ptr<engine::Texture2D> Take();

  private:
    std::promise<std::shared_ptr<engine::Texture2D>> made_;
    std::future<std::shared_ptr<engine::Texture2D>> texture_ = made_.get_future();
    std::jthread maker_;  // last: joined before the promise goes
};

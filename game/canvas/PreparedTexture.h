// Textures and render targets made on a thread of their own while the caller does other work: the first touches
// of a fresh full-size buffer (page faults) cost more than drawing a small picture does, and here they overlap
// that work. The thread is a worker's, so it keeps off the raster threads the frames draw with.
#pragma once

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "engine/core/Worker.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

template <class T>
class Prepared {
  public:
    // Starts `make` (returning std::shared_ptr<T>) on the thread.
    template <class Make>
    explicit Prepared(Make make)
        : maker_("preparing a buffer", [this, make = std::move(make)](std::stop_token) {
              try {
                  made_.set_value(make());
              } catch (...) {
                  made_.set_exception(std::current_exception());
              }
          }) {}
    // Waits for the thread (it writes only into what it hands over).
    ~Prepared() = default;
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // Waits until the object is made; null when it was taken already or could not be made.
    std::shared_ptr<T> Take() {
        if (!made_future_.valid())
            return nullptr;
        try {
            return made_future_.get();
        } catch (const std::exception&) {
            return nullptr;  // the caller makes its own
        }
    }

  private:
    std::promise<std::shared_ptr<T>> made_;
    std::future<std::shared_ptr<T>> made_future_ = made_.get_future();
    engine::WorkerThread maker_;  // last: joined before the promise goes
};

// A texture of `width` × `height` pixels in `format`.
class PreparedTexture : public Prepared<engine::Texture2D> {
  public:
    PreparedTexture(int width, int height, engine::TextureFormat format);
};

// A render target of `width` × `height` pixels with `antiAliasing` samples a pixel.
class PreparedTarget : public Prepared<engine::RenderTexture> {
  public:
    PreparedTarget(int width, int height, int antiAliasing);
};

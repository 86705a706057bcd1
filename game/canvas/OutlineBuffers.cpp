/*
 * One thread makes both buffers in turn and hands each over through its own promise, so the target
 * can be taken while the region texture is still being made.
 */
#include "game/canvas/OutlineBuffers.h"

#include <exception>

OutlineBuffers::OutlineBuffers(int width, int height)
    : maker_([this, width, height] {
          // The target first: drawing needs it before the region map needs its texture.
          try {
              targetMade_.set_value(std::make_shared<engine::RenderTexture>(width, height));
          } catch (...) {
              targetMade_.set_exception(std::current_exception());
          }
          // A try of its own: a failed target still leaves this promise fulfilled.
          try {
              regionsMade_.set_value(
                  std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false));
          } catch (...) {
              regionsMade_.set_exception(std::current_exception());
          }
      }) {}

std::shared_ptr<engine::RenderTexture> OutlineBuffers::TakeTarget() {
    // get() empties the future, hence null the second time; a stored exception is rethrown here.
    return target_.valid() ? target_.get() : nullptr;
}

std::shared_ptr<engine::Texture2D> OutlineBuffers::TakeRegionTexture() {
    return regions_.valid() ? regions_.get() : nullptr;
}

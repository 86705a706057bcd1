#include "game/canvas/PreparedTexture.h"

#include <exception>

PreparedTexture::PreparedTexture(int width, int height, engine::TextureFormat format)
    : maker_([this, width, height, format] {
          try {
              made_.set_value(std::make_shared<engine::Texture2D>(width, height, format, false));
          } catch (...) {
              made_.set_exception(std::current_exception());
          }
      }) {}

std::shared_ptr<engine::Texture2D> PreparedTexture::Take() {
    if (!texture_.valid())
        return nullptr;
    try {
        return texture_.get();
    } catch (const std::exception&) {
        return nullptr;  // the caller makes its own
    }
}

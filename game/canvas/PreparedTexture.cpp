/*
 * Supplies the two makers that Prepared runs on its worker; sizes are captured by value because
 * the thread may outlast the constructor call that started it.
 */
#include "game/canvas/PreparedTexture.h"

PreparedTexture::PreparedTexture(int width, int height, engine::TextureFormat format)
    : Prepared([width, height, format] { return std::make_shared<engine::Texture2D>(width, height, format, false); }) {}

PreparedTarget::PreparedTarget(int width, int height, int antiAliasing)
    : Prepared([width, height, antiAliasing] {
          auto target = std::make_shared<engine::RenderTexture>(width, height, 0);
          target->SetAntiAliasing(antiAliasing);
          return target;
      }) {}

// The flat quad the canvas's layers are drawn on: `width` x `height` units centred on its object, texture
// coordinates (0, 0) at the bottom left to (1, 1) at the top right.
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game::pinselo {

std::shared_ptr<engine::Mesh> CanvasPlane(float width, float height);

// The render layer of the canvas's planes, drawn by the screen camera.
inline constexpr int kPlaneRenderLayer = 5;
// Order in layer of the planes on the screen camera: a board drawn by that camera sorts below kBackLayerOrder, the
// panels above kOutlineOrder.
inline constexpr int kBackLayerOrder = 0;
inline constexpr int kOutlineOrder = 1;

}  // namespace game::pinselo

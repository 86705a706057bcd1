// Draws that a camera sorts with its renderers although they are no renderers: the UI canvases assigned to it
// (screen-space-camera canvases) and the world-space canvases it sees. Each sorts by sorting layer, order in
// layer and distance like a renderer, and draws itself when its turn comes.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RasterTypes.h"

namespace engine {

class Camera;
class RenderTexture;

// Where a camera is drawing when a layer draw's turn comes.
struct CameraPass {
    Camera& camera;
    RenderTexture& target;
    Rect viewport;             // the camera's viewport in target pixels
    PixelRect clip;            // nothing is drawn outside it
    Matrix4x4 viewProjection;  // world to clip space
    Matrix4x4 worldToPixels;   // world to target pixels (clip space mapped onto the viewport)
};

struct CameraLayerDraw {
    int layerValue = 0;  // SortingLayer::GetLayerValueFromID of its sorting layer
    int order = 0;       // order in layer
    float distance = 0;  // in front of the camera; farther draws first within one layer and order
    std::function<void(const CameraPass&)> draw;
};

// Adds the layer draws a source has for `camera` this frame.
using CameraLayerSource = std::function<void(Camera& camera, std::vector<CameraLayerDraw>& out)>;

}  // namespace engine

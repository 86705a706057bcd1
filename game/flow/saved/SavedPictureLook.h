// A saved painting as the child saw it on the canvas: the stored file holds only the paint (the canvas reloads it
// as its paint layer), so wherever it is shown the picture's outline is drawn over it again.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/OutsideJob.h"
#include "engine/core/Result.h"

namespace engine {
class Texture2D;
}

namespace game::savedpicture {

// The art path of the picture's outline (the SVG the canvas loads for it: the pack's asset or the built-in one),
// empty when it has none or its pack is not loaded.
std::string OutlineArtPath(const std::string& name, const std::string& mode);
// True for the modes whose canvas draws the picture's outline over the paint; drawings, water reveal and
// colouring pages keep their own look in the saved file.
bool ModeDrawsOutline(const std::string& mode);
// Draws the outline art over the painting's pixels in place, rendered at the painting's own size so lines and
// paint meet exactly as on the canvas.
engine::Status DrawOutlineOver(engine::Texture2D& painting, const std::string& art);
// Both steps for the picture `name` of `mode`: nothing is drawn (and no failure) when the mode or picture has no
// outline; a failure leaves the painting as it was.
engine::Status ShowAsOnCanvas(engine::Texture2D& painting, const std::string& name, const std::string& mode);
// Renders that outline at width x height on the art service's workers, so a ShowAsOnCanvas at that size then only
// blends on the main thread. `done` runs on the main thread once it is ready, failed or not needed. Answers the
// renders, for a routine waiting on `done` (none when nothing is rendered).
std::shared_ptr<const engine::OutsideJob> PrepareOutline(const std::string& name, const std::string& mode, int width,
                                                         int height, std::function<void()> done);

}  // namespace game::savedpicture

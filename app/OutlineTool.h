// The picture tool for people who draw pictures for the game: one SVG picture through the painting canvas's
// import, outline pass and region map, with the canvas's settings, written as PNG files.
#pragma once

#include "app/CommandLine.h"

namespace app {

// Runs `--outline PICTURE.svg --out OUTLINE.png [--regions REGIONS.png] [--mode TapToFill|ColorsByNumbers]`.
// Prints the unsupported-feature report (what the import skipped, with line numbers), the region count and the
// time of each stage; a picture that fails prints why and returns 1.
int RunOutlineTool(const AppOptions& options);
// The region map of a colour-rain picture, rendered as the mode shows it (ColorRainRegionTool.cpp).
int RunColorRainRegionTool(const AppOptions& options);

}  // namespace app

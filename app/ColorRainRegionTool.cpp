// `colouring --outline N.svg.txt --mode ColorRain --regions N.bytes`: renders a colour-rain picture at the size the
// mode draws it and writes its region map as PNG (top row first, as image viewers expect).
#include <cstdio>
#include <string>

#include "app/OutlineTool.h"
#include "engine/platform/FileSystem.h"
#include "game/modes/colorrain/ColorRainImages.h"

namespace app {

int RunColorRainRegionTool(const AppOptions& options) {
    auto svg = engine::ReadFileText(options.outlinePicture);
    if (!svg) {
        std::fprintf(stderr, "colouring: %s: cannot read the picture\n", options.outlinePicture.string().c_str());
        return 1;
    }
    auto picture = ShapeColor::PopulateSprite(*svg);
    if (!picture) {
        std::fprintf(stderr, "colouring: %s: %s\n", options.outlinePicture.string().c_str(), picture.error().c_str());
        return 1;
    }
    int regions = 0;
    auto map = ShapeColor::MakeRegionMap(**picture, &regions);
    auto png = map->EncodeToPNG();
    if (!png) {
        std::fprintf(stderr, "colouring: %s\n", png.error().c_str());
        return 1;
    }
    if (engine::Status written = engine::WriteFileAtomic(options.regionsOut, *png); !written) {
        std::fprintf(stderr, "colouring: %s: %s\n", options.regionsOut.string().c_str(), written.error().c_str());
        return 1;
    }
    std::printf("%s: %d regions (ColorRain, %d x %d)\n", options.outlinePicture.filename().string().c_str(), regions,
                map->width(), map->height());
    return 0;
}

}  // namespace app

// The rasterizer's kernels for the alpha blend mode.
#include "engine/render/RasterKernels.h"

namespace engine::raster_detail {

template void DrawModulatedSamples<BlendMode::Alpha>(const MeshView&, const Vector2*, RasterTarget&, const Modulation&);

}  // namespace engine::raster_detail

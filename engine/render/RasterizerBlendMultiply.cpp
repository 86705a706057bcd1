// The rasterizer's kernels for the multiply blend mode.
#include "engine/render/RasterKernels.h"

namespace engine::raster_detail {

template void DrawModulatedSamples<BlendMode::Multiply>(const MeshView&, const Vector2*, RasterTarget&,
                                                        const Modulation&);

}  // namespace engine::raster_detail

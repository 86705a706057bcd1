// First use of a large fresh buffer. Each page of memory a process has not used yet costs the system a few
// microseconds the first time it is written, so a screen-sized colour buffer filled on one thread took longer
// than drawing into it; its pages are made ready on the raster threads side by side instead.
#pragma once

#include <cstddef>

namespace engine {

// Makes the pages of [data, data + bytes) ready to write; what the buffer holds stays as it is.
// Small buffers are left alone. A buffer asked for while the raster threads are busy, or from inside their work,
// has its pages made ready on the calling thread.
void PreparePages(void* data, std::size_t bytes);

}  // namespace engine

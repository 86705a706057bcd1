// First use of a large fresh buffer. Each page of memory a process has not used yet costs the system a few
// microseconds the first time it is written, so a screen-sized colour buffer filled on one thread took longer
// than drawing into it; its pages are made ready on the raster threads side by side instead.
#pragma once

#include <cstddef>

namespace engine {

// Makes the pages of [data, data + bytes) ready to write (their contents stay undefined: the caller fills them).
// Small buffers are left alone, and so is a buffer asked for while the raster threads are busy or from inside
// their work: its pages are then made ready on the calling thread, still faster than one write at a time.
void PreparePages(void* data, std::size_t bytes);

}  // namespace engine

// First use of a large fresh buffer. Each page of memory a process has not used yet costs the system a few
// microseconds the first time it is written, so a screen-sized colour buffer filled on one thread took longer
// than drawing into it. Large buffers therefore come in the system's large pages where it has them (one first
// write for each 2 MB instead of one for each 4 KB), and their pages are made ready on the raster threads side by
// side.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Memory for a buffer of `bytes`. A buffer of at least one large page starts on a large-page boundary, and its
// whole large pages are asked to be backed by large pages (a hint the system may ignore). Throws std::bad_alloc.
void* AllocateLarge(std::size_t bytes);
// Gives back a block from AllocateLarge of the same size.
void FreeLarge(void* block, std::size_t bytes) noexcept;

// A standard allocator over AllocateLarge, for the element storage of screen-sized buffers.
template <class T>
struct LargeBlockAllocator {
    using value_type = T;
    LargeBlockAllocator() = default;
    template <class U>
    constexpr LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateLarge(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { FreeLarge(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }
};

// Makes the pages of [data, data + bytes) ready to write; what the buffer holds stays as it is.
// Small buffers are left alone. Where the raster threads may not be used (see RasterWorkers::TryRun), the pages
// are made ready on the calling thread.
void PreparePages(void* data, std::size_t bytes);

}  // namespace engine

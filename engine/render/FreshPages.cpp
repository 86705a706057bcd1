#include "engine/render/FreshPages.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/render/RasterWorkers.h"

namespace engine {
namespace {

constexpr std::size_t kSmallest = std::size_t{1} << 20;  // below this the threads cost more than they save
constexpr std::size_t kPiece = std::size_t{256} << 10;   // the least each thread is given

std::size_t PageSize() {
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// Writes into each page (an atomic "or" with nothing, so what it holds stays). Each first write is the system's
// ordinary fault, which locks only the buffer's own mapping; asking for the whole range at once (madvise) held
// the lock of the whole address space while it ran, and stalled the other threads' thread starts and allocations.
void Populate(std::uintptr_t begin, std::size_t bytes) {
    const std::size_t page = PageSize();
    for (std::uintptr_t at = begin; at < begin + bytes; at += page)
        std::atomic_ref<unsigned char>(*reinterpret_cast<unsigned char*>(at)).fetch_or(0, std::memory_order_relaxed);
}

}  // namespace

void PreparePages(void* data, std::size_t bytes) {
    if (!data || bytes < kSmallest)
        return;
    const std::size_t page = PageSize();
    // Whole pages inside the buffer only: the partial pages at its ends may hold other data.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end <= begin)
        return;
    const std::size_t pages = (end - begin) / page;
    const int pieces = static_cast<int>(
        std::clamp<std::size_t>((end - begin) / kPiece, 1, static_cast<std::size_t>(RasterWorkers::threadCount())));
    const auto piece = [&](int i) {
        const std::uintptr_t from = begin + pages * i / pieces * page;
        const std::uintptr_t to = begin + pages * (i + 1) / pieces * page;
        Populate(from, to - from);
    };
    if (pieces == 1 || RasterWorkers::insideTask() || !RasterWorkers::TryRun(pieces, piece))
        Populate(begin, end - begin);
}

}  // namespace engine

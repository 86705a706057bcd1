#include "engine/render/FreshPages.h"

#include <unistd.h>
#ifdef __linux__
#include <sys/mman.h>
#endif

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "engine/render/RasterWorkers.h"

namespace engine {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;  // the large page of the systems the game runs on
constexpr std::size_t kSmallest = std::size_t{1} << 20;   // below this the threads cost more than they save
constexpr std::size_t kPiece = std::size_t{256} << 10;    // the least each thread is given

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

void* AllocateLarge(std::size_t bytes) {
    if (bytes < kLargePage)
        return ::operator new(bytes);
    // From the ordinary heap, so that a freed buffer is used again as any other memory is (blocks from
    // aligned_alloc went back to the system on every free, and came back with every page to clear): asked for a
    // large page more than needed, and started at the first large-page boundary inside, with the heap block's own
    // address stored just before it.
    void* heapBlock = std::malloc(bytes + kLargePage);
    if (!heapBlock)
        throw std::bad_alloc();
    const std::uintptr_t start =
        (reinterpret_cast<std::uintptr_t>(heapBlock) + sizeof(void*) + kLargePage - 1) / kLargePage * kLargePage;
    void* block = reinterpret_cast<void*>(start);
    static_cast<void**>(block)[-1] = heapBlock;
#ifdef MADV_HUGEPAGE
    // Only the whole large pages the buffer fills: the rest stays in small pages, so a buffer just over one large
    // page does not take two. A hint: where large pages are off or used up the block simply stays in small pages.
    static_cast<void>(::madvise(block, bytes / kLargePage * kLargePage, MADV_HUGEPAGE));
#endif
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < kLargePage)
        ::operator delete(block);
    else if (block)
        std::free(static_cast<void**>(block)[-1]);
}

void PreparePages(void* data, std::size_t bytes) {
    if (!data || bytes < kSmallest)
        return;
    const std::size_t page = PageSize();
    // Whole pages inside the buffer only: the partial pages at its ends may hold other data.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) / page * page;
    if (end <= begin)
        return;
    // Whole pages to each thread, at least kPiece bytes of them.
    RasterWorkers::ForBands(static_cast<int>((end - begin) / page), static_cast<int>(kPiece / page),
                            [&](int from, int to) { Populate(begin + from * page, (to - from) * page); });
}

}  // namespace engine

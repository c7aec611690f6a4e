/*
 * Checks that a large malloc after handOver gets pages already in memory, and that after settle an
 * equal block gets untouched ones.
 */
#include "platform/prewarmed_heap.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace quillory {
namespace {

constexpr std::size_t ATLAS_PAGE_BYTES = 16 << 20;

/// The share of a block's pages that are mapped, without touching any of them.
double mappedShare(const void* block, std::size_t bytes) {
    // mincore wants an address on a page boundary, so the start is rounded down and the page count
    // up. With 4096-byte pages, a 16 MiB block that starts inside a page spans 4097 of them.
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(block) + bytes;
    std::vector<unsigned char> mapped((end - start + page - 1) / page);
    if (mincore(reinterpret_cast<void*>(start), end - start, mapped.data()) != 0) return -1;
    std::size_t count = 0;
    for (const unsigned char flags : mapped)
        count += flags & 1;
    return static_cast<double>(count) / static_cast<double>(mapped.size());
}

TEST(PrewarmedHeap, ALargeBlockLandsOnMappedPagesAndSettlingGivesThemBack) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
    PrewarmedHeap heap(ATLAS_PAGE_BYTES + (4 << 20));
    heap.handOver();
    void* const texture = std::malloc(ATLAS_PAGE_BYTES);
    EXPECT_GT(mappedShare(texture, ATLAS_PAGE_BYTES), 0.99);

    std::free(texture);
    heap.settle();
    // Nothing writes to this block before it is measured, since a write would itself bring pages
    // in.
    void* const later = std::malloc(ATLAS_PAGE_BYTES);
    EXPECT_LT(mappedShare(later, ATLAS_PAGE_BYTES), 0.01);
    std::free(later);
}

} // namespace
} // namespace quillory

#include "platform/prewarmed_heap.h"

#include "platform/memory.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace quillory {
namespace {

/// Beyond any one block that the first frame allocates: the atlas page is 16 MB.
constexpr int LAUNCH_LARGE = 64 << 20;
/// What the allocator keeps at the top of its heap by itself.
constexpr int USUAL_TRIM = 128 << 10;

void touchEachPage(void* block, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    auto* const bytesOf = static_cast<volatile char*>(block);
    for (std::size_t offset = 0; offset < bytes; offset += page)
        bytesOf[offset] = 0;
}

} // namespace

PrewarmedHeap::PrewarmedHeap(std::size_t bytes) {
    // Too large for the heap as it is now set, the block would have pages of its own, and free would unmap
    // them.
    mallopt(M_MMAP_THRESHOLD, LAUNCH_LARGE);
    _block = std::malloc(bytes);
    giveBackLargeBlocks();
    if (_block) _mapping = std::async(std::launch::async, touchEachPage, _block, bytes);
}

PrewarmedHeap::~PrewarmedHeap() {
    if (_mapping.valid()) _mapping.wait();
    std::free(_block);
}

void PrewarmedHeap::handOver() {
    if (!_block) return;
    _mapping.get();
    mallopt(M_MMAP_THRESHOLD, LAUNCH_LARGE);
    mallopt(M_TRIM_THRESHOLD, LAUNCH_LARGE);
    std::free(std::exchange(_block, nullptr));
}

void PrewarmedHeap::settle() {
    giveBackLargeBlocks();
    mallopt(M_TRIM_THRESHOLD, USUAL_TRIM);
    giveBackFreedMemory();
}

} // namespace quillory

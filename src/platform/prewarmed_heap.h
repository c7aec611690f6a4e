#pragma once

#include <cstddef>
#include <future>

namespace quillory {

/// A stretch of the main heap whose pages another thread maps while the window opens, for the first frame
/// to allocate from.
///
/// The software driver zeroes every texture it makes. Where a page's first touch is slow, as on a virtual
/// machine, mapping the atlas page and the mask targets was most of what the upload and the first frame
/// cost, all of it on the main thread. From `handOver` to `settle` the allocator serves even large blocks
/// from the heap and keeps what is freed, so that the driver's textures land on pages already mapped.
class PrewarmedHeap {
public:
    /// On the main thread, before the threads of the launch start to allocate.
    explicit PrewarmedHeap(std::size_t bytes);
    PrewarmedHeap(const PrewarmedHeap&) = delete;
    PrewarmedHeap& operator=(const PrewarmedHeap&) = delete;
    ~PrewarmedHeap();

    /// Gives the mapped block back to the heap, once the other thread is through. On the main thread, just
    /// before the allocations it is meant for.
    void handOver();
    /// Large blocks go back to the system as soon as they are freed again, and so does what the heap keeps.
    void settle();

private:
    void* _block = nullptr;
    std::future<void> _mapping;
};

} // namespace quillory

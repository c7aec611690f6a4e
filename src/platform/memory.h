#pragma once

#include <malloc.h>

namespace quillory {

/// From now on a large block goes back to the system as soon as it is freed. Left to itself, the allocator
/// keeps blocks as large as the largest it has seen, such as a decoded atlas page.
inline void giveBackLargeBlocks() {
    constexpr int LARGE = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE);
}

/// What a thread of the launch freed stays with that thread's own heap, in the program's resident memory,
/// until it is given back.
inline void giveBackFreedMemory() {
    malloc_trim(0);
}

} // namespace quillory

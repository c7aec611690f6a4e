#pragma once

#include <cstdint>

namespace quillory {

/// How often this thread has asked the heap for memory. Only the difference of two counts means anything.
std::int64_t allocationCount();

} // namespace quillory

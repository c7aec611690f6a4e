/*
 * Counts the allocations made while some work runs, those of other threads included.
 */
#pragma once

#include "capture/allocation_count.h"

namespace quillory {

template <class Work>
long allocationsDuring(Work work) {
    const long before = allocationCount();
    work();
    return allocationCount() - before;
}

} // namespace quillory

#pragma once

namespace quillory {

/// How often the program has called `new` so far. A test program that calls this has `new` replaced.
long allocationCount();

template <class Work>
long allocationsDuring(Work work) {
    const long before = allocationCount();
    work();
    return allocationCount() - before;
}

} // namespace quillory

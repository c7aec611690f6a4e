#pragma once

#include "runtime/invoker.h"

namespace quillory {

/// Calls its targets once a frame, newest first. A target ends with its receiver. One added during a step
/// first runs in the next; one removed during a step does not run again.
class StepManager {
public:
    /// `owned` is kept alive for as long as the target is registered.
    static void addStepTarget(Invoker<void()> target, Ref<Object> owned = nullptr);

    /// Removes every target equal to this one, which may be a fresh binding of the same method.
    static void removeStepTarget(const Invoker<void()>& target);

    static void step();
    static void reset();

    /// How many targets are registered, so that a test can see their owners let them go.
    static int numTargets();
};

} // namespace quillory

#include "runtime/step_manager.h"

#include "runtime/array.h"

namespace quillory {
namespace {

struct Entry {
    Invoker<void()> target;
    Ref<Object> owned;
};

/// Removal only blanks an entry, so indices hold during a step; blanks are swept before the next.
Array<Entry> entries;

/// What an entry owned dies outside the table, because its destructor may come back here.
void blank(int index) {
    const Entry removed = std::exchange(entries[index], {});
}

void sweep() {
    for (int i = 0; i < entries.count(); ++i)
        if (!entries[i].target) blank(i);
    entries.removeIf([](const Entry& entry) { return !entry.target && !entry.owned; });
}

} // namespace

void StepManager::addStepTarget(Invoker<void()> target, Ref<Object> owned) {
    entries.push({std::move(target), std::move(owned)});
}

void StepManager::removeStepTarget(const Invoker<void()>& target) {
    for (int i = 0; i < entries.count(); ++i)
        if (entries[i].target == target) blank(i);
}

void StepManager::step() {
    sweep();
    for (int i = entries.count() - 1; i >= 0; --i)
        entries[i].target();
}

int StepManager::numTargets() {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry& entry) { return bool(entry.target); }));
}

void StepManager::reset() {
    for (int i = 0; i < entries.count(); ++i)
        blank(i);
}

} // namespace quillory

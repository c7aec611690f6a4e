#pragma once

#include "runtime/array.h"

namespace quillory {

/// Sorts fractions while remembering the order in which they were added, so that a curve can be sampled in
/// one forward pass and each sample still be put in its own place.
class ProgMap {
public:
    void addNextProg(double prog) { _raw.push({prog, _raw.count()}); }

    /// Moves the added fractions, ascending, to the end of the sorted ones.
    void sort() {
        _raw.sortOn([](const Entry& entry) { return entry.prog; });
        for (const Entry& entry : _raw) {
            _sortedProgs.push(entry.prog);
            _sortedIndices.push(entry.index);
        }
        clear();
    }

    /// Forgets the fractions that have not been sorted yet.
    void clear() { _raw.clear(); }

    const FloatArray& getSortedProgs() const { return _sortedProgs; }
    const IntArray& getSortedIndices() const { return _sortedIndices; }
    double getSortedProg(int position) const { return _sortedProgs[position]; }
    int getSortedIndex(int position) const { return _sortedIndices[position]; }

private:
    struct Entry {
        double prog = 0;
        int index = 0;
    };

    Array<Entry> _raw;
    FloatArray _sortedProgs;
    IntArray _sortedIndices;
};

} // namespace quillory

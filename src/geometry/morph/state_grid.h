#pragma once

#include "runtime/object.h"
#include "runtime/short_cuts.h"

namespace quillory {

/// Which pair of neighbouring states a progress falls between; it runs on past the first and the last.
inline IntFloatPair findStep(double prog, int numStates) {
    return ShortCuts::getIndexAndRemainderForProgAndCountBetweenPoints(prog, numStates, false);
}

/// Like shapes in at least two rows and two columns, listed row by row, and the room to blend them in.
template <class Shape>
class StateGrid {
public:
    template <class MakeEmpty>
    StateGrid(int numRows, int numCols, Array<Ref<Shape>> states, MakeEmpty makeEmptyBasedOn)
        : _states(std::move(states)), _upper(makeEmptyBasedOn(first())), _lower(makeEmptyBasedOn(first())),
          _numRows(numRows), _numCols(numCols) {}

    const Shape& first() const { return *_states.first(); }

    /// Blends the four states round a place with `blend(a, b, result, t)`.
    template <class Blend>
    void blendInto(Shape& result, double colFrac, double rowFrac, Blend blend) {
        const IntFloatPair col = findStep(colFrac, _numCols);
        const IntFloatPair row = findStep(rowFrac, _numRows);
        const int above = row.index * _numCols + col.index;
        const int below = above + _numCols;
        blend(*_states[above], *_states[above + 1], *_upper, col.frac);
        blend(*_states[below], *_states[below + 1], *_lower, col.frac);
        blend(*_upper, *_lower, result, row.frac);
    }

private:
    Array<Ref<Shape>> _states;
    Ref<Shape> _upper;
    Ref<Shape> _lower;
    int _numRows = 0;
    int _numCols = 0;
};

} // namespace quillory

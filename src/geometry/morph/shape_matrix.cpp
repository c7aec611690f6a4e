/*
 * Gives each shape a grid of states and blends four of them into the shape itself: along the
 * columns in two rows, then between those two results. In a grid three columns wide, colFrac 0.75
 * and rowFrac 0 use states 1 and 2 above and 4 and 5 below.
 */
#include "geometry/morph/shape_matrix.h"

namespace quillory {

// The base is built before _grid, so states is still whole when its first path is read, and is
// moved from only afterwards.
BezierPathMatrix::BezierPathMatrix(int numRows, int numCols, BezierPaths states)
    : BezierPath(getEmptyPathBasedOn(*states.first())->clonePoints(), states.first()->doLoop()),
      _grid(numRows, numCols, std::move(states), getEmptyPathBasedOn) {
    if (_grid.first().isWeighted()) matchDistro(_grid.first());
}

void BezierPathMatrix::setBlend(double colFrac, double rowFrac) {
    // The lambda passes four arguments and leaves the blend style to its default, which a bare
    // function pointer would lose.
    _grid.blendInto(*this, colFrac, rowFrac, [](auto&&... args) { blendPaths(args...); });
}

BezierGroupMatrix::BezierGroupMatrix(int numRows, int numCols, BezierGroups states)
    : _grid(numRows, numCols, std::move(states), getEmptyGroupBasedOn) {
    for (const auto& path : _grid.first().getPaths())
        addPath(BezierPath::getEmptyPathBasedOn(*path));
}

void BezierGroupMatrix::setBlend(double colFrac, double rowFrac) {
    _grid.blendInto(*this, colFrac, rowFrac, [](auto&&... args) { blendGroups(args...); });
}

PointSetMatrix::PointSetMatrix(int numRows, int numCols, PointSets states)
    : _grid(numRows, numCols, std::move(states), [](const PointSet& set) { return make(set.numPoints()); }) {
    setCount(_grid.first().numPoints());
}

void PointSetMatrix::setBlend(double colFrac, double rowFrac) {
    _grid.blendInto(*this, colFrac, rowFrac, blendSets);
}

PointGroupMatrix::PointGroupMatrix(int numRows, int numCols, PointGroups states)
    : _grid(numRows, numCols, std::move(states), makeEmptyGroupBasedOn) {
    // The labels matter here: blendGroups finds the result's sets by label and would skip those it
    // could not find.
    addCopiesOfSets(*makeEmptyGroupBasedOn(_grid.first()));
}

void PointGroupMatrix::setBlend(double colFrac, double rowFrac) {
    _grid.blendInto(*this, colFrac, rowFrac, blendGroups);
}

} // namespace quillory

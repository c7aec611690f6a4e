/*
 * Things are held in columns of rows, in the order of their places. A scroll turns the offset into
 * whole cells, rolls the lists by the change since the last call, and strews afresh only what came
 * round. The grid must be filled before it is scrolled, since scrolling visits each row and
 * column.
 */
#include "threedee/scenery/speckle_grid.h"

#include "runtime/random.h"

namespace quillory {
namespace {

constexpr double CELL_MARGIN = 0.1;

/// Rolls a list toward its end, or back for a negative count, and calls `wrapped` with each index that came
/// round.
template <class T, class Wrapped>
void roll(Array<T>& list, int steps, Wrapped wrapped) {
    const int count = list.count();
    // One step on a list of 5 starts it at old index 4, so the last item becomes the first and
    // index 0 is reported.
    std::rotate(list.begin(), list.begin() + wrapIndex(-steps, count), list.end());
    // The cap reports each item just once when the jump is longer than the list.
    for (int i = 0; i < std::min(std::abs(steps), count); ++i)
        wrapped(steps > 0 ? i : count - 1 - i);
}

} // namespace

double randomSpotInCell(double cell, int numCells, double range) {
    const double withinCell = blendNumbers(CELL_MARGIN, 1 - CELL_MARGIN, randomFraction());
    return range * ((cell + withinCell) / numCells - 0.5);
}

void SpeckleGrid::add(Ref<ThreeDeePoint> point) {
    if (_columns.isEmpty() || _columns.last().count() == _numRows) _columns.push({});
    _columns.last().push(std::move(point));
    strew(_columns.count() - 1, _columns.last().count() - 1);
}

void SpeckleGrid::strew(int column, int row) {
    ThreeDeePoint& point = *_columns[column][row];
    // With a range of 10 and one column scrolled, column 0 is centred on -6; the slide of 2 brings
    // it back to -4.
    point.x = randomSpotInCell(column - _colOffset, _numCols, _range);
    point.y = randomSpotInCell(row - _rowOffset, _numRows, _range);
}

int SpeckleGrid::advance(int& cellOffset, double offset) const {
    const int cell = roundToInt(offset / (_range / _numRows));
    return cell - std::exchange(cellOffset, cell);
}

void SpeckleGrid::scrollX(double x) {
    roll(_columns, advance(_colOffset, x), [&](int column) {
        for (int row = 0; row < _numRows; ++row)
            strew(column, row);
    });
}

void SpeckleGrid::scrollY(double y) {
    const int steps = advance(_rowOffset, y);
    for (int column = 0; column < _numCols; ++column)
        roll(_columns[column], steps, [&](int row) { strew(column, row); });
}

double SpeckleGrid::getAlpha(const ThreeDeePoint& point, Point2d offset) const {
    return 1 - fractionBetween(_range / 3, _range / 2, pointLength(offset + Point2d{point.x, point.y}));
}

} // namespace quillory

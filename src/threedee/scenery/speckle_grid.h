#pragma once

#include "threedee/three_dee_point.h"

namespace quillory {

/// A random place in the middle four fifths of one of the cells that divide a range centred on 0.
double randomSpotInCell(double cell, int numCells, double range);

/// The layout of things strewn over a square of ground, one to a cell. As the ground slides by, the cells
/// that leave on one side come back on the other, with their things in new spots.
class SpeckleGrid {
public:
    static constexpr int DEFAULT_SIZE = 5;

    explicit SpeckleGrid(double range, int numRows = DEFAULT_SIZE, int numCols = DEFAULT_SIZE)
        : _range(range), _numRows(numRows), _numCols(numCols) {}

    int numCells() const { return _numRows * _numCols; }

    /// Strews a thing into the next free cell, column by column.
    void add(Ref<ThreeDeePoint> point);

    /// Keeps the grid centred on minus this offset, by whole cells.
    void scrollX(double x);
    void scrollY(double y);

    /// Opaque up to a third of the range from minus the offset, and gone at half the range.
    double getAlpha(const ThreeDeePoint& point, Point2d offset = {}) const;

private:
    void strew(int column, int row);

    /// The cells moved since the last call.
    int advance(int& cellOffset, double offset) const;

    Array<Array<Ref<ThreeDeePoint>>> _columns;
    double _range = 0;
    int _numRows = 0;
    int _numCols = 0;
    int _colOffset = 0;
    int _rowOffset = 0;
};

} // namespace quillory

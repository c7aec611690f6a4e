#pragma once

#include "geometry/bezier/bezier_group.h"
#include "geometry/morph/state_grid.h"
#include "geometry/points/point_group.h"

// Shapes that morph two ways at once, over a grid of like states that is given row by row.

namespace quillory {

class BezierPathMatrix : public BezierPath {
public:
    BezierPathMatrix(int numRows, int numCols, BezierPaths states);
    void setBlend(double colFrac, double rowFrac);

private:
    StateGrid<BezierPath> _grid;
};

class BezierGroupMatrix : public BezierGroup {
public:
    BezierGroupMatrix(int numRows, int numCols, BezierGroups states);
    void setBlend(double colFrac, double rowFrac);

private:
    StateGrid<BezierGroup> _grid;
};

class PointSetMatrix : public PointSet {
public:
    PointSetMatrix(int numRows, int numCols, PointSets states);
    void setBlend(double colFrac, double rowFrac);

private:
    StateGrid<PointSet> _grid;
};

class PointGroupMatrix : public PointGroup {
public:
    PointGroupMatrix(int numRows, int numCols, PointGroups states);
    void setBlend(double colFrac, double rowFrac);

private:
    StateGrid<PointGroup> _grid;
};

} // namespace quillory

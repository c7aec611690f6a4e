#pragma once

#include "geometry/bounds.h"
#include "runtime/array.h"

#include <span>

namespace quillory {

/// The hit maps of an animated figure: a grid of cells for each frame.
class HitTestDataStack {
public:
    /// The tables are borrowed, and must outlive the stack.
    struct Maps {
        int totalFrames = 0;
        int totalCols = 0;
        int totalRows = 0;
        std::span<const int> cells;       ///< Frame after frame, row by row; not 0 where the figure is.
        std::span<const int> frameBounds; ///< For each frame xMin, yMin, xMax, yMax, in cells.
        Point2d center;                   ///< In cells.
        double scale = 1;                 ///< Stage units a cell.
    };

    explicit HitTestDataStack(const Maps& maps) : _maps(maps) {}

    int totalFrames() const { return _maps.totalFrames; }
    double maxWidth() const { return _maps.totalCols * _maps.scale; }
    double maxHeight() const { return _maps.totalRows * _maps.scale; }
    Point2d center() const { return _maps.center * _maps.scale; }
    Bounds getBounds(int frame) const;
    Point2d getOffsetForFrame(int frame) const;

    /// The share of a rectangle that the figure covers, judged from a square grid of samples.
    double sampleCoords(int samplesPerSide, int frame, Point2d middle, double width, double height) const;

private:
    Bounds cellBox(int frame) const;

    Maps _maps;
};

} // namespace quillory

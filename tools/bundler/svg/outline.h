#pragma once

#include "geometry/bounds.h"
#include "geometry/matrix2d.h"

#include <string>
#include <vector>

namespace quillory::bundler {

/// A point that a curve passes through, with its handles as offsets from it.
struct Knot {
    Point2d at;
    Point2d in;
    Point2d out;
    std::string label;
};

/// The stretch between two knots, by its control points.
struct Cubic {
    Point2d start;
    Point2d startHandle;
    Point2d endHandle;
    Point2d end;

    Point2d pointAt(double t) const;
    bool hasHandles() const { return startHandle != start || endHandle != end; }

    /// The fewest even steps in t whose chords stay within `tolerance` of the curve and are at most `step`
    /// long.
    int samplesFor(double tolerance, double step = INF) const;
};

/// One unbroken curve.
struct Outline {
    std::vector<Knot> knots;
    bool isLoop = false;

    int numKnots() const { return static_cast<int>(knots.size()); }
    int numSegments() const { return numKnots() - (isLoop ? 0 : 1); }

    /// Indices wrap round.
    Knot& knot(int index) { return knots[wrapIndex(index, numKnots())]; }
    const Knot& knot(int index) const { return knots[wrapIndex(index, numKnots())]; }
    Cubic segment(int index) const;

    void transform(const Matrix2d& matrix);

    /// A loop keeps its first knot.
    void reverse();

    /// Cuts a segment into pieces without changing the curve.
    void split(int index, int pieces);

    /// The corners of a polygon that follows the curve. A loop's first point is not repeated.
    std::vector<Point2d> flatten(double tolerance, double step = INF) const;

    /// Positive when it runs clockwise on screen.
    double signedArea() const;
};

/// Clockwise from the top left.
Outline rectangleOutline(const Bounds& box);

} // namespace quillory::bundler

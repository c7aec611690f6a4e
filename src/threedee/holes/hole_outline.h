#pragma once

#include "runtime/points.h"

namespace quillory {

class Graphics;

/// A hole on screen: the ellipse of its opening, and an equal one for its floor further along the same axis.
/// The floor shows in the lens where the two overlap, and the wall in the rest of the opening.
class HoleOutline {
public:
    HoleOutline(Point2d opening, Point2d floor, double radius, double squish, double rote, int pointsPerArc);

    bool showsFloor() const { return _halfArc > 0; }

    /// Adds nothing once the floor is out of sight.
    void fillFloor(Graphics& graphics, int color) const;
    void fillWall(Graphics& graphics, int color) const;

private:
    /// Angles run from the direction in which the floor lies; a sign of -1 takes the opposite points.
    void traceArc(Graphics& graphics, Point2d center, int sign, double from, double to) const;
    void traceOpening(Graphics& graphics, double to) const { traceArc(graphics, _opening, 1, _halfArc, to); }
    void traceFloorEdge(Graphics& graphics) const { traceArc(graphics, _floor, -1, _halfArc, -_halfArc); }

    Point2d _opening;
    Point2d _floor;
    Point2d _towardFloor;
    Point2d _across;
    double _halfArc = 0; ///< The angle at which the two ellipses cross.
    int _pointsPerArc = 0;
};

} // namespace quillory

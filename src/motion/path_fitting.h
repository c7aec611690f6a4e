#pragma once

#include "geometry/bezier/bezier_path.h"

namespace quillory {

/// Places a point with a smooth tangent.
void placeSmoothPoint(BezierPathPoint& point, Point2d place, double angle, double inLength, double outLength);

/// Places a point with another's handles, turned by an angle.
void placeTurnedCopy(BezierPathPoint& point, const BezierPathPoint& source, Point2d place, double turn);

} // namespace quillory

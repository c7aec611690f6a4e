#pragma once

#include "runtime/points.h"

/// Where a limb of two equal segments bends, given its ends. A side, 1 or -1, picks which way. A limb that
/// cannot reach is straight. With a stretch k, each segment grows by a quarter of the span, over k.
namespace quillory::ThreeDeeLimbUtil {

inline constexpr double NO_STRETCH = -1;
inline constexpr double NO_MIN_OFFSET = -1;

Point2d getJointCoords2d(Point2d start, Point2d end, double segLength, double stretch = NO_STRETCH,
                         int side = 1);

/// Bent in x and z as if the ends were at one depth, and halfway between them in y.
Point3d getJointCoords(Point3d start, Point3d end, double segLength, double stretch = NO_STRETCH,
                       int side = 1);

/// Bent in the upright plane through both ends.
Point3d getJointCoords3d(Point3d start, Point3d end, double segLength, double stretch = NO_STRETCH,
                         int side = 1);

/// Bent in the plane of the limb and the x axis, at least `minOffset` out from the straight line.
Point3d getJointCoords3dYZ(Point3d start, Point3d end, double segLength, int side = 1,
                           double minOffset = NO_MIN_OFFSET);

} // namespace quillory::ThreeDeeLimbUtil

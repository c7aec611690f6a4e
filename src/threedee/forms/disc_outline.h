#pragma once

#include "threedee/three_dee_point.h"

namespace quillory {

/// How much of its width a disc shows, signed: positive while its unit normal points away from the eye.
inline double squishOfDisc(const ThreeDeePoint& center, const ThreeDeePoint& normal) {
    return point3dLength(normal.pPoint()) - point3dLength(center.pPoint());
}

/// The direction on screen of a disc's normal, which is that of its short axis.
inline double roteOfDisc(const ThreeDeePoint& center, const ThreeDeePoint& normal) {
    return angleBetweenPoints(normal.vPoint(), center.vPoint());
}

/// The ellipse that a disc makes on screen.
struct DiscOutline {
    DiscOutline(const ThreeDeePoint& centerPoint, double radius, double squish, double rote)
        : center(centerPoint.vPoint()) {
        const Point2d alongNormal = polarToPoint(radius * centerPoint.depth(), rote);
        shortAxis = alongNormal * squish;
        longAxis = {-alongNormal.y, alongNormal.x};
    }

    /// Where a point of the unit circle lands: its x goes along the short axis.
    Point2d getPoint(Point2d onCircle) const {
        return center + shortAxis * onCircle.x + longAxis * onCircle.y;
    }
    Point2d getPointForAngle(double angle) const { return getPoint(polarToPoint(1, angle)); }

    Point2d center;
    Point2d shortAxis;
    Point2d longAxis;
};

} // namespace quillory

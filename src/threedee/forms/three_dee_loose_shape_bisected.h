#pragma once

#include "threedee/forms/three_dee_loose_shape.h"

namespace quillory {

/// A convex loose shape standing in water: the outer part, above the surface, has the shape's own colours,
/// and the inner part the anti colours. Its owner calls `setSurfaceZ` every frame before drawing it.
class ThreeDeeLooseShapeBisected : public ThreeDeeLooseShape {
public:
    /// The two points where the outline crosses the surface hang on `surfacePoint`.
    ThreeDeeLooseShapeBisected(const Ref<ThreeDeePoint>& surfacePoint, SharedPoints points,
                               Vector3D orientation = Vector3D::X_AXIS);

    /// Cuts the placed polygon at a height in the world.
    void setSurfaceZ(double z);
    void drawShape(bool clearFirst = true) override;

    void setAntiColor(int color) { setAntiColors(color, color); }
    void setAntiColors(int face0, int face1 = -1) { _antiColors = {face0, face1}; }

    /// -1 makes the part below the surface the outer one.
    void setKnockoutDir(int direction) { _vizFlip = direction; }

    /// -1 when the polygon is all outer, 1 when it is all inner, 0 when it is cut.
    int getBisectStatus(double z) const;

    /// Moves the two crossing points to the surface at this height.
    const ThreeDeePointList& getBisectingPoints(double z);
    const ThreeDeePointList& intPts() const { return _crossings; }
    Point2d getCenterVizPoint() const;

    bool outerVisible = false;
    bool innerVisible = false;

private:
    bool isOuter(const ThreeDeePoint& point, double z) const { return (point.pz - z) * _vizFlip > 0; }
    bool isFacingAway() const;
    void gatherPart(ThreeDeePointList& part, double z, bool outer) const;

    SharedPoints _sourcePoints;
    ThreeDeePointSet _crossings;
    SharedPoints _outerPart;
    SharedPoints _innerPart;
    std::array<int, 2> _antiColors{};
    int _vizFlip = 1;
};

} // namespace quillory

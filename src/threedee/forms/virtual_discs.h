#pragma once

#include "geometry/point_array.h"
#include "threedee/forms/disc_outline.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory {

class PointSet;

/// A disc that is not drawn, but knows what it would look like on screen. Its normal starts along +x.
class DiscData : public Object, public HasDepth {
public:
    DiscData(const Ref<ThreeDeePoint>& anchor, double radius);

    void setCoords(double x, double y, double z) { anchorPoint->setCoords(x, y, z); }
    void customLocate(const ThreeDeeTransform& transform) { anchorPoint->customLocate(transform); }

    /// Places the normal, and works out `squish` and `rote`.
    void determineDisplayData(const ThreeDeeTransform& transform);

    double depth() const override { return anchorPoint->depth(); }
    double getVizRad() const { return r * depth(); }
    int sideCheck() const { return signFromBool(squish >= 0); }

    /// Angle 0 is on the short axis.
    Point2d getPointForAngle(double angle) const { return outline().getPointForAngle(angle); }

    /// Goes the short way round, and stops before the last angle.
    PointArray getPointsBetweenAngles(double from, double to, double pointsPerTurn) const;

    /// Traces the outline, leaving it open.
    void render(Pen& pen, int count) const;

    bool containsDisc(const DiscData& other) const;
    bool pointIsWithin(Point2d screen) const;

    Ref<ThreeDeePoint> anchorPoint;
    Ref<ThreeDeePoint> normal;
    double r = 0;
    double squish = 0;
    double rote = 0;

protected:
    DiscOutline outline() const { return {*anchorPoint, r, squish, rote}; }
};

/// A ring of a tube or a snake: an undrawn disc that keeps points on a fixed arc of its outline.
class ThreeDeeVirtualDiscFixedArc : public DiscData {
public:
    /// Angle 0 of the arc is at `btmPoint`, and a quarter turn is on the short axis. Both ends get a point.
    ThreeDeeVirtualDiscFixedArc(const Ref<ThreeDeePoint>& anchor, double radius, int numEdgePoints,
                                double start = 0, double end = TWO_PI);

    /// A count and a radius the wrong way round would otherwise convert silently.
    template <std::floating_point Count, class... Angles>
    ThreeDeeVirtualDiscFixedArc(const Ref<ThreeDeePoint>&, double, Count, Angles...) = delete;

    void setOrientation(Point3d axis) { normal->setPos(axis); }
    void setPos(double x, double y, double z) { setCoords(x, y, z); }
    void setRad(double radius) { r = radius; }
    double getRadius() const { return r; }

    /// Call after `customLocate`. Without `withCurvePoints` the edge points stay where they were.
    void updateForRender(const ThreeDeeTransform& transform, bool withCurvePoints);
    const Ref<PointSet>& getEdgePoints() const { return _edgePoints; }

    bool hasCurvePoints = false;
    Point2d topPoint; ///< The ends of the long axis on screen.
    Point2d btmPoint;

private:
    PointArray _arc;
    Ref<PointSet> _edgePoints;
};

/// A disc that also hands out points of its outline.
class ThreeDeeVirtualDisc : public ThreeDeeDisc {
public:
    ThreeDeeVirtualDisc(const Ref<ThreeDeePoint>& anchor, double radius, int numEdgePoints)
        : ThreeDeeDisc(anchor, radius), _edgePoints(PointArray::filled(numEdgePoints)) {}

    void setOrientation(Point3d axis) { normal->setPos(axis); }
    void setPos(double x, double y, double z) { setCoords(x, y, z); }
    void setRad(double radius) { r = radius; }

    /// From the last render. Angle 0 is on the short axis, and both ends get a point.
    void generateEdgePoints(double start, double end);
    const PointArray& edgeRenderPoints() const { return _edgePoints; }

private:
    PointArray _edgePoints;
};

} // namespace quillory

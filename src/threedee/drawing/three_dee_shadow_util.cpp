/*
 * Projects points and discs onto a floor plane and draws the result as the view shows it. Placed
 * positions are taken relative to the floor point and turned back through the reverse view, which
 * gives plan coordinates with the height dropped. Shapes are worked out in that plan, and the
 * outline points are then sent through the view again to reach the screen. The simple variant
 * skips the plan and works directly from placed coordinates.
 */
#include "threedee/drawing/three_dee_shadow_util.h"

#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/forms/three_dee_disc.h"

namespace quillory::ThreeDeeShadowUtil {
namespace {

/// A circle on the floor, flattened along a heading.
struct FloorEllipse {
    Point2d center;
    double radius = 0;
    // 1 leaves a full circle and 0 flattens it to a line, shortened along `heading`.
    double squish = 1;
    double heading = 0;
};

/// The floor's own plan, x by y, and the pen that draws on it.
class FloorPlan {
public:
    FloorPlan(Graphics& graphics, const Ref<ThreeDeePoint>& floor, const ThreeDeeTransform& view)
        : _graphics(graphics), _floor(floor), _view(view), _unturn(view.getReverseTransform()) {}

    Point2d below(const ThreeDeePoint& point) const {
        // Both points were placed by the view, so their difference must be turned back before x
        // and y mean directions on the floor. Leaving out z is what casts the shadow straight
        // down.
        const Point3d offset = _unturn.getValuesFromPoint(point.rPoint(*_floor));
        return {offset.x, offset.y};
    }

    FloorEllipse below(const ThreeDeeDisc& disc) const {
        const Point3d normal = _unturn.getValuesFromPoint(disc.normal->rPoint(*disc.anchorPoint));
        // A normal pointing straight up or down gives 1, and a level one gives 0. At a climb of 30
        // degrees the shadow is half as deep as it is wide.
        return {below(*disc.anchorPoint), disc.r, std::abs(std::sin(climbOf(normal))), headingOf(normal)};
    }

    void trace(Point2d onFloor, bool move) const {
        ThreeDeeDrawUtil::lineToThreeDeeCoords(_floor, _graphics, {onFloor.x, onFloor.y, 0}, _view, !move);
    }

    void fill(const FloorEllipse& ellipse, int color, int numPoints) const {
        _graphics.beginFill(color);
        for (int i = 0; i < numPoints; ++i) {
            const Point2d onCircle = polarToPoint(ellipse.radius, TWO_PI * ratio(i, numPoints));
            // The circle is squashed along x before it is turned to its heading; the other order
            // would flatten it in the wrong direction. With 16 points the steps are 22.5 degrees,
            // and the closing edge is left to the fill.
            trace(ellipse.center + rotatePoint(scalePointX(onCircle, ellipse.squish), ellipse.heading),
                  i == 0);
        }
    }

private:
    // The surface, floor and view are held by reference, so a plan must not outlive the arguments
    // it was made from. The reverse transform is kept by value and worked out once per plan.
    Graphics& _graphics;
    const Ref<ThreeDeePoint>& _floor;
    const ThreeDeeTransform& _view;
    ThreeDeeTransform _unturn;
};

} // namespace

void drawCircleShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                      const ThreeDeeTransform& view, const ThreeDeePoint& center, double radius,
                      int numPoints) {
    const FloorPlan plan(graphics, floor, view);
    plan.fill({.center = plan.below(center), .radius = radius}, color, numPoints);
}

void drawDiscShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                    const ThreeDeeTransform& view, const ThreeDeeDisc& disc, int numPoints) {
    const FloorPlan plan(graphics, floor, view);
    plan.fill(plan.below(disc), color, numPoints);
}

void drawConeShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                    const ThreeDeeTransform& view, const ThreeDeeDisc& base, const ThreeDeePoint& tip,
                    int numPoints) {
    const FloorPlan plan(graphics, floor, view);
    const FloorEllipse rim = plan.below(base);
    const Point2d apex = plan.below(tip);
    const PointPair tangents =
        ThreeDeeMaths::getTangentPointsToDisc(apex, rim.center, rim.radius, rim.squish, rim.heading);

    graphics.beginFill(color);
    plan.trace(apex, true);
    plan.trace(tangents.pointA, false);
    plan.trace(tangents.pointB, false);
    // The triangle reaches only to the tangent points, so the whole rim is filled over it to round
    // off the base. This begins a second fill of the same colour.
    plan.fill(rim, color, numPoints);
}

void drawPointsShadow(Graphics& graphics, const ThreeDeePointList& points, const Ref<ThreeDeePoint>& floor,
                      const ThreeDeeTransform& view) {
    const FloorPlan plan(graphics, floor, view);
    for (int i = 0; i < points.count(); ++i)
        plan.trace(plan.below(*points[i]), i == 0);
}

void drawSimplePointsShadow(Graphics& graphics, const ThreeDeePointList& points, const ThreeDeePoint& floor) {
    // The point keeps its own `px` and depth but takes its height from the floor. With `px` 20,
    // depth 0.5 and a floor `pz` of -40, the shadow falls at (10, 20).
    for (int i = 0; i < points.count(); ++i)
        graphics.moveOrLineTo(Point2d{points[i]->px, -floor.pz} * points[i]->depth(), i == 0);
}

} // namespace quillory::ThreeDeeShadowUtil

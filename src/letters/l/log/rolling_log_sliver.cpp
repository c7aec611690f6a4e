/*
 * Builds the bark markings of a log and draws those that face the viewer. makeBark lays a drawn
 * pattern of marks round the log and makes one patch of points from each mark, wrapped onto a log
 * of length and radius 1. setLengthAndRad stretches that rest pose to the log's present size, and
 * render then locates the points, tests which way they face and fills them.
 */
#include "letters/l/log/rolling_log_sliver.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_util.h"

namespace quillory::letter_l {
namespace {

constexpr int PATTERN_REPEATS = 3;
constexpr double PATTERN_ANGLE = TWO_PI / PATTERN_REPEATS;

/// Markings stop just short of the cut ends.
constexpr double REACH = 0.495;

Ref<PointSet> loadUnitOutline() {
    auto outline = PointSet::makeFromWeightedBezierPath(*DataManager::getWeightedBezierPath("L_logSliver"));
    const Bounds bounds = outline->determineBounds();
    outline->scaleX(2 / bounds.width());
    outline->scaleY(2 / bounds.height());
    return outline;
}

Bounds boundsOfPattern(const ObjPosSet& marks) {
    Bounds bounds = Bounds::cleared();
    for (const Ref<ObjPosData>& mark : marks.getObjects()) {
        // A mark's height counts in full but its width does not, so marks may stick out past the
        // pattern's ends along the log.
        const double reach = mark->getActualHeight() / 2;
        bounds.integrateBounds({mark->x, mark->y - reach, mark->x, mark->y + reach});
    }
    return bounds;
}

} // namespace

RollingLogSliver::RollingLogSliver(const Ref<ThreeDeePoint>& logCenter, const PointSet& outline,
                                   const Patch& patch)
    : _points(logCenter) {
    for (const Point2d point : outline.getPoints()) {
        // Points past the ends are pulled in: a mark centred at -0.5 has its outer half flattened
        // onto -0.495.
        const double along = std::clamp(patch.center.x + point.x * patch.size.x / 2, -REACH, REACH);
        const double angle = patch.center.y + point.y * patch.size.y / 2;
        _points.addPoint(std::cos(angle), along, std::sin(angle));
    }
    _points.fuseInitCoords();
}

Array<RollingLogSliver> RollingLogSliver::makeBark(const Ref<ThreeDeePoint>& logCenter) {
    const Ref<PointSet> outline = loadUnitOutline();
    const Ref<ObjPosSet> marks = DataManager::getObjPosSet("L_logMarkings");
    const Bounds pattern = boundsOfPattern(*marks);
    marks->shiftPositions(-pattern.xMin, -pattern.yMin);

    Array<RollingLogSliver> slivers;
    for (int repeat = 0; repeat < PATTERN_REPEATS; ++repeat) {
        for (const Ref<ObjPosData>& mark : marks->getObjects()) {
            // With a pattern 30 high, a mark at y 15 in repeat 1 lies 1.5 thirds of the way round,
            // at an angle of PI.
            const Point2d center{mark->x / pattern.width() - 0.5,
                                 (repeat + mark->y / pattern.height()) * PATTERN_ANGLE};
            const Point2d size{mark->getActualWidth() / pattern.width(),
                               mark->getActualHeight() / pattern.height() * PATTERN_ANGLE};
            slivers.push({logCenter, *outline, {center, size}});
        }
    }
    return slivers;
}

void RollingLogSliver::setLengthAndRad(double length, double radius) {
    // Works from the rest pose, so repeated calls do not build up.
    for (const Ref<ThreeDeePoint>& point : _points)
        point->setCoords(point->ix * radius, point->iy * length, point->iz * radius);
}

void RollingLogSliver::render(Graphics& graphics, int color, const ThreeDeeTransform& transform) {
    _points.customLocate(transform);
    // Needs an outline of at least seven points, whose order decides which winding counts as
    // facing out.
    if (ThreeDeeUtil::getVizWindingDirForTrio(*_points[0], *_points[3], *_points[6]) != 1) return;
    graphics.beginFill(color);
    ThreeDeeDrawUtil::renderCircuit(graphics, _points);
}

} // namespace quillory::letter_l

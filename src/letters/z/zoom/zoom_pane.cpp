/*
 * Places each pane along the depth axis and draws the striped face with a round hole at the eye. A
 * pane's anchor slides nearer as the zoom grows, and its projected depth then serves as a scale.
 * The stripes pane doubles the border that crosses the eye, bends the two copies round opposite
 * sides of the hole, and fills the bands between neighbouring borders. That drawing is made once,
 * when the borders are set; later frames only scale it. The anchor must be located for the current
 * zoom before the scale or the hole's size on screen is read.
 */
#include "letters/z/zoom/zoom_pane.h"

#include "display/draw_util.h"
#include "display/frame_bounds.h"
#include "geometry/maths.h"
#include "runtime/numbers.h"
#include "runtime/points.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

/// Past these the border is bent so sharply round the hole that its corners would fly off.
constexpr double MIN_HALF_STEP_COS = 0.1;
// A border point counts as inside the hole only when it lies deeper than this, so one that merely
// grazes the rim does not start a cut.
constexpr double INSIDE_MARGIN = 0.2;
/// The widest turn between two points of a border where it runs round the hole.
constexpr double MAX_ARC_STEP = PI / 24;
// The collar is a strip along the rim, from 1 unit inside the hole to 20 outside it, which hides
// the corners of the bent borders.
constexpr double COLLAR_INNER = 1;
constexpr double COLLAR_OUTER = 20;
constexpr double CORNER_PATCH = 150;

/// Where the span from a point inside the circle to one outside it crosses the circle.
std::optional<Point2d> crossingOut(Point2d inside, Point2d outside, Point2d center, double radius) {
    const Point2d way = outside - inside;
    const auto crossings = Maths::getIntersectionsBetweenLineAndCircle(inside, way, center, radius);
    if (!crossings) return std::nullopt;
    const double lengthSquared = dot(way, way);
    if (lengthSquared == 0) return std::nullopt;
    // The line meets the circle twice, so only a crossing on the span itself counts. From (0, 0)
    // to (10, 0) with radius 6 about the origin, the crossings lie at 0.6 and -0.6 of the way, and
    // (6, 0) is returned.
    for (const Point2d point : {crossings->pointA, crossings->pointB}) {
        const double along = dot(point - inside, way) / lengthSquared;
        if (along >= 0 && along <= 1) return point;
    }
    return std::nullopt;
}

// Needs at least one point. On a tie the earlier point wins.
Point2d nearestPoint(const PointArray& points, Point2d to) {
    Point2d nearest = points.first();
    for (const Point2d point : points)
        if (pointDistance(point, to) < pointDistance(nearest, to)) nearest = point;
    return nearest;
}

} // namespace

ZoomPane::ZoomPane() = default;

void ZoomPane::configZoomAndBuild(const FloatArray& depths, int index, double totalZoomDist,
                                  double perspective) {
    // `depths` must hold an entry after `index`: with depths 100, 250, 600, pane 1 starts at 250
    // and is 350 long.
    _initY = depths[index];
    _paneLength = depths[index + 1] - _initY;
    _totalZoomDist = totalZoomDist;
    _anchorPoint->perspex = perspective;
    // The perspective is already set when the anchor is first located here, and the objects are
    // built last so that they can read the pane's depth and length.
    setZoom(0);
    buildObjects();
}

void ZoomPane::setZoom(double zoom) {
    _zoomProg = zoom;
    // Every zoom is worked out from the starting depth, not from the last position, so the zoom
    // may jump or run backward without drift. A pane at 600 with a total distance of 1000 stands
    // at 100 when the zoom is 0.5.
    _anchorPoint->y = _initY - _totalZoomDist * zoom;
    _anchorPoint->locate();
}

void ZoomPane::updateScreenBounds(double xMin, double yMin, double xMax, double yMax) {
    // Until the first call the box is all zeros, and any hole of positive scaled size then counts
    // as filling the screen.
    _xMin = xMin, _yMin = yMin, _xMax = xMax, _yMax = yMax;
    _boundsUpdateFlag = true;
}

void ZoomPaneStripes::setStripePointSets(PointSets sets, int midIndex, double holeRad, Point2d holeCenter,
                                         const Colors& colors) {
    _midIndex = midIndex;
    _bgColor = colors.background;
    // The copy must be a separate object, since the two borders are bent different ways. Five
    // borders become six paths, with the hole as the band between `midIndex` and `midIndex + 1`.
    sets.insert(midIndex, sets[midIndex]->copy());
    NUM_PATHS = sets.count();
    POINTS_PER_PATH = sets.first()->numPoints();
    // One colour for each band, counting the hole, whose entry is skipped. With `midIndex` 2 the
    // bands run white, black, hole, white, black.
    _fillColors = {colors.faceWhite, colors.faceBlack, colors.faceWhite,
                   colors.faceWhite, colors.faceBlack, colors.faceWhite};
    _shadeColorA = colors.sideWhite;
    _shadeColorB = colors.sideBlack;
    _collarPointSets.clear();
    const Point2d besideA =
        midIndex > 0 ? nearestPoint(sets[midIndex - 1]->getPoints(), holeCenter) : holeCenter;
    // The collars are cleared beforehand because this call adds them only if the cut succeeds.
    pushOutAroundEye(*sets[midIndex], *sets[midIndex + 1], holeCenter, holeRad, besideA, 2, 2);
    _pathPointSets = std::move(sets);
    _workPointSets.clear();
    for (const Ref<PointSet>& path : _pathPointSets)
        _workPointSets.push(path->copy());
    _lastRenderedScale = 1;
    renderStripes();
}

void ZoomPaneStripes::pushOutAroundEye(PointSet& a, PointSet& b, Point2d center, double radius,
                                       Point2d besideA, double endPad1, double endPad2) {
    _holeRad = radius;
    _holeIsCut = false;
    const PointArray& points = a.getPoints();
    int first = -1, last = -1;
    for (int i = 0; i < points.count(); ++i) {
        if (pointLength(points[i] - center) >= radius - INSIDE_MARGIN) continue;
        if (first < 0) first = i;
        last = i;
    }
    const int steps = last - first;
    // A cut needs a border point on either side of the inside run, to find where the border enters
    // and leaves, and at least three points from first to last. Otherwise both copies stay equal
    // and no collar is made.
    if (first <= 0 || steps < 2 || last >= points.count() - 1) return;
    const auto enter = crossingOut(points[first], points[first - 1], center, radius);
    const auto leave = crossingOut(points[last], points[last + 1], center, radius);
    if (!enter || !leave) return;
    // The two sweeps lead from the same entry to the same exit, one each way round: a `sweepA` of
    // 3 radians gives a `sweepB` of about -3.28.
    const double startAngle = vectorAngle(*enter - center);
    double sweepA = angleDifference(vectorAngle(*leave - center), startAngle);
    while (sweepA < 0)
        sweepA += TWO_PI;
    double sweepB = sweepA;
    while (sweepB > 0)
        sweepB -= TWO_PI;
    // The band before `a` must stay clear of the hole, so `a` goes round the hole on that band's side,
    // whichever way the borders run.
    const Point2d chord = *leave - *enter;
    const Point2d arcMiddle = center + polarToPoint(radius, startAngle + sweepA / 2);
    if (cross(chord, besideA - *enter) * cross(chord, arcMiddle - *enter) < 0) std::swap(sweepA, sweepB);
    for (const double sweep : {sweepA, sweepB})
        if (std::cos(sweep / (2 * steps)) <= MIN_HALF_STEP_COS) return;

    for (const auto& [path, sweep] : {std::pair{&a, sweepA}, std::pair{&b, sweepB}}) {
        // The border's own points inside the hole may be few: it runs round the hole in steps fine enough
        // that their corners stay under the collar.
        const int arcSteps = std::max(steps, static_cast<int>(std::ceil(std::abs(sweep) / MAX_ARC_STEP)));
        // Points at this distance make the straight pieces between them touch the circle at their
        // middles instead of cutting into the hole. A sweep of 3 radians takes 23 steps, and a
        // radius of 100 then gives about 100.2.
        const double outer = radius / std::cos(sweep / (2 * arcSteps));
        PointArray& border = path->getPoints();
        // The same index serves both paths because `b` still matches `a` point for point.
        // Inserting from the last step down to 0 at one index leaves the new points in order from
        // entry to exit.
        border.removeObjects(first, steps + 1);
        for (int m = arcSteps; m >= 0; --m)
            border.insert(first, center + polarToPoint(outer, startAngle + sweep * m / arcSteps));

        auto collar = make<PointSet>();
        // Inner points go on the end and rim points on the front, so the list runs back along the
        // rim and forward along the hole: one closed strip.
        for (int i = 0; i <= arcSteps; ++i) {
            const double angle = startAngle + sweep * i / arcSteps;
            collar->addPoint(center + polarToPoint(radius - COLLAR_INNER, angle));
            Point2d rim = center + polarToPoint(radius + COLLAR_OUTER, angle);
            if (i == 0) rim.x += endPad1;
            if (i == arcSteps) rim.x += endPad2;
            collar->insertPoint(0, rim);
        }
        _collarPointSets.push(std::move(collar));
    }
    _holeIsCut = true;
}

void ZoomPaneStripes::renderStripes() {
    Graphics& g = graphics();
    g.clear();
    // The patches go down first so that the stripes cover wherever they overlap.
    if (FrameBounds::horizontalOverflowFactor > 1.001) renderWideScreenPatches(g);
    for (int i = 0; i < NUM_PATHS - 1; ++i) {
        if (i == _midIndex) continue;
        g.beginFill(_fillColors[i]);
        DrawUtil::drawPointChain(g, _workPointSets[i]->getPoints(), true);
        DrawUtil::drawReversePointChain(g, _workPointSets[i + 1]->getPoints(), false);
    }
    // Collars come last to cover the borders' corners. The first belongs to `a` and takes the
    // colour of band 1, the second takes the white of band 0; with `midIndex` 2 these match the
    // bands beside the hole.
    for (int i = 0; i < _collarPointSets.count(); ++i) {
        g.beginFill(_fillColors[i == 0 ? 1 : 0]);
        DrawUtil::drawPointCircuit(g, _collarPointSets[i]->getPoints());
    }
    g.endFill();
}

/// Wide screens show the corners of the face beyond the stripes' ends: these close them.
void ZoomPaneStripes::renderWideScreenPatches(Graphics& g) {
    const double x0 = -FrameBounds::width / 2, y0 = -FrameBounds::height / 2;
    const double x1 = -x0, y1 = -y0;
    // The patches hang on the ends of the first two borders, so at least two paths must exist.
    const Point2d p = _workPointSets[0]->getPoints().last();
    const Point2d q = _workPointSets[1]->getPoints().last();
    const auto fill = [&g](int color, std::initializer_list<Point2d> corners) {
        g.beginFill(color);
        g.moveTo(corners.begin()->x, corners.begin()->y);
        for (const Point2d corner : corners)
            g.lineTo(corner.x, corner.y);
    };
    fill(_bgColor, {{x0, y0}, {x0 + CORNER_PATCH, y0}, {x0, y0 + CORNER_PATCH}});
    fill(_fillColors[0], {{x1, y1}, {x1 - CORNER_PATCH, y1}, {x1, y1 - CORNER_PATCH}});
    fill(_shadeColorB, {p, {p.x - 200, p.y + 80}, {p.x - 200, p.y + 160}});
    fill(_fillColors[1], {p, {p.x - 200, p.y + 160}, {p.x - 200, p.y + 360}, {p.x, p.y + 360}});
    fill(_fillColors[0],
         {p, q, {q.x, q.y - 20}, {blendNumbers(p.x, q.x, 0.5) - 100, blendNumbers(p.y, q.y + 12.5, 0.5)}});
}

void ZoomPaneStripes::updateRender(const ThreeDeeTransform&) {
    const double scale = getCurrScale();
    setScaleXY(scale);
    _lastRenderedScale = scale;
}

bool ZoomPaneStripes::holeFillsScreen() const {
    // Measures from the eye to the box's corner at the maxima. With a corner at (400, 300) that is
    // 500, so a hole of radius 100 fills the screen once the scale passes 5.
    return hypotenuse(_xMax, _yMax) < _holeRad * _anchorPoint->depth();
}

} // namespace quillory::letter_z

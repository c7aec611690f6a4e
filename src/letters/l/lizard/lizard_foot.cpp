#include "letters/l/lizard/lizard_foot.h"

#include "data/data_manager.h"
#include "threedee/drawing/three_dee_draw_util.h"

#include <vector>

namespace quillory::letter_l {
namespace {

constexpr double DRAWING_SCALE = 0.3;
constexpr double DRAWING_DETAIL = 0.5;
constexpr Point2d INSTEP{25, 0};
constexpr double EDGE_WEIGHT = 5;
constexpr double FULL_TIP_ANGLE = -PI / 16;
/// How far in front of its rung a foot is sorted, as a share of the depth.
constexpr double OVER_RUNG = 0.0005;

/// The drawing's points, from heel to heel.
constexpr int NUM_DRAWING_POINTS = 9;

/// How far each outline may stray from the drawing, in units of the foot at full size: the first keeps every
/// point, and the others only the points that they need.
constexpr double DETAIL_TOLERANCES[] = {0, 0.25, 0.5, 1};

/// How far a coarser outline may stray from the drawing on screen, in pixels: a fraction of what shows.
constexpr double ROUNDNESS = 0.125;

double distanceFromLine(Point2d point, Point2d start, Point2d end) {
    const Point2d along = end - start;
    const double length = pointLength(along);
    return length == 0 ? pointDistance(point, start) : std::abs(cross(along, point - start)) / length;
}

/// Keeps the points between two kept ones that the outline needs to stay within the tolerance of the drawing.
void keepWithin(const PointSet& outline, int first, int last, double tolerance, std::vector<bool>& kept) {
    int farthest = -1;
    double distance = tolerance;
    for (int i = first + 1; i < last; ++i) {
        const double off =
            distanceFromLine(outline.getPoint(i), outline.getPoint(first), outline.getPoint(last));
        if (off <= distance) continue;
        distance = off;
        farthest = i;
    }
    if (farthest < 0) return;
    kept[farthest] = true;
    keepWithin(outline, first, farthest, tolerance, kept);
    keepWithin(outline, farthest, last, tolerance, kept);
}

} // namespace

Ref<PointSet> LizardFoot::loadOutline() {
    const Ref<BezierPath> path = DataManager::getWeightedBezierPath("L_lizardFoot");
    path->scalePoints(DRAWING_SCALE);
    path->roundDistroToScale(DRAWING_DETAIL);
    Ref<PointSet> outline = PointSet::makeFromWeightedBezierPath(*path);
    outline->setPointDistroAndOffset(path->getPointDistroHandler(), 0);
    return outline;
}

LizardFoot::LizardFoot(const Ref<ThreeDeePoint>& anchor, const BandWalker& walker, Ref<PointSet> outline,
                       int side, double rungRadius)
    : _walker(walker), _outline(std::move(outline)), _side(side), _curlRadius(rungRadius + EDGE_WEIGHT / 2),
      _outlinePoints(anchor, _outline->numPoints()), _instep(make<ThreeDeePoint>(anchor)),
      _toeSampler(anchor, walker, LizardDepthSampler::Probes::UpAndAcross),
      _heelSampler(anchor, walker, LizardDepthSampler::Probes::None) {
    _allPoints.concat(_outlinePoints);
    _allPoints.push(_instep);
    _allPoints.concat(_toeSampler.getPoints());
    for (int i = 0; i < NUM_DRAWING_POINTS; ++i)
        _drawingPoints.push(_outline->getPointIndexForSegIndex(i));
    for (const double tolerance : DETAIL_TOLERANCES)
        _details.push(buildToesAndSole(tolerance));
    curlOutline();
}

/// The toes spring from points 1, 3, 5 and 7 of the drawing, and the heel is at 0 and 8.
LizardFoot::Detail LizardFoot::buildToesAndSole(double tolerance) const {
    std::vector<bool> kept(_outline->numPoints(), tolerance == 0);
    for (int i = 0; i < NUM_DRAWING_POINTS; ++i)
        kept[_drawingPoints[i]] = true;
    for (int i = 0; i + 1 < NUM_DRAWING_POINTS; ++i)
        keepWithin(*_outline, _drawingPoints[i], _drawingPoints[i + 1], tolerance, kept);

    Detail detail{.straying = tolerance};
    const auto addStretch = [&](ThreeDeePointList& points, int from, int to) {
        for (int i = _drawingPoints[from]; i <= _drawingPoints[to]; ++i)
            if (kept[i]) points.push(_outlinePoints[i]);
    };
    for (const int root : {1, 3, 5})
        addStretch(detail.patches.push({}), root, root + 2);

    ThreeDeePointList& sole = detail.patches.push({});
    for (const auto& [from, to] : {std::pair{5, 5}, {7, 8}, {0, 1}, {3, 3}})
        addStretch(sole, from, to);
    return detail;
}

Point3d LizardFoot::curl(Point2d flat) const {
    flat *= _scale;
    const Point2d round = polarToPoint(_curlRadius, (flat.x - GRIP_X) / _curlRadius);
    return {GRIP_X + round.y, flat.y * _side, round.x - _curlRadius};
}

void LizardFoot::setScale(double scale) {
    scale = std::min(scale, 1.0);
    if (scale == _scale) return;
    _scale = scale;
    curlOutline();
}

/// The curl depends only on the scale, so it is worked out when that changes.
void LizardFoot::curlOutline() {
    _curled.clear();
    for (int i = 0; i < _outlinePoints.count(); ++i)
        _curled.push(curl(_outline->getPoint(i)));
    _curled.push(curl(INSTEP));
}

void LizardFoot::update(Point3d position, double tip, const ThreeDeeTransform& view) {
    for (int i = 0; i < _outlinePoints.count(); ++i)
        _outlinePoints[i]->setRestPose(position + _curled[i]);
    _instep->setRestPose(position + _curled.last());
    _toeSampler.setCoords(sideViewOf(getTipPoint().iPoint()));
    _heelSampler.setCoords(sideViewOf(position));

    if (tip > 0) {
        const ThreeDeeTransform tilt{rote3dAboutY(tip * FULL_TIP_ANGLE)};
        for (const Ref<ThreeDeePoint>& point : _allPoints)
            point->setRestPose(position + tilt.getValuesFromPoint(point->iPoint() - position));
    }
    _walker.placeRigidly(position.x + GRIP_X, _allPoints);
    customLocatePoints(_allPoints, view);
    _rungDepth = _walker.depthAt(position.x + GRIP_X);
}

double LizardFoot::getDepth(double bias) const {
    return getDepthOverRung(_toeSampler.getDepthOfSpanTo(_heelSampler, _side, bias), OVER_RUNG);
}

/// An edge of the same colour keeps the foot from vanishing when it is seen side on.
void LizardFoot::render(Graphics& graphics, int color, double pixelsPerUnit) const {
    const double pixelsAtFullSize = _instep->depth() * _scale * pixelsPerUnit;
    const Detail* detail = &_details.first();
    for (const Detail& coarser : _details)
        if (coarser.straying * pixelsAtFullSize <= ROUNDNESS) detail = &coarser;

    for (const ThreeDeePointList& patch : detail->patches) {
        graphics.beginFill(color);
        graphics.lineStyle(_instep->depth() * EDGE_WEIGHT * _scale, color);
        ThreeDeeDrawUtil::renderCircuit(graphics, patch);
        graphics.endLine();
    }
}

std::array<Point2d, 3> LizardFoot::getAnkle() const {
    return {_outlinePoints.first()->vPoint(), _outlinePoints.last()->vPoint(), _instep->vPoint()};
}

} // namespace quillory::letter_l

#include "letters/l/lizard/lizard_foot.h"

#include "data/data_manager.h"
#include "threedee/drawing/three_dee_draw_util.h"

namespace quillory::letter_l {
namespace {

constexpr double DRAWING_SCALE = 0.3;
constexpr double DRAWING_DETAIL = 0.5;
constexpr Point2d INSTEP{25, 0};
constexpr double EDGE_WEIGHT = 5;
constexpr double FULL_TIP_ANGLE = -PI / 16;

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
    buildToesAndSole();
}

/// The toes spring from points 1, 3, 5 and 7 of the drawing, and the heel is at 0 and 8.
void LizardFoot::buildToesAndSole() {
    for (const int root : {1, 3, 5})
        addStretch(_patches.push({}), root, root + 2);

    ThreeDeePointList& sole = _patches.push({});
    for (const auto& [from, to] : {std::pair{5, 5}, {7, 8}, {0, 1}, {3, 3}})
        addStretch(sole, from, to);
}

void LizardFoot::addStretch(ThreeDeePointList& points, int from, int to) const {
    for (int i = _outline->getPointIndexForSegIndex(from); i <= _outline->getPointIndexForSegIndex(to); ++i)
        points.push(_outlinePoints[i]);
}

Point3d LizardFoot::curl(Point2d flat) const {
    flat *= _scale;
    const Point2d round = polarToPoint(_curlRadius, (flat.x - GRIP_X) / _curlRadius);
    return {GRIP_X + round.y, flat.y * _side, round.x - _curlRadius};
}

void LizardFoot::update(Point3d position, double tip, const ThreeDeeTransform& view) {
    for (int i = 0; i < _outlinePoints.count(); ++i)
        _outlinePoints[i]->setRestPose(position + curl(_outline->getPoint(i)));
    _instep->setRestPose(position + curl(INSTEP));
    _toeSampler.setCoords(sideViewOf(getTipPoint().iPoint()));
    _heelSampler.setCoords(sideViewOf(position));

    if (tip > 0) {
        const ThreeDeeTransform tilt{rote3dAboutY(tip * FULL_TIP_ANGLE)};
        for (const Ref<ThreeDeePoint>& point : _allPoints)
            point->setRestPose(position + tilt.getValuesFromPoint(point->iPoint() - position));
    }
    _walker.placeRigidly(position.x + GRIP_X, _allPoints);
    customLocatePoints(_allPoints, view);
}

/// An edge of the same colour keeps the foot from vanishing when it is seen side on.
void LizardFoot::render(Graphics& graphics, int color) const {
    for (const ThreeDeePointList& patch : _patches) {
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

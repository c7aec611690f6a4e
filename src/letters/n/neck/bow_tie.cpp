/*
 * Draws the bow tie as a knot and two wings laid out from bezier drawings around one anchor, and
 * answers presses on it. Touches, the neck's movement and forceFlap() all feed one oscillator,
 * whose position folds the wings. step() updates the swell and the flap, and customRender() then
 * redraws the shapes and scales the whole tie by growth plus swell.
 */
#include "letters/n/neck/bow_tie.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_point_set.h"
#include "threedee/three_dee_util.h"

namespace quillory::letter_n {
namespace {

constexpr double DRAWING_SCALE = 0.5;
constexpr double KNOT_Z = -8;
constexpr double WING_Z = -5;
constexpr double KNOT_LINE = 16;
constexpr double WING_LINE = 10;
// Half of WING_LINE, so a dot is as wide across as the wing's outline and rounds its corners
// without bulging.
constexpr double CORNER_DOT = 5;
constexpr double PRESS_KICK = 0.05;
constexpr double FLAP_PUSH = 0.01;
constexpr double LOWEST_FLAP = -0.12;

ThreeDeePointList layFlat(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, Vector3D axisA,
                          double z) {
    ThreeDeePointList points =
        ThreeDeeUtil::getShapePointsFromWeightedBezierPath(anchor, path, axisA, signedAxisX(-1));
    // The path gives only x and y; the depth is written into the rest pose so that later
    // transforms start from it.
    for (const auto& point : points)
        point->setRestPose({point->x, point->y, z});
    return points;
}

} // namespace

double BowTie::hitRadius() {
    return SystemConfig::isPhoneOrPod ? 100 : 75;
}

BowTie::BowTie(const Ref<ThreeDeePoint>& anchor, const Palette& palette, Invoker<void(bool)> onPress)
    : ThreeDeePart(anchor), _knotColor(palette.getColor("knot")), _wingColor(palette.getColor("wing")),
      _flapTrackNormal(make<ThreeDeePoint>(anchorPoint, 0, 0, 1)), _onPressCallback(std::move(onPress)) {
    const Ref<BezierPath> knot = DataManager::getWeightedBezierPath("N_bowtie", "knot");
    knot->scalePoints(DRAWING_SCALE);
    _knotPoints = layFlat(anchorPoint, *knot, signedAxisY(1), KNOT_Z);

    const Ref<BezierPath> wing = DataManager::getWeightedBezierPath("N_bowtie", "wing");
    wing->scalePoints(DRAWING_SCALE);
    // The inner edge is measured after scaling, then moved to 0, so each wing folds about its own
    // inner edge. With an edge at 20, the wings are anchored at 20 and -20, and the flipped axis
    // mirrors the second one.
    const double innerEdge = wing->getBounds().xMin;
    wing->shiftPoints(-innerEdge, 0);
    for (int side = 0; side < 2; ++side) {
        const double across = side == 0 ? innerEdge : -innerEdge;
        _wingAnchors[side] = make<ThreeDeePoint>(anchorPoint, 0, across, 0);
        _wingPointArrays[side] = layFlat(_wingAnchors[side], *wing, signedAxisY(side == 0 ? 1 : -1), WING_Z);
    }
    for (int i = 0; i < wing->numPoints(); ++i)
        _circleIndices.push(wing->getDistroIndexForSourceIndex(i));

    addPart(_wings[0], _wingAnchors[0].get());
    addPart(_knot, anchorPoint.get());
    addPart(_wings[1], _wingAnchors[1].get());

    _touchHandler = make<TouchHandler>(*this, TouchInterface::fromDispObj(*this), bind(&BowTie::onTouch),
                                       bind(&BowTie::onRelease), "bowTie");
}

/// Within reach of the knot, as the tie is scaled now: a tie that has not grown cannot be hit.
bool BowTie::hitTestPoint(double x, double y, bool) const {
    // The distance is taken in the tie's own scaled space: at scale 0.5 a radius of 75 reaches
    // 37.5 outside it.
    return pointDistance(globalToLocal({x, y}), anchorPoint->vPoint()) < hitRadius();
}

void BowTie::onTouch(const Ref<TouchTracker>&) {
    forceFlap(PRESS_KICK);
    _onPressCallback(true);
    fireSound("neck.tie.touch");
}

void BowTie::onRelease(const Ref<TouchTracker>&) {
    forceFlap(PRESS_KICK);
    _onPressCallback(false);
}

void BowTie::step(const ThreeDeeTransform& transform) {
    _touchCounter.stepToTarget(_touchHandler->isEngaged() ? 1 : 0);
    _swellBoost = (SystemConfig::isPhoneOrPod ? 0.375 : 0.25) * _touchCounter.getProg();

    // Carried sideways across its own up, the tie's wings flap.
    const Point2d here = anchorPoint->vPoint();
    // On the first step there is no earlier position, and measuring from the unset point would
    // give the wings a false kick.
    if (!pointIsUnset(_flapPositionTracker)) {
        // The normal has to be located with this step's transform before its angle is read. After
        // the turn, moved.x is the movement along the line from the normal's screen point to the
        // anchor; 4 units add 0.04 to the flap's velocity.
        _flapTrackNormal->customLocate(transform);
        const Point2d moved =
            rotatePoint(here - _flapPositionTracker, -angleBetweenPoints(_flapTrackNormal->vPoint(), here));
        _flapOscillator.addVel(FLAP_PUSH * moved.x);
    }
    _flapPositionTracker = here;

    _flapOscillator.step();
    // The flap is stopped at its lower limit, and its velocity is cleared so that it does not keep
    // pressing against it.
    if (_flapOscillator.getPos() < LOWEST_FLAP) {
        _flapOscillator.setPos(LOWEST_FLAP, false);
        _flapOscillator.clearVel();
    }
}

void BowTie::customRender(const ThreeDeeTransform& transform) {
    customLocatePoints(_knotPoints, transform);
    const double depth = anchorPoint->depth();
    Graphics& knot = _knot->graphics();
    knot.clear();
    knot.lineStyle(KNOT_LINE * depth, _knotColor);
    knot.beginFill(_knotColor);
    ThreeDeeDrawUtil::renderCircuit(knot, _knotPoints);

    for (int side = 0; side < 2; ++side)
        renderWing(side, transform);

    const double scale = _growProg + _swellBoost;
    setScaleXY(scale);
    // Scaling works from the origin, so this offset keeps the anchor in place. With the anchor at
    // (200, 100) and a scale of 0.5, the position is (100, 50), and the anchor still lands on
    // (200, 100).
    setPosition(anchorPoint->vPoint() * (1 - scale));
    updateDepths();
}

/// The wings fold in opposite ways by the flap, and are rounded at their corners.
void BowTie::renderWing(int side, const ThreeDeeTransform& transform) {
    _wingAnchors[side]->customLocate(transform);
    // The rotation goes into a copy, so the caller's transform reaches the other wing unturned.
    const ThreeDeeTransform flapped = ThreeDeeTransform(transform).insertRotation(
        rote3dAboutX(_flapOscillator.getPos() * signFromBool(side == 1)));
    const ThreeDeePointList& points = _wingPointArrays[side];
    customLocatePoints(points, flapped);

    const double depth = anchorPoint->depth();
    Graphics& wing = _wings[side]->graphics();
    wing.clear();
    // The dots are drawn before lineStyle() is set, so they are filled without an outline that
    // would make them larger.
    for (const int corner : _circleIndices) {
        if (corner >= points.count()) continue;
        wing.beginFill(_wingColor);
        wing.drawCircle(points[corner]->vx, points[corner]->vy, CORNER_DOT * depth);
        wing.endFill();
    }
    wing.lineStyle(WING_LINE * depth, _wingColor);
    wing.beginFill(_wingColor);
    ThreeDeeDrawUtil::renderCircuit(wing, points);
}

} // namespace quillory::letter_n

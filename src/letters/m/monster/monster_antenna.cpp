/*
 * Draws an antenna as a stem along a path with an eyeball at its end, and a heel as two flat
 * outlines on the ground. The antenna's growth sets stem length, stem width and ball size, which
 * the next render uses. In that render the ball is located first, because the eye hole, the half
 * disc and the stem's width depend on its place or depth. The heel keeps its unscaled outline in
 * its points and is scaled from that.
 */
#include "letters/m/monster/monster_antenna.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/solids/three_dee_dome.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

/// The eyes look out toward the viewer, a little to the side.
const Vector3D FACING{0.38268343236508984, -0.9238795325112867, 0};
constexpr double SEMI_DISC_RADIUS = 50;

} // namespace

// The hole hangs on the ball's own anchor point, so it follows wherever the ball is placed.
MonsterAntenna::MonsterAntenna(const Ref<ThreeDeePoint>& anchor, double radius, DepthContainer& container)
    : ThreeDeePart(anchor), tipBallDome(make<ThreeDeeDome>(anchorPoint, radius, FACING)),
      tipBallSemiDisc(makeSemiCircleShape(-1, SEMI_DISC_RADIUS)),
      eyeHole(make<ThreeDeeHoleNoMask>(tipBallDome->anchorPoint, 10, 10, FACING)), _r(radius) {
    eyeShell->addChild(tipBallSemiDisc);
    eyeShell->addChild(tipBallDome);
    eyeShell->addChild(eyeHole);
    container.addFgClip(eyeShell);
    setGrowth(0);
}

void MonsterAntenna::setColors(const Palette& palette) {
    tipBallDome->setColors(palette.getColor("tipDark"), palette.getColor("tipLight"));
    tipBallSemiDisc->setTint(palette.getColor("tipDark"), 1);
    eyeHole->setColors(palette.getColor("tipRim"), palette.getColor("tipInner"));
    _stemColor = palette.getColor("stem");
}

void MonsterAntenna::setGrowth(double growth) {
    _antennaThicknessProg = 0.5 + 0.5 * curveEaseOut(growth);
    // The stem reaches full length at a growth of 0.6, while the ball starts to swell at 0.5.
    _antennaProg = curveEaseOut(std::min(5 * growth / 3, 1.0));
    _currR = _r * curveEaseOut(std::max(2 * growth - 1, 0.0));
    const double r = _currR;
    // A circle of radius r / 2 on a sphere of radius r lies r√3 / 2 from the centre: for r = 10, a
    // hole of radius 5 sits 8.66 out.
    eyeHole->setCoords(FACING.x * r * std::sqrt(3) / 2, FACING.y * r * std::sqrt(3) / 2, 0);
    tipBallDome->setRadius(r);
    eyeHole->setRadius(r / 2);
    eyeHole->setHoleDepth(r * 0.2, FACING);
}

void MonsterAntenna::updateRender(const ThreeDeeTransform& transform, const BezierPath& path) {
    const PointAnglePair end = path.getPointAndAngleAtFrac(1);
    // The centre lies 0.9 of a radius past the path's end, so the stem's tip sinks slightly into
    // the ball. The path's y becomes z.
    tipBallDome->setCoords(end.pt.x + 0.9 * _currR * std::cos(end.ang), 0,
                           end.pt.y + 0.9 * _currR * std::sin(end.ang));
    ThreeDeeTransform turned = transform;
    turned.insertRotation(rote3dAboutY(end.ang));
    // The ball's place already follows the path, so it is located without the extra turn. The
    // hole's offset is relative to the ball and needs the turn to face along with it.
    tipBallDome->customLocate(transform);
    tipBallDome->customRender(turned);
    eyeHole->customLocate(turned);
    eyeHole->customRender(turned);

    const ThreeDeePoint& ball = *tipBallDome->anchorPoint;
    tipBallSemiDisc->setPosition(ball.vPoint());
    // 0.02 is 1 / SEMI_DISC_RADIUS, which makes the disc's radius match the ball's at its depth.
    tipBallSemiDisc->setScaleXY(_currR * 0.02 * ball.depth());
    tipBallSemiDisc->setRotation(radiansToDegrees(tipBallDome->base->rote) + 180);

    Graphics& stem = graphics();
    stem.clear();
    // One width serves the whole stem, taken from the ball's depth.
    stem.lineStyle(ball.depth() * STEM_THICKNESS * _antennaThicknessProg, _stemColor);
    const PointArray& points = pointBatch.processPointsWithEndFracs(path, 0, _antennaProg);
    for (int i = 0; i < points.count(); ++i) {
        ThreeDeePoint placed(anchorPoint, points[i].x, 0, points[i].y);
        placed.customLocate(transform);
        if (i == 0)
            stem.moveTo(placed.vx, placed.vy);
        else
            stem.lineTo(placed.vx, placed.vy);
    }
    stem.endLine();
}

MonsterHeel::MonsterHeel(const Ref<ThreeDeePoint>& hinge, const BezierPath& outer, const BezierPath& inner,
                         int sideColor, int heelColor, int faceColor)
    : ThreeDeePart(hinge), outerShape(configShape(outer)), innerShape(configShape(inner)) {
    outerShape->setColors(sideColor, faceColor);
    innerShape->setColor(heelColor);
    innerShape->setOneSided(true);
    innerShape->setSideFlip(-1);
}

/// The outline lies flat on the ground: x across the foot, y in depth.
Ref<ThreeDeeLooseShape> MonsterHeel::configShape(const BezierPath& path) {
    // The path comes in const, so the sampling is given a copy.
    Ref<BezierPath> copy = path.clone();
    const PointArray samples = BezierUtil::getPointsFromBezierChain(NUM_POINTS, *copy, false);
    const Ref<ThreeDeeLooseShape> shape = ThreeDeeLooseShape::makeWithNumPoints(anchorPoint, NUM_POINTS);
    for (int i = 0; i < NUM_POINTS; ++i) {
        ThreeDeePoint& point = *shape->getPoint(i);
        point.setCoords(samples[i].x, samples[i].y, 0);
        // Stores the unscaled position that setScale reads back as ix and iy.
        point.fuseInitCoords();
    }
    addFgClip(shape);
    return shape;
}

void MonsterHeel::setScale(double scale) {
    for (const Ref<ThreeDeeLooseShape>& shape : {outerShape, innerShape})
        for (const Ref<ThreeDeePoint>& point : shape->points())
            point->setCoords(scale * point->ix, scale * point->iy, 0);
}

void MonsterHeel::customRender(const ThreeDeeTransform& transform) {
    for (const Ref<ThreeDeeLooseShape>& shape : {outerShape, innerShape}) {
        // The points must be located with this frame's transform before the shape is drawn from
        // them.
        shape->customLocatePoints(transform);
        shape->drawShape();
    }
}

} // namespace quillory::letter_m

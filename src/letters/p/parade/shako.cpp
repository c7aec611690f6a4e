/*
 * Builds a tall hat from 3D parts and sets it on the top of the stem. A root anchor follows the
 * stem, and a base anchor on it carries two discs, a medallion and a brim; the plume hangs from
 * the medallion's anchor. On each frame updateRender() moves the anchors first, then places and
 * draws the parts, filling the wall between the discs as a flat shape. The plume comes last, bent
 * by the stem's angle and pushed by the marcher's recent drag.
 */
#include "letters/p/parade/shako.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "threedee/three_dee_maths.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

ShakoPlumeStrand::ShakoPlumeStrand(const Ref<ThreeDeePoint>& anchor, double s, const BezierPath& path)
    : ThreeDeeElement(anchor), _tipR(10 * s) {
    // Larger screens get smoother feathers: 15 points above iPad equivalent 5, 7 on phones below
    // 3, and 10 on the rest. The width and edge arrays must have this same length.
    _numPoints = SystemConfig::iPadEquivalent > 5                                 ? 15
                 : SystemConfig::isPhoneOrPod && SystemConfig::iPadEquivalent < 3 ? 7
                                                                                  : 10;
    for (int i = 0; i < _numPoints; ++i)
        _widthArray.push(blendNumbers(3 * s, _tipR, ratio(i, _numPoints - 1)));
    _upPoints.setLength(_numPoints);
    _downPoints.setLength(_numPoints);
    _inkinChain = InKinChain::initFromBezierPath(path);
    // Kept because the bend at the root is overwritten on each frame. Adding the stem's angle to
    // the drawn value stops the turns from piling up.
    _baseBendAng = _inkinChain->getBendAngle(0);
    _inkinChain->gravMag = 0;
    // Each feather gets its own spring, from 0.0095 to 0.0195, so that they do not swing in step.
    _inkinChain->springFactor = 0.0095 + 0.01 * randomFraction();
    _renderBezier = _inkinChain->createRenderBezier();
    _renderBezier->setNormalizationDensity(3);
    _restTip = path.getLastPoint()->toPoint();
}

/// The feather's root turns with the stem; it springs back to its drawn shape, and its tip is pushed by the
/// drag.
void ShakoPlumeStrand::updateRender(double angle, Point2d push) {
    // Reads the anchor's projected place, so the anchor must be located before this call.
    _inkinChain->setBaseCoords(anchorPoint->vx, anchorPoint->vy);
    _inkinChain->setBendAngle(0, _baseBendAng + angle);
    _inkinChain->step();
    BezierPath& path = *_inkinChain->updateRenderBezier(0.1, 0.9);
    const int last = path.numPoints() - 1;
    // The push goes on the path to be drawn and not on the chain, so it does not feed the springs.
    // The tip takes all of it and the point before takes 0.95, which bends the end smoothly.
    path.getPoint(last)->fromPoint(path.getPoint(last)->toPoint() + push);
    path.getPoint(last - 1)->fromPoint(path.getPoint(last - 1)->toPoint() + push * 0.95);
    path.rebuild();
    path.initNormalize();
    Graphics& pen = graphics();
    pen.clear();
    // Drawn in white because the plume tints the whole strand afterwards in one of its two
    // colours.
    pen.beginFill(0xFFFFFF);
    DrawUtil::drawThickBezArrWithPointArraysAndPrecachedWidths(pen, 1, path, _numPoints, _upPoints,
                                                               _downPoints, _widthArray, 1, true);
    pen.endFill();
    const Point2d tip = path.getLastPoint()->toPoint();
    pen.beginFill(0xFFFFFF);
    pen.drawCircle(tip.x, tip.y, _tipR);
    pen.endFill();
}

ShakoPlume::ShakoPlume(const Ref<ThreeDeePoint>& anchor, double s, int colorA, int colorB)
    : ThreeDeePart(anchor) {
    const Ref<BezierGroup> feathers = DataManager::getBezierGroup("P_paradeShakoPlume");
    feathers->scalePoints(s);
    for (const auto& path : feathers->getPaths())
        _strands.push(make<ShakoPlumeStrand>(anchorPoint, s, *path));
    // A copy is sorted, so _strands keeps the order of the drawing. Going by the root's x makes
    // the two colours alternate between neighbouring feathers.
    Array<Ref<ShakoPlumeStrand>> byRoot = _strands.copy();
    byRoot.sortOn([&](const auto& strand) { return strand->path().getPoint(0)->x; });
    byRoot.reverse();
    for (int j = 0; j < byRoot.count(); ++j) {
        addFgClip(byRoot[j]);
        tintFully(*byRoot[j], j % 2 == 0 ? colorA : colorB);
    }
}

void ShakoPlume::updateRender(double angle, Point2d lag) {
    for (const auto& strand : _strands) {
        strand->customLocate(ThreeDeeTransform::nullTransform());
        // The feathers lean against the drag: a lag of 20 pushes the tips by -10.
        strand->updateRender(angle, lag * -0.5);
    }
}

void Shako::configForms(ParadeMember& member, double s, const Palette& palette) {
    _localAnchor = ThreeDeePoint::makeRoot(1000);
    _baseAnchor = make<ThreeDeePoint>(_localAnchor, 5 * s, 0, -30 * s);
    _baseFormBottom = make<ThreeDeeDisc>(_baseAnchor, 100 * s, Vector3D::Z_AXIS);
    _baseFormBottom->setColor(palette.getColor("side"));
    _baseFormTop = make<ThreeDeeDisc>(_baseAnchor, 120 * s, Vector3D::Z_AXIS);
    _baseFormTop->setAZ(170 * s);
    _baseFormTop->setColor(palette.getColor("top"));
    _bridgeColor = palette.getColor("side");
    // The wall goes out by 20 * s over a height of 170 * s, a slope of about 83 degrees. The
    // medallion's axis is square to that wall.
    const double slope = std::atan2(170 * s, 120 * s - 100 * s);
    _medallion =
        make<ThreeDeeCylinder>(_baseAnchor, 40 * s, 8 * s, Vector3D{-std::sin(slope), 0, std::cos(slope)});
    // Two thirds of the way up, the wall's radius is 113.3 * s, so the medallion sits on the wall
    // itself.
    _medallion->setAX(blendNumbers(100 * s, 120 * s, 2.0 / 3));
    _medallion->setAZ(170 * s * 2.0 / 3);
    _medallion->setColors(palette.getColor("badge.front"), palette.getColor("badge.front"),
                          palette.getColor("badge.side"));
    buildBrim(member, s, palette.getColor("brim"));
    _plume = make<ShakoPlume>(_medallion->anchorPoint, s, palette.getColor("plume.a"),
                              palette.getColor("plume.b"));
    // The medallion's radius is 40 * s, so the feathers are rooted 5 * s inside its upper edge.
    _plume->setAZ(40 * s - 5 * s);
    member.addFgClip(_bridge);
    member.addFgClip(_baseFormTop);
    member.addFgClip(_baseFormBottom);
    member.addFgClip(_plume);
    member.addFgClip(_medallion);
    // These constants count only if no earlier piece on this marcher has asked for the oscillator.
    _motionTracker = &member.configMotionOscillator(0.25, 0.85);
}

/// The brim juts out from the front half of the hat, furthest and lowest in the middle.
void Shako::buildBrim(ParadeMember& member, double s, int color) {
    const double reach = 80 * s;
    for (int k = 0; k < BRIM_POINTS; ++k) {
        // At k 0 this is 0 and the tip lies on the base point, 80 * s out. At k 12 the angle is 0,
        // straight out under the medallion, and the tip reaches 128 * s and hangs 20 * s lower.
        const double middle = curveEaseOut(1 - std::abs(k / 12.0 - 1));
        const double angle = -HALF_PI + k * PI / 24;
        const double out = 1 + 0.6 * middle;
        _brimPointsBase.push(
            make<ThreeDeePoint>(_baseAnchor, reach * std::cos(angle), reach * std::sin(angle), 0));
        _brimPointsTip.push(make<ThreeDeePoint>(_baseAnchor, out * reach * std::cos(angle),
                                                out * reach * std::sin(angle), -20 * s * middle));
    }
    const auto addTriangle = [&](ThreeDeePointList corners) {
        const auto triangle = _brimShapes.push(make<ThreeDeeLooseShape>(std::move(corners)));
        triangle->setColor(color);
        member.addFgClip(triangle);
    };
    // Each gap between neighbouring points is a four-sided patch split into two triangles. They
    // share the points of the two lists, so moving the points moves the brim.
    for (int i = 0; i + 1 < BRIM_POINTS; ++i) {
        addTriangle({_brimPointsBase[i], _brimPointsBase[i + 1], _brimPointsTip[i]});
        addTriangle({_brimPointsTip[i], _brimPointsTip[i + 1], _brimPointsBase[i + 1]});
    }
}

void Shako::updateRender() {
    const PointAnglePair top = member().getAttachPointAtFrac(false, 0.95);
    _localAnchor->x = top.pt.x;
    // Screen y grows downwards and the hat's z grows upwards, hence the sign.
    _localAnchor->z = -top.pt.y;
    // The first two turns set a fixed view of the hat; the last takes in the stem's angle, so the
    // hat leans with it. The order of the turns matters.
    _localTrans.reset({rote3dAboutZ(-PI / 3), rote3dAboutX(PI / 6), rote3dAboutY(PI / 8 - top.ang)});
    _localAnchor->locate();
    _baseAnchor->customLocate(_localTrans);
    _baseFormBottom->locateAndRender(_localTrans);
    _baseFormTop->locateAndRender(_localTrans);
    // Takes its edges from both discs, so it has to follow their locating.
    drawSide();
    _medallion->locateAndRender(_localTrans);
    customLocatePoints(_brimPointsBase, _localTrans);
    customLocatePoints(_brimPointsTip, _localTrans);
    for (const auto& triangle : _brimShapes)
        triangle->drawShape();
    // The plume hangs from the medallion's anchor, so it is placed after the medallion.
    _plume->customLocate(_localTrans);
    _plume->updateRender(top.ang, _motionTracker->getPos());
}

void Shako::drawSide() {
    const PointPair left =
        ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(*_baseFormBottom, *_baseFormTop, -1);
    const PointPair right =
        ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(*_baseFormBottom, *_baseFormTop, 1);
    Graphics& pen = _bridge->graphics();
    pen.clear();
    pen.beginFill(_bridgeColor);
    // Up one tangent and back down the other, so that the outline does not cross itself.
    pen.moveTo(left.pointA.x, left.pointA.y);
    pen.lineTo(left.pointB.x, left.pointB.y);
    pen.lineTo(right.pointB.x, right.pointB.y);
    pen.lineTo(right.pointA.x, right.pointA.y);
    pen.endFill();
}

} // namespace quillory::letter_p

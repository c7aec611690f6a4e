/*
 * Builds, moves and draws the vacuum's three pieces: a spout with a masked mouth, a hose of rings
 * strung along a simulated node chain, and a canister of stacked discs. In each step the hose is
 * first tied to the spout's tip and its curve rebuilt, which also puts the visible rings back to
 * their plain radius. Pulses are then added to those rings, and the swell at the hose's two ends
 * is handed to the spout and the canister. That order matters, because rebuilding the curve after
 * the pulses would wipe them out. Drawing reads the projected shapes of discs and bulbs, so these
 * are located and rendered before the outlines that depend on them.
 */
#include "letters/v/vacuum/vacuum_parts.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "letters/v/v_paths.h"
#include "motion/webs/node_chain.h"
#include "threedee/drawing/three_dee_shadow_util.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_dome.h"
#include "threedee/three_dee_maths.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_v {

namespace {

constexpr double BULB_RADIUS = 20;
constexpr int MASK_COLOR = 0x00FF00;
constexpr double MASK_BAND_LENGTH = 200; ///< How far in front of the mouth a thing flying in is seen.
constexpr int SHADOW_POINTS = 16;

constexpr int NUM_HOSE_NODES = 7;
constexpr double HOSE_NODE_RADIUS = 5;
constexpr double HOSE_FULL_STRETCH = 700; ///< From the canister's top to the spout's tip, at full length.
constexpr double HOSE_MAX_DIST = 1800;    ///< The length over which a pulse runs.
constexpr double HOSE_ROOT_DEPTH = 64;    ///< How far into the canister the hose is pinned.

constexpr double BODY_SCALE = 2;
constexpr int NUM_SWELLING_DISCS = 20;

} // namespace

// Coordinates are relative to the middle of the mouth. With a length of 200 the tip bulb sits 180
// in and the placement bulb 160 in. The placement bulb is not added as a clip; it only supplies
// the circle round which drawCone bends the sides.
VacuumSpout::VacuumSpout(const Ref<ThreeDeePoint>& anchor, double mouthRadius, double length, double rimWidth,
                         const Palette& palette)
    : ThreeDeePart(anchor), _r(mouthRadius), _length(length), _bulbDist(length - BULB_RADIUS),
      _curveBulbDist(length - 2 * BULB_RADIUS), _baseColor(palette.getColor("base")),
      _tubeColor(palette.getColor("tube")),
      _coneDisc(make<ThreeDeeDisc>(anchorPoint, mouthRadius, Vector3D(-1, 0, 0))),
      _innerDisc(make<ThreeDeeDisc>(anchorPoint, mouthRadius - rimWidth, Vector3D(-1, 0, 0))),
      _tipBulb(make<ThreeDeeDome>(anchorPoint, BULB_RADIUS)),
      _placementBulb(make<ThreeDeeCircle>(anchorPoint, BULB_RADIUS)),
      _tipPoint(make<ThreeDeePoint>(anchorPoint, -length, 0, 0)), _maskShell(make<Sprite>()),
      _maskDisc(make<Shape>()), _maskedContent(make<DepthContainer>()) {
    // Seen from in front a disc shows its first colour: the mouth's rim, and from behind the cone's colour.
    _coneDisc->setColors(palette.getColor("rim"), _baseColor);
    _innerDisc->setColor(palette.getColor("inner"));
    _innerDisc->setOneSided(true);
    _tipBulb->setColors(_baseColor, _tubeColor);
    // The spout is sorted by a point one bulb radius nearer the eye than the tip bulb's anchor,
    // since y runs into the depth.
    _depthPoint = make<ThreeDeePoint>(_tipBulb->anchorPoint, 0, -BULB_RADIUS, 0);
    setDepthPoint(_depthPoint);

    _maskDisc->graphics().beginFill(MASK_COLOR, 1);
    _maskDisc->graphics().drawCircle(0, 0, ThreeDeeDisc::ACTUAL_SHAPE_RADIUS);
    _maskShell->addChild(_maskDisc);

    addFgClip(_tipBulb);
    addFgClip(_coneDisc);
    addFgClip(_innerDisc);
    addFgClip(_maskShell);
    addFgClip(_maskedContent);
    // The mask is the shell with everything in it: the disc over the opening, and the band that
    // drawMouthMask redraws on the shell itself.
    _maskedContent->setTextureMask(_maskShell.get());
}

void VacuumSpout::setFadeIn(double fade) {
    // At 0 both of the bulb's colours are the cone's base colour; at 1 the second has become the
    // tube's.
    _tipBulb->setColors(_baseColor, blendColors(_baseColor, _tubeColor, fade));
}

// Takes a unit vector from the mouth toward the tip. The distances multiply it directly, so a
// vector of another length would stretch the spout.
void VacuumSpout::setOrient(Point3d intoSpout) {
    _coneDisc->setOrientData(intoSpout);
    _innerDisc->setOrientData(intoSpout);
    _tipBulb->setOrientData(intoSpout);
    _tipPoint->setCoords(intoSpout * _length);
    _tipBulb->setCoords(intoSpout * _bulbDist);
    _placementBulb->setCoords(intoSpout * _curveBulbDist);
}

void VacuumSpout::customRender(const ThreeDeeTransform& transform) {
    _coneDisc->customLocate(transform);
    _tipPoint->customLocate(transform);
    _tipBulb->customLocate(transform);
    _placementBulb->customLocate(transform);
    _coneDisc->customRender(transform);
    _tipBulb->customRender(transform);
    _placementBulb->customRender(transform);
    _depthPoint->customLocate(transform);

    // From here on the steps read what was just projected: the side the mouth shows, then the
    // inner disc, which must be rendered before the mask disc is matched to it.
    moveIntakeBehindOrInFront();
    _innerDisc->locateAndRender(transform);
    ShortCuts::matchClips(*_maskDisc, *_innerDisc);
    drawMouthMask();
    _maskedContent->updateDepths();
    drawCone();
}

/// Things in the intake show through the mouth while it faces the eye, and hide behind the cone otherwise.
void VacuumSpout::moveIntakeBehindOrInFront() {
    const int side = _coneDisc->getSideCheck();
    // The intake is put in its new place only when the mouth turns from one side to the other, not
    // on every frame.
    if (side == _shownSide) return;
    _shownSide = side;
    if (side == 1)
        addFgClip(_maskedContent);
    else
        addFgClip(_maskedContent, 0);
    updateDepths();
}

/// The mouth's opening, and a widening band in front of it through which a thing is seen as it flies in.
void VacuumSpout::drawMouthMask() {
    const DiscForm opening(*_innerDisc);
    const Point2d mouth = opening.center;
    const double outward = opening.rote + PI;
    const double across = opening.rote + HALF_PI;
    // With an opening radius of 87 the band is 174 wide at the mouth and 348 wide at its far end,
    // 200 away. That length is fixed on the drawing and does not shrink as the mouth turns.
    const Point2d bandEnd = mouth + polarToPoint(MASK_BAND_LENGTH, outward);
    const Point2d halfWidth = polarToPoint(opening.radius, across);
    Graphics& mask = _maskShell->graphics();
    mask.clear();
    mask.beginFill(0xFFFFFF, 1);
    mask.moveTo(mouth.x - halfWidth.x, mouth.y - halfWidth.y);
    mask.lineTo(mouth.x + halfWidth.x, mouth.y + halfWidth.y);
    mask.lineTo(bandEnd.x + 2 * halfWidth.x, bandEnd.y + 2 * halfWidth.y);
    mask.lineTo(bandEnd.x - 2 * halfWidth.x, bandEnd.y - 2 * halfWidth.y);
    mask.endFill();
}

/// The cone's sides run from the tip bulb round the bulb before it, out to the rim of the mouth.
void VacuumSpout::drawCone() {
    const CircleForm tip(*_tipBulb->base);
    const CircleForm bend(*_placementBulb);
    ThreeDeeMaths::configTangentPairsCircleToCircle(tip.center, tip.radius, bend.center, bend.radius,
                                                    _tangentsA, _tangentsB);
    const PointPair rim = ThreeDeeMaths::getTangentsPointToDiscThreeDee(*_tipPoint, DiscForm(*_coneDisc));
    Graphics& cone = graphics();
    cone.clear();
    cone.beginFill(_baseColor, 1);
    cone.moveTo(_tangentsA.pointA.x, _tangentsA.pointA.y);
    // The tangent points on the placement bulb are control points, so the sides bend toward them
    // without passing through. Side A must end at the rim's point B, and side B start from its
    // point A, or the outline would cross itself.
    cone.curveTo(_tangentsA.pointB, rim.pointB);
    cone.lineTo(rim.pointA.x, rim.pointA.y);
    cone.curveTo(_tangentsB.pointB, _tangentsB.pointA);
    cone.endFill();
}

void VacuumSpout::renderShadow(const Ref<ThreeDeePoint>& floor, Graphics& graphics,
                               const ThreeDeeTransform& transform, int color) const {
    // This adds to the graphics without clearing them, so the caller clears the old shadow first.
    ThreeDeeShadowUtil::drawConeShadow(graphics, color, floor, transform, *_coneDisc, *_tipPoint,
                                       SHADOW_POINTS);
}

void VacuumSpout::applyPulse(double swell) {
    // Both bulbs grow by half the swell, so a swell of 20 takes them from 20 to 30 and the cone's
    // narrow end widens with them.
    _tipBulb->setRadius(BULB_RADIUS + 0.5 * swell);
    _placementBulb->setRadius(BULB_RADIUS + 0.5 * swell);
}

// The chain lives in a flat upright plane: x runs out from the canister's axis and y runs up. Node
// 0 belongs to the spout's tip and the last node to the canister, and all of them start together
// at the canister's top.
VacuumNeck::VacuumNeck(const Ref<ThreeDeePoint>& anchor, double bodyTipHeight)
    : ThreeDeePart(anchor), _neckMarker(make<ThreeDeePoint>(anchorPoint)), _nodeChain(make<NodeChain>()),
      _bezier(NodeSystem::getEmptyBezierPathForNumNodes(NUM_HOSE_NODES)), _initNodeZ(bodyTipHeight) {
    Ref<Node> previous;
    for (int i = 0; i < NUM_HOSE_NODES; ++i)
        previous = _nodeChain->addNodeToChain(0, bodyTipHeight, HOSE_NODE_RADIUS, previous);
    _nodeChain->setDefaultPhysics();
    _nodeChain->setDefaultGrav(0);
    _nodeChain->setDefaultVelDrag(0.5);
    _nodeChain->setDefaultRunBends(true);
    _nodeChain->setDefaultBendK(50);
    _nodeChain->setDefaultCompressK(5);
    _nodeChain->setDefaultStretchK(1);
    _nodeChain->setDefaultMaxDragVel(INF);
    // The two nodes at the spout's end get their own drag after the default has been set, here and
    // again in stepConnect, so that the default does not replace it.
    _nodeChain->getNode(0)->velDrag = 1;
    _nodeChain->getNode(1)->velDrag = 1;

    // The rings are made once and reused; those beyond the hose's current length are hidden. Ring
    // 0 is the one at the canister's end.
    for (int i = 0; i < NUM_RINGS; ++i)
        _rings.push(addFgClip(make<ThreeDeeCircle>(anchorPoint, RING_RADIUS)));
    setDepthPoint(_neckMarker);
}

void VacuumNeck::setColor(int color) {
    for (const auto& ring : _rings)
        ring->setColor(color);
}

void VacuumNeck::resetNodes() {
    for (const auto& node : _nodeChain->nodes)
        node->setPos(0, _initNodeZ);
}

// Ties both ends of the hose to their places and advances the chain one step. The tip and the tilt
// must be given in the hose's own plane, not in the scene's coordinates.
void VacuumNeck::stepConnect(bool horizontal, Point2d tip, double spoutTilt, double bodyTipHeight,
                             bool retracted) {
    _neckMarker->setCoords(tip.x - 50, 0, tip.y);
    const double stretch =
        curveEaseIn(curveScurve(clampToUnit(pointDistance(tip, {0, bodyTipHeight}) / HOSE_FULL_STRETCH)));
    // Dragged over the ground, the hose keeps the length it has reached.
    _lengthFactor = horizontal ? std::max(stretch, _lengthFactor) : stretch;
    const double length = _lengthFactor;

    // At full stretch each of the six links wants 150, or 900 in all, against a straight distance
    // of 700, so the hose has slack to curve with. Retracted, the links want no length.
    for (const auto& connector : _nodeChain->connectors)
        connector->baseDist = retracted ? 0 : blendNumbers(0.1, 150, length);
    // The drag rises from 1/3 for a short hose to 1/2 at full stretch.
    _nodeChain->setDefaultVelDrag(retracted ? 0 : 1.0 / 3 + curveEaseOut(curveEaseOut(length)) / 6);
    _nodeChain->setDefaultBendK(25 + 25 * curveEaseIn(length));
    _nodeChain->getNode(0)->velDrag = 1;
    _nodeChain->getNode(1)->velDrag = 1;

    // Two pins at each end set direction as well as place. The last two nodes stand one above the
    // other, so the hose enters the canister upright; node 1 lies up to 50 beyond the tip on the
    // spout's axis, so the hose leaves in line with the spout.
    const int last = _nodeChain->numNodes() - 1;
    _nodeChain->getNode(last)->setPin({0, bodyTipHeight - HOSE_ROOT_DEPTH});
    _nodeChain->getNode(last - 1)->setPin({0, bodyTipHeight + 50 * curveScurve(length)});
    _nodeChain->getNode(1)->setPin(tip - polarToPoint(50 * curveEaseOut(length), spoutTilt));
    _nodeChain->getNode(0)->setPin(tip);
    _nodeChain->step();
}

void VacuumNeck::updateBezier() {
    NodeSystem::updateBezierPathFromNodeArray(*_bezier, _nodeChain->nodes);
    _bezier->initNormalize();
    // A hose 2.5 spacings long shows 3 rings, at 0, 1 and 2 spacings from the tip. One ring
    // remains even at no length, and NUM_RINGS is the upper limit.
    _numVizPoints = std::min(floorToInt(_bezier->getTotalDistance() / RING_SPACING) + 1, NUM_RINGS);
    for (int i = 0; i < _numVizPoints; ++i)
        _rings[i]->setRadius(RING_RADIUS);
}

void VacuumNeck::customRender(const ThreeDeeTransform& transform, double heading) {
    // Turning the whole plane about the upright axis lets the flat chain follow the spout in
    // whatever direction it points.
    const ThreeDeeTransform inPlane = ThreeDeeTransform(transform).insertRotation(rote3dAboutZ(heading));
    for (int i = 0; i < NUM_RINGS; ++i) {
        ThreeDeeCircle& ring = *_rings[i];
        ring.setVisible(i < _numVizPoints);
        if (i >= _numVizPoints) continue;
        // Distance is measured from the tip, so the highest visible ring sits exactly there, and
        // any remainder shorter than a spacing falls at the canister's end.
        const Point2d place = _bezier->getNormalizedPointAtDistance((_numVizPoints - 1 - i) * RING_SPACING);
        ring.setCoords(place.x, 0, place.y);
        ring.locateAndRender(inPlane);
    }
    _neckMarker->customLocate(inPlane);
}

// Only the parent changes: the ring stays in _rings and is still placed, coloured and swollen from
// here after another container has taken it.
Ref<ThreeDeeCircle> VacuumNeck::detachSeg(int ring) {
    removeChild(*_rings[ring]);
    return _rings[ring];
}

void VacuumNeck::applyPulse(const SwallowPulse& pulse) {
    // The pulse starts 100 before the tip and ends 100 past the far end, so it enters and leaves
    // without a jump. At progress 0.5 the centre is -900, and the peak lies halfway through the
    // full set of rings. Pulses that overlap add up.
    const double center = 100 - (200 + HOSE_MAX_DIST) * pulse.getProg();
    for (int k = 0; k < _numVizPoints; ++k) {
        const double offset = std::abs(k * HOSE_MAX_DIST / NUM_RINGS + center);
        if (offset < 100) _rings[_numVizPoints - 1 - k]->r += (1 - curveScurve(offset * 0.01)) * pulse.size();
    }
}

double VacuumNeck::getTipSwell() const {
    // Before the first updateBezier no ring counts as visible, and the index would be -1.
    return _numVizPoints == 0 ? 0 : _rings[_numVizPoints - 1]->r - RING_RADIUS;
}

double VacuumNeck::getBaseSwell() const {
    return _rings[0]->r - RING_RADIUS;
}

VacuumBody::VacuumBody(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeePart(anchor), _neckMaskPoints(PointArray::filled(20)), _blocker(make<Shape>()),
      _neckShell(make<Sprite>()) {
    const Ref<BezierPath> profile = loadProfile("V_vacuum", BODY_SCALE);
    // The profile runs from the foot to the top, so its last point gives the canister's height,
    // and the last disc is the top one.
    _tipHeight = profile->getPointAtFrac(1).y;
    _numDiscs = profile->totalDistroPoints();
    _baseForm = addFgClip(make<ThreeDeeCurvableSleeveDisc>(anchorPoint, _numDiscs, true));
    for (int i = 0; i < _numDiscs; ++i) {
        const Point2d sample = profile->getPointAtDistroIndex(i);
        _baseForm->setSegPos(i, 0, 0, sample.y);
        _baseForm->setSegOrient(i, Vector3D::Z_AXIS);
        _baseForm->setSegRad(i, sample.x);
        // The plain radii are kept because applyPulse works from them each time.
        _baseRads.push(sample.x);
    }
    addFgClip(_neckShell);
    // The blocker has its own sorting point, 50 nearer the eye than the axis at the canister's
    // top, so it can be drawn in front of the hose while the canister stays behind.
    _neckBlockerPoint = make<ThreeDeePoint>(anchorPoint, 0, -50, _tipHeight);
}

void VacuumBody::setPalette(const Palette& palette) {
    _baseColor = palette.getColor("base");
    _baseForm->setColor(_baseColor);
}

void VacuumBody::customRender(const ThreeDeeTransform& transform) {
    // The canister goes first, because drawNeckBlocker reads the projected form of its top disc.
    _baseForm->locateAndRender(transform);
    _neckBlockerPoint->customLocate(transform);
    drawNeckBlocker();
}

namespace {

/// Half an ellipse's outline, from one angle to the other the short way, as 12 straight pieces.
void drawSemiEllipse(Graphics& graphics, Point2d center, double radiusX, double radiusY, double from,
                     double to) {
    // The short way round decides which half is drawn: -1.43 to 1.43 passes through 0 and gives
    // the right side, 1.71 to 4.57 passes through PI and gives the left.
    const double sweep = angleDifference(to, from);
    graphics.moveTo(center.x + radiusX * std::cos(from), center.y + radiusY * std::sin(from));
    for (int i = 1; i <= 12; ++i) {
        const double angle = from + i * sweep / 12;
        graphics.lineTo(center.x + radiusX * std::cos(angle), center.y + radiusY * std::sin(angle));
    }
}

} // namespace

/// The front half of the canister's top and a strip of its wall below, in front of the hose where it goes in.
void VacuumBody::drawNeckBlocker() {
    const ThreeDeeDisc& top = *_baseForm->getDisc(_numDiscs - 1);
    const DiscForm form(top);
    for (int i = 0; i < 16; ++i) {
        // Steps of 12 degrees from -90 to 90 trace half the rim in 16 points. The squish narrows
        // the circle to the ellipse seen, before it is turned into place.
        const double angle = i * TWO_PI / 30 - HALF_PI;
        const Point2d onRim{form.squish * form.radius * std::cos(angle), form.radius * std::sin(angle)};
        _neckMaskPoints[i] = form.center + rotatePoint(onRim, form.rote);
    }
    // The strip runs on from point 15, down 130, across and back up to point 0, so the circuit
    // closes without crossing.
    _neckMaskPoints[16] = _neckMaskPoints[15] + Point2d{10, 0};
    _neckMaskPoints[17] = _neckMaskPoints[15] + Point2d{10, 130};
    _neckMaskPoints[18] = _neckMaskPoints[0] + Point2d{-10, 130};
    _neckMaskPoints[19] = _neckMaskPoints[0] + Point2d{-10, 0};

    Graphics& blocker = _blocker->graphics();
    blocker.clear();
    blocker.beginFill(_baseColor, 1);
    DrawUtil::drawPointCircuit(blocker, _neckMaskPoints);
    blocker.endFill();
    blocker.beginFill(_baseColor, 1);
    // A rounded lug beside each end of the rim reaches 16.5 outward, past the strip's edge at 10,
    // with its top level with the rim's end.
    drawSemiEllipse(blocker, _neckMaskPoints[15] + Point2d{8.5, 11}, 8, 11, -1.427996660722633,
                    1.427996660722633);
    blocker.endFill();
    blocker.beginFill(_baseColor, 1);
    drawSemiEllipse(blocker, _neckMaskPoints[0] + Point2d{-8.5, 11}, 8, 11, 1.71359599286716,
                    4.569589314312426);
    blocker.endFill();
}

void VacuumBody::applyPulse(double swell) {
    for (int k = 0; k < std::min(NUM_SWELLING_DISCS, _numDiscs); ++k) {
        const int disc = _numDiscs - 1 - k;
        // The top disc takes the whole swell and the twentieth none. Starting from the plain
        // radius keeps swells from piling up, and a swell of 0 restores the shape.
        _baseForm->setSegRad(disc, _baseRads[disc] + (1 - curveScurve(k / 19.0)) * swell);
    }
}

} // namespace quillory::letter_v

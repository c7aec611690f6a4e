/*
 * Animates a flag whose cloth is the recent path of a point running round a loop. Each step drifts
 * the stored trail to the left and adds the newest position at its front; drawing then samples the
 * trail into two edges, fits them to the pole and fills the strips between them. setIntro drives
 * how far the pole has moved and how much cloth is out. It reads the starting height, so
 * setInitCoords has to come first, and initStep fills the trail before the cloth can show its full
 * shape.
 */
#include "letters/p/parade/parade_flag.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/color_tools.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/system_config.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

constexpr double POST_ROTATION_OFFSET_X = 78.20126192483306;
constexpr double POST_ROTATION_DEGREES = 4.984732817638162;
// The outer shell is raised by this much and the inner one lowered by it. Unrotated the two cancel
// out, but the rotation then turns about a point 900 above.
constexpr double SHELL_DROP = 900;
constexpr double ROOT_X = -210;
constexpr double ROOT_DEPTH = 1200;
// A trail point moves this far on every step after it is added, so the oldest of 252 lies 301.2 to
// the left of where it began.
constexpr double TRAIL_DRIFT = 1.2;
constexpr int WRAP_POINTS = 6;

} // namespace

void ParadeFlag::configForms(ParadeMember& member, double s, const Palette& palette) {
    _lightColorA = palette.getColor("light.a");
    _lightColorB = palette.getColor("light.b");
    _darkColor = palette.getColor("dark");
    _initZ = SystemConfig::isPhoneOrPod ? 485 : 585;

    _motionPath = DataManager::getBezierPath("P_paradeFlagPath3d");
    _motionPath->initNormalize();
    const Bounds bounds = _motionPath->getBounds();
    _yMin = bounds.yMin;
    _yMax = bounds.yMax;

    _anchorPoint = make<ThreeDeePoint>(nullptr, ROOT_X, ROOT_DEPTH, _initZ + 200);
    _anchorPoint->perspex = ROOT_DEPTH;
    _anchorPoint->locate();
    // Devices below this level draw every third trail point, giving 84 pairs instead of 252; the
    // last pair then reads trail entry 249.
    _pointFreq = SystemConfig::iPadEquivalentAtLeast(6) ? 1 : 3;
    _numPts = MAX_TRAIL / _pointFreq;
    for (int i = 0; i < _numPts; ++i) {
        _trailArray.push({0, 0});
        _renderPointsTop.push(make<ThreeDeePoint>(_anchorPoint));
        _renderPointsBottom.push(make<ThreeDeePoint>(_anchorPoint));
    }
    _maxFlagH = _flagH = 200 * s;
    _poleL = 600 * s + _maxFlagH;

    _pole = make<ThreeDeeCylinder>(_anchorPoint, POLE_R, _poleL, Vector3D::Z_AXIS);
    const int poleColor = palette.getColor("pole");
    _pole->setColors(poleColor, poleColor, poleColor);
    // Puts the pole's top at half the full cloth height above the root. With s = 1 the pole is 800
    // long and its centre is at -300, so its top is at 100 and the grown cloth spans -100 to 100.
    _finalPoleZ = _poleZ = (_flagH - _poleL) / 2;

    for (int i = 0; i < WRAP_POINTS; ++i) {
        _topPolePts.push(make<ThreeDeePoint>(_pole->anchorPoint));
        _btmPolePts.push(make<ThreeDeePoint>(_pole->anchorPoint));
    }
    // Six points on each edge make five quads. They are one-sided, so the order of their corners
    // decides which way they face.
    for (int i = 0; i + 1 < WRAP_POINTS; ++i) {
        const auto quad = _poleWrap->addShape(
            ThreeDeePointList{_topPolePts[i], _topPolePts[i + 1], _btmPolePts[i + 1], _btmPolePts[i]});
        quad->setOneSided(true);
        quad->setColor(_lightColorA);
    }
    _poleBulgePointTop = make<ThreeDeePoint>(_pole->anchorPoint, POLE_R, 0, 0);
    _poleBulgePointBtm = make<ThreeDeePoint>(_pole->anchorPoint, POLE_R, 0, 0);
    _poleBulgePointMid = make<ThreeDeePoint>(_pole->anchorPoint);

    _renderShell->addFgClip(_renderForm);
    _renderShell->addBgClip(_behindPoleForm);
    _renderShell->addBgClip(_pole);
    _renderShell->addBgClip(_poleWrap);
    _rotationShell->addChild(_renderShell);
    _renderShell->setY(SHELL_DROP);
    _rotationShell->setY(-SHELL_DROP);
    member.addFgClip(_rotationShell);
    // The oscillator belongs to the marcher; only a pointer is kept here, and placeCloth reads it
    // on each draw.
    _motionOscillator = &member.configMotionOscillator();
}

/// The loop speeds up over the first tenth; over the first quarter the pole moves from the stick onto its
/// place; from a tenth to a half the cloth grows and the pole settles to its height.
void ParadeFlag::setIntro(double t) {
    _roteProg = curveScurve(fractionBetween(0, 0.1, t));
    _poleIntroProg = curveScurve(fractionBetween(0, 0.25, t));
    _introProg = curveScurve(fractionBetween(0.1, 0.5, t));
    const double grown = _introProg;
    _flagH = _maxFlagH * grown;
    _numRenderPts = floorToInt(curveScurve(grown) * _numPts);
    _poleZ = blendNumbers(_initPoleZ, _finalPoleZ, curveEaseOut(grown));
    _poleOffsetZ = _poleZ - _finalPoleZ;
    // These points hang on the pole's centre, so half its length is the top, and the cloth's lower
    // edge is _flagH below that.
    for (const auto& point : _topPolePts)
        point->z = _poleL / 2;
    for (const auto& point : _btmPolePts)
        point->z = _poleL / 2 - _flagH;
    _poleBulgePointTop->z = _poleL / 2;
    _poleBulgePointBtm->z = _poleL / 2 - _flagH;
    _poleBulgePointMid->z = _poleL / 2 - 0.33 * _flagH;
    // This is the control point of a curve, which is pulled only half way to it. Fully grown it
    // stands at 10.5 while the ends are at 6, so the cloth bulges to about 8.25 from the pole's
    // centre.
    _poleBulgePointMid->x = 1.75 * POLE_R * grown;
}

/// The pole's middle goes where the stick's middle was: half a pole back from the tip along the stick.
void ParadeFlag::setInitCoords(Point2d tip, double angle) {
    _initPos = {tip.x - (_poleL / 2) * std::cos(angle), 0};
    // Chosen to undo the offsets in poleCentre: with the intro at 0, its y comes out as tip.y -
    // (_poleL / 2) * sin(angle), the middle of the stick.
    _initPoleZ = -(tip.y + 200) + (_poleL / 2) * std::sin(angle) - _initZ;
}

void ParadeFlag::initStep() {
    // One step for each trail entry pushes out the zeros it was seeded with. It also advances the
    // loop, by 2.016 laps if _roteProg is 1.
    for (int i = 0; i < MAX_TRAIL; ++i)
        step(0);
}

void ParadeFlag::step(double) {
    // At full speed a lap takes 125 steps, so a full trail holds about two laps.
    _flagOsc += 0.008 * _roteProg;
    // The drift comes before the insert, so the newest point lies exactly at the current position,
    // where the pole is.
    for (Point2d& point : _trailArray)
        point.x -= TRAIL_DRIFT;
    const PointAnglePair onLoop = _motionPath->getNormalizedPointAndAngleAtFrac(std::fmod(_flagOsc, 1));
    _currPos = {blendNumbers(_initPos.x, onLoop.pt.x, _poleIntroProg),
                blendNumbers(_initPos.y, onLoop.pt.y, _poleIntroProg)};
    // Wraps the angle to within half a turn of 45 degrees before clamping, so that each direction
    // goes to the nearer limit: 200 degrees becomes 90, and 240 becomes -90.
    _currAng = std::clamp(angleDifference(onLoop.ang - PI / 4, 0) + PI / 4, -HALF_PI, HALF_PI);
    _trailArray.insert(0, _currPos);
    if (_trailArray.count() > MAX_TRAIL) _trailArray.setLength(MAX_TRAIL);
}

// Repeats the offsets used in updateRender and placeRotationShell, so a change to either must be
// made here as well. The two shell drops cancel and do not appear.
Point2d ParadeFlag::poleCentre() const {
    const double intro = _introProg;
    const double shellX =
        (POST_ROTATION_OFFSET_X + member().getViewShiftX()) * intro + (210 - POLE_R) * (1 - intro);
    return {ROOT_X + _currPos.x - 1.05 * POLE_R * std::sin(_currAng) + shellX,
            -(_initZ + 200) - _poleZ + 200 * intro};
}

void ParadeFlag::updateRender() {
    // The order matters: the pole is located before the points that hang on it, and the cloth is
    // placed before it is drawn.
    placeRotationShell();
    const double wave = 10 * curveScurve(-8 * _flagOsc);
    _poleArc = angleDifference(PI, _currAng + HALF_PI) + HALF_PI;
    // Sets the pole's centre 6.3 to the side of the newest trail point, at right angles to its
    // direction, so the cloth meets the pole's surface and not its middle.
    _pole->setCoords(_currPos.x - 1.05 * POLE_R * std::sin(_currAng),
                     _currPos.y + 1.05 * POLE_R * std::cos(_currAng), _poleZ + wave * _introProg);
    _pole->locate();
    _pole->customRender(ThreeDeeTransform::nullTransform());
    for (const auto& point : {_poleBulgePointTop, _poleBulgePointBtm, _poleBulgePointMid})
        point->locate();
    wrapRoundThePole(wave);
    placeCloth();
    drawCloth();
}

void ParadeFlag::placeRotationShell() {
    const double intro = _introProg;
    _rotationShell->setX((POST_ROTATION_OFFSET_X + member().getViewShiftX()) * intro +
                         (210 - POLE_R) * (1 - intro));
    _rotationShell->setY(200 * intro - SHELL_DROP);
    _rotationShell->setRotation(POST_ROTATION_DEGREES * intro);
}

void ParadeFlag::wrapRoundThePole(double) {
    for (int i = 0; i < WRAP_POINTS; ++i) {
        // The first point, a quarter turn back from the direction of travel, falls exactly on the
        // newest trail point, so the wrap joins the cloth. The factor 0.2 makes the sixth point
        // end the arc: at angle 0 it runs from -90 to 90 degrees.
        const double angle = _currAng - HALF_PI + 0.2 * i * _poleArc;
        for (const auto& point : {_topPolePts[i], _btmPolePts[i]}) {
            point->x = 1.05 * POLE_R * std::cos(angle);
            point->y = 1.05 * POLE_R * std::sin(angle);
            point->locate();
        }
    }
}

/// The cloth tapers from full height at the pole to nothing at its tail, carries a travelling wave, and lags
/// at its tail by the marcher's recent drag.
void ParadeFlag::placeCloth() {
    const Point2d lag = _motionOscillator->getPos();
    const int count = std::min(_numPts, _numRenderPts);
    for (int i = 0; i < count; ++i) {
        const Point2d trail = _trailArray[std::min(_pointFreq * i, _trailArray.count() - 1)];
        // A single point counts as the pole end, which avoids dividing by zero.
        const double along = count < 2 ? 0 : ratio(i, count - 1);
        // At the pole end the wave equals the one added to the pole in updateRender, so the
        // cloth's upper edge stays level with the pole's top. If one changes, the other must too.
        const double middle = _maxFlagH / 2 + 10 * _introProg * curveScurve(4 * along - 8 * _flagOsc) -
                              _flagH / 2 + _poleOffsetZ;
        const double half = (1 - along) * _flagH / 2;
        const double x = trail.x - lag.x * i / count;
        const double lagZ = lag.y * i / count;
        _renderPointsTop[i]->setCoords(x, trail.y, lagZ - half + middle);
        _renderPointsBottom[i]->setCoords(x, trail.y, lagZ + half + middle);
        _renderPointsTop[i]->locate();
        _renderPointsBottom[i]->locate();
    }
}

int ParadeFlag::clothColor(const ThreeDeePoint& point) const {
    // Shades by depth across the loop's bounds: a point at _yMax gets the first light colour and
    // one at _yMin the second.
    return blendColors(_lightColorA, _lightColorB, (_yMax - point.y) / (_yMax - _yMin));
}

void ParadeFlag::drawCloth() {
    // The edge lists always hold _numPts points, so the first exists even when no cloth is out
    // yet.
    const int wrapColor = clothColor(*_renderPointsTop[0]);
    for (const auto& quad : _poleWrap->getShapes())
        quad->setColor(wrapColor);
    _poleWrap->render();

    Graphics& behind = _behindPoleForm->graphics();
    Graphics& front = _renderForm->graphics();
    behind.clear();
    front.clear();
    behind.beginFill(wrapColor);
    behind.moveTo(_poleBulgePointTop->vx, _poleBulgePointTop->vy);
    behind.curveTo(_poleBulgePointMid->vx, _poleBulgePointMid->vy, _poleBulgePointBtm->vx,
                   _poleBulgePointBtm->vy);
    behind.endFill();

    const int count = std::min(_numPts, _numRenderPts);
    for (int i = 0; i + 1 < count; ++i) {
        const ThreeDeePoint& v = *_renderPointsTop[i];
        const ThreeDeePoint& w = *_renderPointsBottom[i];
        const ThreeDeePoint& y = *_renderPointsTop[i + 1];
        const ThreeDeePoint& z = *_renderPointsBottom[i + 1];
        // A strip whose older end lies to the left shows the lit side; one that folds back to the
        // right shows the dark side.
        const bool runsLeft = v.vx > y.vx;
        // Only folded strips right beside the pole go behind it: with 252 points those are strips
        // 0 to 5, with 84 strips 0 and 1.
        Graphics& target = !runsLeft && ratio(i, count) < 0.022 ? behind : front;
        target.beginFill(runsLeft ? clothColor(v) : _darkColor);
        target.moveTo(v.vx, v.vy);
        target.lineTo(w.vx, w.vy);
        target.lineTo(z.vx, z.vy);
        target.lineTo(y.vx, y.vy);
        target.endFill();
    }
}

} // namespace quillory::letter_p

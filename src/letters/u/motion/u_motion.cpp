/*
 * Moves the U either by rolling its outline along the floor or by swinging it from a pivot that
 * floats and flies. U_MotionManager steps one handler a frame: a closing umbrella turns the roll
 * into flight, and a slow enough landing turns it back. Position and angle cross over through
 * resetPosAng, so the U does not jump. Both handlers turn the same sampled outline, which holds
 * just one rotation at a time, so its points mean something only after updateToRotation with the
 * angle in question. Heights run upward from a floor at 0.
 */
#include "letters/u/motion/u_motion.h"

#include "geometry/bezier/bezier_path.h"
#include "letters/u/umbrella/umbrella_handler.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr int ROLL_PASSES = 10; ///< Times a frame the roll feels its way to the finger.
constexpr double ROLL_SOUND_SCALE = 9.778479703566049;
constexpr double NEAR_PIVOT = 1e-6; ///< A grab this close to the pivot cannot turn the swing.

/// The outer contour: the hollow's points dropped, y upward.
Ref<BezierPath> outerContour(const BezierPath& letterPath) {
    const Ref<BezierPath> contour = letterPath.clone();
    // Rebuilding waits until the flip and the removals are all done.
    contour->suspendRebuild();
    contour->scalePointsY(-1);
    contour->initialVertexFrac = 0;
    // Highest index first, so a removal does not shift those still to come: with 5 gone first, the
    // old 6 would sit at 5.
    for (const int hollow : {9, 8, 7, 6, 5})
        contour->removePoint(hollow);
    contour->rebuild();
    return contour;
}

int sampleIndexOf(const BezierPath& path, std::string_view label) {
    return path.getPointIndexForSegIndex(path.getSourceIndexForLabel(label));
}

double lengthAlong(const PointArray& points, int from, int to) {
    const int count = points.count();
    double length = 0;
    // Walks upward through the indices and wraps at the end: from 8 to 2 among 10 points it adds
    // the segments 8-9, 9-0, 0-1 and 1-2. Equal ends give 0, not a full round.
    for (int i = from; wrapIndex(i, count) != wrapIndex(to, count); ++i)
        length += pointDistance(points[wrapIndex(i, count)], points[wrapIndex(i + 1, count)]);
    return length;
}

} // namespace

// U_LetterOutlineHandler

U_LetterOutlineHandler::U_LetterOutlineHandler(const BezierPath& letterPath) {
    rebuild(letterPath);
}

/// The samples are counted afresh: a new form may be sampled more finely than the first.
void U_LetterOutlineHandler::rebuild(const BezierPath& letterPath) {
    const Ref<BezierPath> contour = outerContour(letterPath);
    _pointSetBase.setCount(contour->totalDistroPoints());
    _pointSetBase.setFromBezierWithDistro(*contour);
    _pointSetWork.match(_pointSetBase);
    basePtIndex = sampleIndexOf(*contour, "bottom");
    upperRightIndx = sampleIndexOf(*contour, "upperRight");
    upperLeftIndx = sampleIndexOf(*contour, "upperLeft");
}

void U_LetterOutlineHandler::onLetterFormUpdate(const BezierPath& letterPath) {
    rebuild(letterPath);
}

void U_LetterOutlineHandler::updateToRotation(double angle) {
    // Starts from the unrotated base each time, so the angle is absolute and rounding errors do
    // not pile up over the frames.
    _pointSetWork.match(_pointSetBase);
    _pointSetWork.rotate(angle);
}

int U_LetterOutlineHandler::getLowestPointIndex() const {
    const PointArray& points = _pointSetWork.getPoints();
    int lowest = 0;
    // On a tie the lower index wins, so a flat stretch gives a steady answer.
    for (int i = 1; i < points.count(); ++i)
        if (points[i].y < points[lowest].y) lowest = i;
    return lowest;
}

// Direction matters: swapping the two indices gives the rest of the way round the outline.
double U_LetterOutlineHandler::getDistBetweenIndices(int from, int to) const {
    return lengthAlong(_pointSetWork.getPoints(), from, to);
}

// Measured on the base points, this is the zero of the roll: standing on "bottom", the U has
// travelled no distance.
double U_LetterOutlineHandler::getBaseDist() const {
    return lengthAlong(_pointSetBase.getPoints(), upperRightIndx, basePtIndex);
}

double U_LetterOutlineHandler::getTotalLength() const {
    const PointArray& points = _pointSetBase.getPoints();
    // lengthAlong stops at the last point, so the segment that closes the loop is added here.
    return lengthAlong(points, 0, points.count() - 1) + pointDistance(points.last(), points.first());
}

// RollHandler

RollHandler::RollHandler(U_LetterOutlineHandler& outline, const MotionTouch& touch)
    : _outline(outline), _holdsUmbrella(touch.holdsUmbrella) {
    _touchHandler = make<TouchHandler>(touch.space, touch.target, bind(&RollHandler::onTouch),
                                       TouchHandler::Callback{}, "roll");
    _touchHandler->setReserve(false);
    _touchHandler->setSticky(true);
    _touchHandler->setPickup(true);
    _touchHandler->setTranslator(touch.translator);
    // The distances must be read first, as updatePosition measures its offset against them.
    onOutlineUpdate();
    updatePosition();
}

void RollHandler::onOutlineUpdate() {
    _baseDist = _outline.getBaseDist();
    _totalDist = _outline.getTotalLength();
}

void RollHandler::onTouch(const Ref<TouchTracker>& tracker) {
    _initLocalTouchPoint = getLocalTouchCoords(tracker->getCoords());
}

Point2d RollHandler::getLocalTouchCoords(Point2d touch) const {
    // Takes off the U's position and then its angle, giving the finger in the U's own frame as of
    // the last updatePosition.
    return rotatePoint(touch - _currPosAng.pt, -_currPosAng.ang);
}

/// Turns the outline a little at a time until the finger, seen from the point the U stands on, lies where
/// it did when it landed. It cannot roll past either top corner.
double RollHandler::rollTowardsFinger(Point2d finger) {
    double correction = 0;
    for (int pass = 0; pass < ROLL_PASSES; ++pass) {
        const Point2d local = getLocalTouchCoords(finger);
        const int lowest = _outline.getLowestPointIndex();
        const Point2d contact = _outline.getPointAtIndex(lowest);
        const double off = std::max(angleDifference(angleBetweenPoints(local, contact),
                                                    angleBetweenPoints(_initLocalTouchPoint, contact)),
                                    -PI / 32);
        // Either way a pass turns at most PI/320, a tenth of the PI/32 limit, so the ten passes
        // together turn at most PI/32 in a frame.
        correction += off > PI / 32 ? PI / 320 : 0.1 * off;
        // On the upper right corner a negative turn is cancelled, on the upper left a positive
        // one, so the U can still roll back the way it came.
        if (lowest == _outline.upperRightIndx) correction = std::max(correction, 0.0);
        if (lowest == _outline.upperLeftIndx) correction = std::min(correction, 0.0);
        _outline.updateToRotation(tipPos + correction);
    }
    return correction;
}

void RollHandler::step(double rollSoundFactor) {
    if (_touchHandler->isEngaged()) {
        const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
        const double correction = rollTowardsFinger(tracker->getCoords());
        // The correction is only blended into the speed. From rest, a full PI/32 gives about 0.015
        // in the first frame, or about 0.0025 when the finger holds the umbrella.
        tipVel = blendNumbers(tipVel, correction, _holdsUmbrella(tracker) ? 0.025 : 0.15);
    } else {
        // Let go, the U is drawn back to its resting tilt by a hundredth of the angle between them
        // each frame, while the damping below calms the rocking.
        tipVel += -0.01 * angleDifference(tipPos, _stableTipAng);
    }
    // Kept from before the damping, so the sound matches the distance rolled this frame.
    const double vel = tipVel;
    tipPos += tipVel;
    tipVel *= 0.96;
    if (rollSoundFactor > 0)
        sustainSoundAboveThreshold("underwear.roll", rollSoundFactor * std::abs(ROLL_SOUND_SCALE * vel),
                                   0.01);
    updatePosition();
}

/// The point the U stands on stays on the floor, and the U travels by as much outline as it rolled over.
void RollHandler::updatePosition() {
    _outline.updateToRotation(tipPos);
    const int lowest = _outline.getLowestPointIndex();
    const Point2d contact = _outline.getPointAtIndex(lowest);
    double offset = _outline.getDistBetweenIndices(_outline.upperRightIndx, lowest) - _baseDist;
    // The distance jumps by nearly a whole round when the contact crosses the upper right corner.
    // With a round of 1000 and a base of 300, going from -295 to a raw 695 is such a jump, and
    // taking off 1000 gives -305, so the U moves on smoothly.
    if (std::abs(offset - _offsetDist) > _totalDist / 2) offset += offset < 0 ? _totalDist : -_totalDist;
    _offsetDist = offset;
    // The push fades by a tenth a frame: 0.2 moves the U 0.2, 0.18, 0.162 and so on, nearing 2
    // units in all if nothing is added.
    if (_driftPush != 0) {
        _landingOffset.x += _driftPush;
        _driftPush *= 0.9;
    }
    _currPosAng = {{_landingOffset.x - (contact.x + _offsetDist), _landingOffset.y - contact.y}, tipPos};
}

void RollHandler::resetPosAng(const PointAnglePair& pair) {
    tipPos = pair.ang;
    _outline.updateToRotation(tipPos);
    const int lowest = _outline.getLowestPointIndex();
    const Point2d contact = _outline.getPointAtIndex(lowest);
    const double along = _outline.getDistBetweenIndices(_outline.upperRightIndx, lowest);
    // Solves updatePosition backwards: with this landing offset the same contact and distance give
    // exactly the position passed in.
    _landingOffset = {along + contact.x - _baseDist + pair.pt.x, pair.pt.y + contact.y};
    // Set before updatePosition, so its test for a jump compares against this contact and not one
    // from an earlier roll.
    _offsetDist = along - _baseDist;
    tipVel = 0;
    updatePosition();
}

// FlightHandler

FlightHandler::FlightHandler(U_LetterOutlineHandler& outline, const MotionTouch& touch)
    : _outline(outline), _holdsUmbrella(touch.holdsUmbrella) {
    _touchHandler = make<TouchHandler>(touch.space, touch.target, bind(&FlightHandler::onTouch),
                                       TouchHandler::Callback{}, "flight");
    _touchHandler->setReserve(false);
    _touchHandler->setTranslator(touch.translator);
}

void FlightHandler::onTouch(const Ref<TouchTracker>& tracker) {
    // Stored with the swing's angle taken off, so it marks the same spot on the U however far it
    // swings later.
    _touchOffsetPoint = rotatePoint(tracker->getCoords() - pivotOnScreen(), -_spin);
}

/// The finger pulls the pivot towards where it would hold the grabbed point, and turns the swing by the
/// part of the pull across the arm from the pivot.
void FlightHandler::swingTowardsFinger() {
    const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
    const bool holdsUmbrella = _holdsUmbrella(tracker);
    const Point2d arm = rotatePoint(_touchOffsetPoint, _spin);
    const Point2d pull = tracker->getCoords() - arm - pivotOnScreen();
    const double armAngle = vectorAngle(arm);
    const double armLength = pointLength(arm);
    // Turned into the arm's own axes: x is the pull along the arm, y the pull across it.
    const Point2d alongAcross = rotatePoint(pull, -armAngle);
    const Point2d along = rotatePoint({alongAcross.x, 0}, armAngle);
    // Keeps the whole pull along the arm but three quarters of that across it: (4, 8) in the arm's
    // axes becomes (4, 6).
    const Point2d tug = blendPoint2d(along, pull, 0.75);
    double spinBlend = 0.5;
    // A finger on the umbrella moves the pivot sideways only, never up or down, and turns the
    // swing more gently.
    if (holdsUmbrella) {
        _floatVel.x += 0.05 * tug.x;
        spinBlend = 0.1;
    } else {
        _floatVel += tug * 0.05;
    }
    // The pull across divided by the arm's length is roughly an angle: 20 across an arm of 100 is
    // 0.2, and a tenth of it, 0.02, is the speed aimed for. The test keeps a grab on the pivot
    // from dividing by zero.
    if (armLength > NEAR_PIVOT) _spinVel = blendNumbers(_spinVel, 0.1 * alongAcross.y / armLength, spinBlend);
    _spinVel += 0.01 * angleDifference(STABLE_ANGLE, _spin);
}

void FlightHandler::step(double lift, double launch) {
    if (_touchHandler->isEngaged())
        swingTowardsFinger();
    else
        _spinVel += 0.001 * angleDifference(STABLE_ANGLE, _spin);
    _spinVel *= 0.9;
    _spin += _spinVel;
    // Points along the U's upright, straight up at STABLE_ANGLE; a negative total points down
    // instead. With gravity at -0.25, a lift of 0.05 adds 0.5 and leaves 0.25 upward.
    const Point2d weight = polarToPoint(_gravity + 10 * lift, _spin + PI / 2 - STABLE_ANGLE);
    if (_driftPush != 0) _driftPush *= 0.9;
    _flightVel += weight;
    // The damping caps the speed: a steady weight of 0.05 levels out at 99 times that, 4.95 a
    // frame.
    _flightVel *= 0.99;
    _flightPos += _flightVel;
    // The spring and the counterweight below fade in with the launch; at launch 0 the float moves
    // only by the finger's tugs and its own remaining speed.
    _floatVel += (_floatPos - Point2d{0, HANG}) * (-0.001 * launch);
    _floatVel += weight * (-0.75 * launch);
    _floatVel *= 0.9;
    _floatPos += _floatVel;
    updatePosition();
    // The same twist needs four times the height once launched: 50 up at launch 0 gives 0.5, and
    // so does 200 at launch 1.
    _twistOsc = getLowestPoint().y / blendNumbers(100, 400, launch);
}

void FlightHandler::updatePosition() {
    // At spin 0 the U hangs straight below the pivot, HANG away.
    _localPosAng = {_floatPos + _flightPos + polarToPoint(HANG, _spin - PI / 2), _spin};
}

Point2d FlightHandler::getLowestPoint() {
    // Turns the shared outline to the swing's angle, whatever angle it was last left at.
    _outline.updateToRotation(_spin);
    return _flightPos + _floatPos + polarToPoint(HANG, _spin - PI / 2) + _outline.getLowestPoint();
}

double FlightHandler::getTwist() const {
    return curveScurve(_twistOsc) * PI / 16;
}

void FlightHandler::resetPosAng(const PointAnglePair& pair) {
    // Undoes the hang in updatePosition, as PI/2 and -PI/2 point opposite ways, so the U stays
    // where the roll left it.
    _flightPos = pair.pt + polarToPoint(HANG, pair.ang + PI / 2);
    _floatVel = _floatPos = _flightVel = {};
    _spin = pair.ang;
    updatePosition();
}

void FlightHandler::clearVel() {
    _flightVel = _floatVel = {};
    _flightPos.y = 0;
}

void FlightHandler::flipVel(double keep) {
    // A fall turns into a rise and a rise stays as it is: with keep at 0.25, -2 becomes 0.5 and 3
    // stays 3.
    _flightVel.y = std::max(_flightVel.y, keep * std::abs(_flightVel.y));
    _floatVel.y = std::max(_floatVel.y, keep * std::abs(_floatVel.y));
}

void FlightHandler::foldFloatYIntoFlightY() {
    _flightPos.y += _floatPos.y;
    _floatPos.y = 0;
}

// U_MotionManager

U_MotionManager::U_MotionManager(const BezierPath& letterPath, UmbrellaHandler& umbrella,
                                 const MotionTouch& touch, Invoker<void()> onBounce)
    : _outline(letterPath), _umbrella(umbrella), _rollHandler(make<RollHandler>(_outline, touch)),
      _flightHandler(make<FlightHandler>(_outline, touch)), _onBounce(std::move(onBounce)) {}

MotionHandler& U_MotionManager::active() const {
    if (_isRolling) return *_rollHandler;
    return *_flightHandler;
}

void U_MotionManager::initRollMode() {
    _isRolling = true;
    _rollHandler->setTouchActive(true);
}

void U_MotionManager::step(double launch, double rollSoundFactor) {
    const double pump = _umbrella.openVel();
    if (_isRolling) {
        _rollHandler->step(rollSoundFactor);
        // A pump also tips the rolling U, but not while a finger is steering it.
        if (!_rollHandler->isDragging()) _rollHandler->addVel(-0.01 * pump);
        // Tested after the roll has stepped, so the flight starts from this frame's position and
        // first moves on the next frame.
        if (pump < 0) switchToFlight();
        return;
    }
    // Only closing the umbrella lifts; opening it gives 0 and does not push the U down.
    _flightHandler->step(std::max(-pump, 0.0), launch);
    landOrBounce();
}

/// A slow landing ends the flight; a faster one bounces back up with a quarter of its speed.
void U_MotionManager::landOrBounce() {
    const Point2d lowest = _flightHandler->getLowestPoint();
    if (lowest.y >= 0) return;
    const double fallSpeed = std::abs(_flightHandler->getTotalFlightVel().y);
    // The limit follows the weight: 0.25 at first, 0.05 after two pumps. Once gravity is positive
    // no speed is below it, so the U can only bounce.
    if (fallSpeed < -_flightHandler->getGravity()) {
        switchToRoll();
        return;
    }
    // Lifts the U by just the depth it sank, so it leaves from the floor itself.
    _flightHandler->pushPosY(-lowest.y);
    _flightHandler->flipVel(0.25);
    _onBounce();
    // Dropped after the first bounce, so the callback given to the constructor runs once.
    _onBounce = {};
    fireSoundAtVolume("underwear.bounce", clampToUnit(0.5 * fallSpeed));
}

bool U_MotionManager::isStill() const {
    return std::abs(angleDifference(_rollHandler->tipPos, 0)) < 0.01 && std::abs(_rollHandler->tipVel) < 0.01;
}

void U_MotionManager::onLetterFormUpdate(const BezierPath& letterPath) {
    _outline.onLetterFormUpdate(letterPath);
    // The roll keeps copies of the outline's lengths, which would be out of date after a rebuild.
    _rollHandler->onOutlineUpdate();
}

void U_MotionManager::onUmbrellaExtend(double extension) {
    // The resting tilt eases from upright towards PI/64 as the umbrella comes out.
    _rollHandler->setStableTipAngle(curveScurve(extension) * PI / 64);
}

void U_MotionManager::setGravityBlend(double blend) {
    // The weight vanishes at a blend of 5/6; beyond that the U is lifted.
    _flightHandler->setGravity(blendNumbers(-0.25, 0.05, blend));
}

void U_MotionManager::addDriftPush(double push) {
    if (_isRolling)
        _rollHandler->addDriftPush(2 * push);
    else
        _flightHandler->addDriftPush(push);
}

FloatPair U_MotionManager::getBoundsX() const {
    const Bounds bounds = _outline.getBounds();
    const double x = getPosAng().pt.x;
    return {bounds.xMin + x, bounds.xMax + x};
}

void U_MotionManager::initViewOffset() {
    // Folded in first, so the height read next is the pivot's whole height; the sum is unchanged
    // and the U does not jump.
    _flightHandler->foldFloatYIntoFlightY();
    _initViewOffsetY = _flightHandler->getFlightPos().y;
}

/// The camera springs after the rising pivot, its aim rising from the floor to the pivot as it starts.
void U_MotionManager::stepViewOffset(double prog) {
    const double rise = curveScurve(prog);
    // At rise 0 the aim is only the height gained since the start. With a start of 300 and the
    // pivot now at 320, it is 20, then 170 at half rise and 320 at the end.
    const Point2d target = _flightHandler->getFlightPos() - Point2d{0, _initViewOffsetY * (1 - rise)};
    _viewOffsetVel += (_viewOffsetPos - target) * -0.002;
    _viewOffsetVel *= 0.98;
    _viewOffsetPos += _viewOffsetVel;
    _flightHandler->setViewOffsetPos(_viewOffsetPos);
}

void U_MotionManager::switchToFlight() {
    // Both handlers listen on the same target, so one is switched off before the other comes on.
    _rollHandler->setTouchActive(false);
    _flightHandler->resetPosAng(_rollHandler->getPosAng());
    _flightHandler->setTouchActive(true);
    _isRolling = false;
}

void U_MotionManager::switchToRoll() {
    _flightHandler->setTouchActive(false);
    _flightHandler->clearVel();
    // The landing pose is taken over as it is, and the roll starts from rest.
    _rollHandler->resetPosAng(_flightHandler->getPosAng());
    _rollHandler->setTouchActive(true);
    _isRolling = true;
}

} // namespace quillory::letter_u

/*
 * Moves the ostrich along the ground and its head between three poses, one frame for each call to
 * OstrichBehaviorManager::step. A step first refreshes the points the head may aim at, then the
 * walk, and last picks a gesture and advances it. Gestures read their targets through pointers, so
 * a moving orange is followed even in mid-gesture. On a switch the head's position and velocity
 * pass from the old gesture to the new one, which keeps the motion unbroken.
 */
#include "letters/o/ostrich/ostrich_behavior.h"

#include "letters/o/orange/orange_roll_model.h"
#include "runtime/random.h"
#include "timing/curves.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

/// The start keeps its old motion over this many frames, and the arrival is led in over as many.
constexpr double DRIFT_FRAMES = 15;
constexpr double GESTURE_FRAMES = 60;

constexpr double BALL_MIN_RANGE = 150;
constexpr double BALL_MAX_RANGE = 180;
constexpr double MAX_EXTEND = 210;
constexpr double MIN_WINDOW = 20;

constexpr double RAISED_LIFT = 100;
constexpr double WATCH_DISTANCE = 100;
constexpr double WATCH_DISTANCE_CLOSE = 20;
constexpr double WATCH_FOLLOW = 0.95;
constexpr double WATCH_FOLLOW_CLOSE = 0.15;
constexpr double WATCH_TURN = 0.85;

constexpr double WALK_ACCEL = 0.1;
constexpr double WALK_MAX = 6;
// With a steady drag of 100 the speed settles where v = (v + 0.03 * 100) * 0.8, which is 12. The
// cap of 20 is reached at drags of about 167.
constexpr double DRAG_WALK_GAIN = 0.03;
constexpr double DRAG_WALK_DAMPING = 0.8;
constexpr double DRAG_WALK_MAX = 20;
constexpr double HEAD_DRAG_BACK = 0.25;

constexpr double POKE_DELAY_MAX = 180;
constexpr PointAnglePair POKE_ARRIVAL{{5, 0}, -PI / 64};

double valueOrZero(double value) {
    return std::isnan(value) ? 0 : value;
}

} // namespace

void OstrichGesture::reset(const PointAnglePair& from, const PointAnglePair& vel, double frames,
                           double rotationalBlend) {
    _initPos = from;
    _initVel = vel;
    _adjInitPos = from;
    _currPos = from;
    _currVel = vel;
    _rotationalBlend = rotationalBlend;
    _counter.resetWithMaxVal(frames);
}

void OstrichGesture::step(Point2d center) {
    _counter.step();
    const double prog = Curves::scurve(_counter.getProg());
    const double frames = _counter.getCount();

    // At counts 1 to 15 the factor falls from 14/15 to 0. These factors add up to 7, so the
    // starting point glides on by seven times the initial velocity and then rests.
    const double drift = frames / DRIFT_FRAMES > 1 ? 0 : 1 - frames / DRIFT_FRAMES;
    _adjInitVel = {_initVel.pt * drift, _initVel.ang * drift};
    _adjInitPos.plus(_adjInitVel);

    // Aim behind the target, so as to arrive moving with the arrival velocity.
    PointAnglePair dest = *_destPos;
    PointAnglePair destVel = _destVel;
    // The lead shrinks with the frames left: one frame before the end the aim is one arrival
    // velocity short of the target, and at the end it is the target itself.
    const int leadIn = static_cast<int>(std::min(_counter.maxVal - _counter.currVal, DRIFT_FRAMES));
    for (int j = 0; j < leadIn; ++j) {
        // The factor is applied to the already reduced velocity, so the steps shrink fast: 1,
        // 0.93, 0.81, then 0.65 of the arrival velocity.
        destVel = {destVel.pt * (1 - j / DRIFT_FRAMES), destVel.ang * (1 - j / DRIFT_FRAMES)};
        dest.minus(destVel);
    }

    const PointAnglePair linear = PointAnglePair::blend(_adjInitPos, dest, prog);
    const double fromDist = pointDistance(_adjInitPos.pt, center);
    const double toDist = pointDistance(dest.pt, center);
    const double angle =
        blendAngle(angleBetweenPoints(_adjInitPos.pt, center), angleBetweenPoints(dest.pt, center), prog);
    const double straight = blendNumbers(fromDist, toDist, prog);
    // Pushes the arc outward by a share of the gap to the larger distance. Halfway from 100 to 200
    // the straight value is 150 and the gap 50, so the curve scales an extra 25.
    const double radius = straight + 0.5 * (std::max(fromDist, toDist) - straight) * Curves::scurve(2 * prog);
    const PointAnglePair rotational{center + polarToPoint(radius, angle),
                                    blendAngle(_adjInitPos.ang, dest.ang, prog)};

    // The velocity is this frame's movement, so the old position must be saved before it is
    // overwritten.
    const PointAnglePair previous = _currPos;
    _currPos = PointAnglePair::blend(linear, rotational, _rotationalBlend);
    _currVel = PointAnglePair::subtract(_currPos, previous);
}

void OstrichGestureHandler::addGesture(Name name, const PointAnglePair* target, PointAnglePair arrivalVel) {
    _gestures[name] = std::make_unique<OstrichGesture>(target, arrivalVel);
}

// The gesture must have been added already, since current() dereferences it. One step at full
// progress puts the head on its target, and the velocity is then zeroed because that jump from the
// origin would count as motion.
void OstrichGestureHandler::setInitialGesture(Name name) {
    _curr = _last = name;
    OstrichGesture& gesture = current();
    gesture.reset({}, {}, 1, 0);
    gesture.setProg(1);
    gesture.step({0, 0});
    gesture.brakeVel(0);
}

// Position and velocity are copied before _curr changes. Afterwards current() is the new gesture,
// which still holds values from its previous use.
void OstrichGestureHandler::setNewGesture(Name name, double frames, double rotationalBlend) {
    const PointAnglePair from = current().getPos();
    const PointAnglePair vel = current().getVel();
    _last = _curr;
    _curr = name;
    current().reset(from, vel, frames, rotationalBlend);
}

// The raised anchor is held by reference and must outlive the manager. The gestures also keep the
// addresses of the manager's own anchors, so the manager has to stay at one place in memory.
OstrichBehaviorManager::OstrichBehaviorManager(double scale, double startOffset, const OrangeRollModel& ball,
                                               PointAnglePair& raisedHeadAnchor)
    : _ballModel(ball), _ballMinRange(BALL_MIN_RANGE * scale), _ballMaxRange(BALL_MAX_RANGE * scale),
      _maxExtendDist(MAX_EXTEND * scale), _walkPos(startOffset),
      _raisedHeadAnchor(raisedHeadAnchor), _ballTrackAnchor{ball.getPos(), 0} {
    _gestureHandler.addGesture(OstrichGestureHandler::RAISED, &_raisedHeadAnchor, {});
    _gestureHandler.addGesture(OstrichGestureHandler::WATCH, &_ballTrackAnchor, {});
    _gestureHandler.addGesture(OstrichGestureHandler::POKE, &_ballPokeAnchor, POKE_ARRIVAL);
    _gestureHandler.setInitialGesture(OstrichGestureHandler::RAISED);
}

// Reading clears the flag, so a turn is reported to one caller only.
bool OstrichBehaviorManager::checkAndResetReverseFlag() {
    return std::exchange(_reverseFlag, false);
}

// Follows the progress of a change to or from RAISED: a quarter of the way from RAISED to WATCH it
// is 0.75. Between WATCH and POKE it is 0.
double OstrichBehaviorManager::getHeadRaisedStrength() const {
    const bool now = _gestureHandler.currGestureName() == OstrichGestureHandler::RAISED;
    const bool before = _gestureHandler.lastGestureName() == OstrichGestureHandler::RAISED;
    if (now && before) return 1;
    if (now) return _gestureHandler.gestureProg();
    if (before) return 1 - _gestureHandler.gestureProg();
    return 0;
}

// Finds the ground side of a right triangle whose long side is the range. At scale 1 a rise of 90
// gives 120 to about 156, a rise of 160 gives 0 to about 82, and a rise of 200 gives 0 to 20.
FloatPair OstrichBehaviorManager::getRanges(Point2d bodyCenter, double ballHeight) const {
    const double rise = ballHeight - bodyCenter.y;
    const double low = valueOrZero(std::sqrt(_ballMinRange * _ballMinRange - rise * rise));
    // NaN has to become 0 before std::max, which would return a NaN first argument unchanged.
    const double high =
        std::max(valueOrZero(std::sqrt(_ballMaxRange * _ballMaxRange - rise * rise)), MIN_WINDOW);
    return {low, high};
}

// Dividing by the tolerance widens the window about its middle. For a window of 120 to 156, an
// orange 200 ahead is 62 off the middle: outside the half width of 18, but inside at tolerance 5,
// where 62 counts as 12.4.
bool OstrichBehaviorManager::ballWithinRange(Point2d bodyCenter, double tolerance) const {
    const Point2d ball = _ballModel.getPos();
    const FloatPair range = getRanges(bodyCenter, ball.y);
    const double off = (ball.x - _walkPos - (range.a + range.b) / 2) / tolerance;
    const double halfWindow = (range.b - range.a) / 2;
    return -halfWindow < off && off < halfWindow;
}

Point2d OstrichBehaviorManager::limitDistFromBody(Point2d point, Point2d bodyCenter, double minDist,
                                                  double maxDist) {
    const double dist = pointDistance(point, bodyCenter);
    if (dist > maxDist) return bodyCenter + (point - bodyCenter) * (maxDist / dist);
    // A point exactly on the centre has no direction to be pushed in, so it stays there.
    if (dist < minDist && dist > 0) return bodyCenter + (point - bodyCenter) * (minDist / dist);
    return point;
}

// The anchors come first because the gesture step reads them, and the walk comes before the
// gesture choice, which compares the orange with the new _walkPos. Offsets chosen by startPoke
// reach the poke anchor on the next step.
void OstrichBehaviorManager::step(Point2d bodyCenter, bool bodyDragged, double bodyDragX) {
    const Point2d ball = _ballModel.getPos();
    aimRaisedHead(ball);
    trackBall(ball, bodyCenter);
    _ballPokeAnchor = {
        limitDistFromBody(ball - Point2d{_pokeOffsetX, _pokeOffsetY}, bodyCenter, 0, _maxExtendDist),
        _pokeHitAng};
    stepWalk(bodyCenter, bodyDragged, bodyDragX);
    stepHeadGesture(bodyCenter);
}

/// The raised head looks toward the orange, and lifts as it looks up.
void OstrichBehaviorManager::aimRaisedHead(Point2d ball) {
    const double toBall = angleBetweenPoints(ball, getHeadPos().pt);
    _raisedHeadAnchor.ang = toBall;
    // The lift is added to the height already in the anchor, so its owner must set that height
    // afresh before each step or the lifts pile up.
    _raisedHeadAnchor.pt.y += RAISED_LIFT * std::sin(toBall);
}

/// The watching head hovers beside the orange, nearer and quicker the closer the orange is to the body.
void OstrichBehaviorManager::trackBall(Point2d ball, Point2d bodyCenter) {
    // Is 1 up to a distance of 200 and falls evenly to 0 at 350.
    const double close = 1 - clampToUnit(pointDistance(bodyCenter, ball) / 150 - 4.0 / 3.0);
    const double distance = WATCH_DISTANCE + WATCH_DISTANCE_CLOSE * close;
    // With the orange level with the body, the target is about 97 behind and 26 above it when far,
    // and 60 behind and 104 above it when close.
    const double side = angleBetweenPoints(ball, bodyCenter) - PI / 12 - close * PI / 4;
    const Point2d target =
        limitDistFromBody(ball - polarToPoint(distance, side), bodyCenter, 0, _maxExtendDist);
    // The weight is the share of the old position that is kept, so the anchor covers 5 percent of
    // the way per step when far and 20 percent when closest.
    _ballTrackAnchor.pt =
        blendPoint2d(target, _ballTrackAnchor.pt, WATCH_FOLLOW - WATCH_FOLLOW_CLOSE * Curves::easeIn(close));
    _ballTrackAnchor.ang =
        blendAngle(angleBetweenPoints(ball, _ballTrackAnchor.pt), _ballTrackAnchor.ang, WATCH_TURN);
}

void OstrichBehaviorManager::stepWalk(Point2d bodyCenter, bool bodyDragged, double bodyDragX) {
    double vel = _walkVel;
    if (bodyDragged) {
        vel =
            std::clamp((vel + DRAG_WALK_GAIN * bodyDragX) * DRAG_WALK_DAMPING, -DRAG_WALK_MAX, DRAG_WALK_MAX);
    } else {
        vel = getWalkTowardBall(bodyCenter);
        // Zero counts as forward. Direction is judged before the head's pull is subtracted, so
        // that pull alone doesn't raise the flag in this step, and a drag leaves both flag and
        // direction alone.
        const int dir = vel < 0 ? -1 : 1;
        if (dir != _walkDir) {
            _reverseFlag = true;
            _walkDir = dir;
        }
    }
    // It slows and drifts back while its head rises or lowers.
    vel -= HEAD_DRAG_BACK * Curves::easeOut(Curves::scurve(2 * getHeadRaisedStrength()));
    _walkPos += vel;
    _walkVel = vel;
}

/// Toward the window of distances ahead of the orange, braking as it arrives.
double OstrichBehaviorManager::getWalkTowardBall(Point2d bodyCenter) const {
    const Point2d ball = _ballModel.getPos();
    double vel = _walkVel;
    if (vel == 0 && ballWithinRange(bodyCenter)) return 0;
    const FloatPair range = getRanges(bodyCenter, ball.y);
    const double off = (ball.x - _walkPos) - (range.a + range.b) / 2;
    const int heading = off > 0 ? 1 : -1;
    // Standing still, or moving away from the middle of the window, it gains 0.1 toward it.
    if (off * vel <= 0) return vel + WALK_ACCEL * heading;
    // Compares the frames needed to stop at 0.1 per frame with those left before the middle. At
    // speed 4 and 60 to go, 40 is at least 30, so the speed is halved to 2; with 100 to go, 40 is
    // below 50 and it speeds up to 4.1.
    if (std::abs(10 * vel) < 1)
        vel = 0;
    else if (std::abs(10 * vel) >= 2 * off / vel)
        vel = std::abs(off) * 0.5 * heading / (off / vel);
    else
        vel += WALK_ACCEL * heading;
    vel = heading > 0 ? std::min(vel, WALK_MAX) : std::max(vel, -WALK_MAX);
    if (vel * heading < 0) vel = 0;
    return vel;
}

bool OstrichBehaviorManager::mayPoke(bool inRange) const {
    if (!_allowPoke) return false;
    const Point2d ball = _ballModel.getPos();
    const bool ahead = ball.x > _walkPos && !_ballModel.isDragging();
    // A poke under way ignores height and delay, so neither can break it off.
    if (_gestureHandler.currGestureName() == OstrichGestureHandler::POKE) return inRange && ahead;
    const double top = getHeadPos().pt.y - _ballModel.getCollisionRadius();
    return inRange && (ball.y > top || _pokeDelayCounter.isComplete()) && ahead;
}

void OstrichBehaviorManager::stepHeadGesture(Point2d bodyCenter) {
    using enum OstrichGestureHandler::Name;
    if (_followBall) {
        const OstrichGestureHandler::Name name = _gestureHandler.currGestureName();
        // Pokes need the plain window, while the wider tolerances below decide between watching
        // and raising.
        const bool inRange = ballWithinRange(bodyCenter);
        const bool ahead = _ballModel.getPos().x > _walkPos;
        _pokeDelayCounter.step();
        const bool ok = mayPoke(inRange);
        const bool done = _gestureHandler.gestureComplete();
        // This check comes first and doesn't wait for completion, so a poke breaks off as soon as
        // the orange is dragged, leaves the window or falls behind.
        if (name == POKE && !ok) {
            _gestureHandler.setNewGesture(WATCH, GESTURE_FRAMES);
        } else if (inRange) {
            if (name == RAISED)
                _gestureHandler.setNewGesture(WATCH, GESTURE_FRAMES, 1);
            else if (done && name == POKE)
                _gestureHandler.setNewGesture(WATCH, GESTURE_FRAMES);
            else if (done && name == WATCH && ok)
                startPoke();
        } else if (ballWithinRange(bodyCenter, name == RAISED ? 5 : 15)) {
            // A raised head comes down within 5 times the window, but a lowered one stays down
            // within 15 times, which keeps it from bobbing at the edge.
            if (name != WATCH && done)
                _gestureHandler.setNewGesture(WATCH, GESTURE_FRAMES, name == RAISED ? 1 : 0);
        } else if (name != RAISED && done) {
            if (ahead)
                _gestureHandler.setNewGesture(RAISED, GESTURE_FRAMES, 1);
            else if (name != WATCH)
                _gestureHandler.setNewGesture(WATCH, GESTURE_FRAMES);
        }
    }
    // Runs even before following starts, so the raised head keeps to its moving anchor.
    _gestureHandler.step(bodyCenter);
}

/// Quick and just under the middle at an orange in the air; slower, and lower, at one on the ground.
void OstrichBehaviorManager::startPoke() {
    // A random fraction of 0.5 gives 30 frames, or 15 for an orange in the air.
    double frames = std::ceil(25 + 10 * randomFraction());
    const double top = getHeadPos().pt.y - _ballModel.getCollisionRadius();
    if (_ballModel.getPos().y > top) {
        _pokeOffsetX = 0;
        _pokeOffsetY = 2.0 / 3.0 * _ballModel.getCollisionRadius();
        frames /= 2;
    } else {
        _pokeOffsetX = 5 + 10 * randomFraction();
        _pokeOffsetY = 15 + 10 * randomFraction();
    }
    _pokeHitAng = -5 * PI / 16 + PI / 8 * randomFraction();
    _gestureHandler.setNewGesture(OstrichGestureHandler::POKE, frames);
    // The counter also runs during the poke, so the poke's own frames are added to leave the
    // random pause after it.
    _pokeDelayCounter.resetWithMaxVal(blendNumbers(0, POKE_DELAY_MAX, randomFraction()) + frames);
}

} // namespace quillory::letter_o

#pragma once

#include "geometry/pairs.h"
#include "runtime/array.h"
#include "timing/prog_counter.h"

#include <array>
#include <memory>
#include <string_view>

namespace quillory::letter_o {

class OrangeRollModel;

/// One way of moving the head: from where it was, with the motion it had, to a target that may itself move,
/// arriving with a given motion. Part of the way it may swing round a centre instead of going straight.
class OstrichGesture {
public:
    OstrichGesture(const PointAnglePair* target, PointAnglePair arrivalVel)
        : _destPos(target), _destVel(arrivalVel) {}

    void reset(const PointAnglePair& from, const PointAnglePair& vel, double frames, double rotationalBlend);
    void step(Point2d center);
    const PointAnglePair& getPos() const { return _currPos; }
    const PointAnglePair& getVel() const { return _currVel; }
    bool isComplete() const { return _counter.isComplete(); }
    double getProg() const { return _counter.getProg(); }
    void setProg(double prog) { _counter.setProg(prog); }
    void brakeVel(double factor) { _currVel = {_currVel.pt * factor, _currVel.ang * factor}; }

private:
    ProgCounter _counter{1};
    PointAnglePair _initPos;
    PointAnglePair _initVel;
    PointAnglePair _adjInitPos;
    PointAnglePair _adjInitVel;
    const PointAnglePair* _destPos;
    PointAnglePair _destVel;
    PointAnglePair _currPos;
    PointAnglePair _currVel;
    double _rotationalBlend = 0;
};

/// The head's three gestures: held up, watching the orange, and poking it.
class OstrichGestureHandler {
public:
    enum Name { RAISED, WATCH, POKE };

    void addGesture(Name name, const PointAnglePair* target, PointAnglePair arrivalVel);
    void setInitialGesture(Name name);
    void setNewGesture(Name name, double frames, double rotationalBlend = 0);
    void step(Point2d center) { current().step(center); }
    const PointAnglePair& getCurrPos() const { return current().getPos(); }
    const PointAnglePair& getCurrVel() const { return current().getVel(); }
    bool gestureComplete() const { return current().isComplete(); }
    double gestureProg() const { return current().getProg(); }
    Name currGestureName() const { return _curr; }
    Name lastGestureName() const { return _last; }

private:
    OstrichGesture& current() { return *_gestures[_curr]; }
    const OstrichGesture& current() const { return *_gestures[_curr]; }

    std::array<std::unique_ptr<OstrichGesture>, 3> _gestures;
    Name _curr = RAISED;
    Name _last = RAISED;
};

/// The ostrich's mind: it walks to keep the orange a little ahead, raises its head, watches the orange and,
/// once allowed, pokes it. Positions are in its side plane: x along the ground, y up.
class OstrichBehaviorManager {
public:
    OstrichBehaviorManager(double scale, double startOffset, const OrangeRollModel& ball,
                           PointAnglePair& raisedHeadAnchor);

    void step(Point2d bodyCenter, bool bodyDragged, double bodyDragX);
    void followBall() { _followBall = true; }
    void allowPoke() { _allowPoke = true; }

    double getWalkPos() const { return _walkPos; }
    double getWalkVel() const { return _walkVel; }
    bool checkAndResetReverseFlag();
    const PointAnglePair& getHeadPos() const { return _gestureHandler.getCurrPos(); }
    const PointAnglePair& getHeadVel() const { return _gestureHandler.getCurrVel(); }
    double getNeckToHeadConnectAngle() const { return getHeadPos().ang + HALF_PI; }
    double getHeadRaisedStrength() const;
    OstrichGestureHandler::Name currentGesture() const { return _gestureHandler.currGestureName(); }

    /// The distances along the ground at which the orange, at this height, is as far as the ostrich wants it.
    FloatPair getRanges(Point2d bodyCenter, double ballHeight) const;
    bool ballWithinRange(Point2d bodyCenter, double tolerance = 1) const;
    static Point2d limitDistFromBody(Point2d point, Point2d bodyCenter, double minDist, double maxDist);

private:
    void aimRaisedHead(Point2d ball);
    void trackBall(Point2d ball, Point2d bodyCenter);
    void stepWalk(Point2d bodyCenter, bool bodyDragged, double bodyDragX);
    double getWalkTowardBall(Point2d bodyCenter) const;
    void stepHeadGesture(Point2d bodyCenter);
    bool mayPoke(bool inRange) const;
    void startPoke();

    OstrichGestureHandler _gestureHandler;
    const OrangeRollModel& _ballModel;
    double _ballMinRange;
    double _ballMaxRange;
    double _maxExtendDist;
    double _walkPos;
    double _walkVel = 0;
    int _walkDir = 1;
    bool _reverseFlag = false;
    PointAnglePair& _raisedHeadAnchor;
    PointAnglePair _ballTrackAnchor;
    PointAnglePair _ballPokeAnchor;
    bool _followBall = false;
    bool _allowPoke = false;
    ProgCounter _pokeDelayCounter{1};
    double _pokeOffsetX = 0;
    double _pokeOffsetY = 0;
    double _pokeHitAng = 0;
};

} // namespace quillory::letter_o

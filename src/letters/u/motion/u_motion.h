#pragma once

#include "geometry/pairs.h"
#include "geometry/points/point_set.h"
#include "runtime/invoker.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierPath;
class CoordTranslator;
class DisplayObject;
} // namespace quillory

namespace quillory::letter_u {

class UmbrellaHandler;

/// The U's outer outline, without its hollow, as a polygon that can be turned and measured along.
/// x runs right and y up, and the bottom rests on the origin.
class U_LetterOutlineHandler {
public:
    explicit U_LetterOutlineHandler(const BezierPath& letterPath);

    /// Takes a new form of the letter, whose samples may be spaced otherwise.
    void onLetterFormUpdate(const BezierPath& letterPath);
    void updateToRotation(double angle);

    int getLowestPointIndex() const;
    Point2d getLowestPoint() const { return getPointAtIndex(getLowestPointIndex()); }
    Point2d getPointAtIndex(int index) const { return _pointSetWork.getPoints()[index]; }
    /// Forward along the turned outline from one sample to another.
    double getDistBetweenIndices(int from, int to) const;
    Bounds getBounds() const { return _pointSetWork.determineBounds(); }
    /// Along the outline from the top of the right arm to the bottom.
    double getBaseDist() const;
    double getTotalLength() const;

    int basePtIndex = 0;
    int upperRightIndx = 0;
    int upperLeftIndx = 0;

private:
    void rebuild(const BezierPath& letterPath);

    PointSet _pointSetBase;
    PointSet _pointSetWork;
};

/// A way for the U to move, that the manager hands it to and from.
class MotionHandler : public Object {
public:
    virtual PointAnglePair getPosAng() const = 0;
    virtual void breakTouches() = 0;
    virtual bool isDragging() const = 0;
    void addDriftPush(double push) { _driftPush += push; }

protected:
    double _driftPush = 0;
};

struct MotionTouch {
    DisplayObject& space;
    TouchInterface target;
    Ref<CoordTranslator> translator;
    Invoker<bool(const Ref<TouchTracker>&)> holdsUmbrella; ///< Whether a finger also holds the umbrella.
};

/// The U on the floor: a finger rolls it round without slipping, and let go it rocks back upright.
class RollHandler : public MotionHandler {
public:
    RollHandler(U_LetterOutlineHandler& outline, const MotionTouch& touch);

    void step(double rollSoundFactor);
    PointAnglePair getPosAng() const override { return _currPosAng; }
    void breakTouches() override { _touchHandler->endAllTouchInteractions(); }
    bool isDragging() const override { return _touchHandler->isEngaged(); }
    /// Passes the fingers on rather than ending them.
    void setTouchActive(bool active) { _touchHandler->setActive(active, true); }
    void addVel(double vel) { tipVel += vel; }
    void setStableTipAngle(double angle) { _stableTipAng = angle; }
    /// Sets it down with its lowest point where it stands.
    void resetPosAng(const PointAnglePair& pair);
    void onOutlineUpdate();

    double tipVel = 0;
    double tipPos = 0;

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    Point2d getLocalTouchCoords(Point2d touch) const;
    double rollTowardsFinger(Point2d finger);
    void updatePosition();

    U_LetterOutlineHandler& _outline;
    Ref<TouchHandler> _touchHandler;
    Invoker<bool(const Ref<TouchTracker>&)> _holdsUmbrella;
    PointAnglePair _currPosAng;
    Point2d _initLocalTouchPoint;
    Point2d _landingOffset;
    double _baseDist = 0;
    double _totalDist = 0;
    double _offsetDist = 0;
    double _stableTipAng = 0;
};

/// The U in the air: it hangs like a pendulum under a pivot high above it, the umbrella's, which the
/// weight pulls down and the closing umbrella pushes up.
class FlightHandler : public MotionHandler {
public:
    static constexpr double HANG = 500; ///< From the pivot down to the U.
    static constexpr double STABLE_ANGLE = PI / 64;

    FlightHandler(U_LetterOutlineHandler& outline, const MotionTouch& touch);

    void step(double lift, double launch);
    PointAnglePair getPosAng() const override { return _localPosAng; }
    void breakTouches() override { _touchHandler->endAllTouchInteractions(); }
    bool isDragging() const override { return _touchHandler->isEngaged(); }
    void setTouchActive(bool active) { _touchHandler->setActive(active, true); }
    /// Takes off from where it stands.
    void resetPosAng(const PointAnglePair& pair);
    void clearVel();
    void pushPosY(double dy) { _flightPos.y += dy; }
    /// Turns a fall into a rise that keeps a share of its speed.
    void flipVel(double keep);
    void foldFloatYIntoFlightY();
    Point2d getLowestPoint();
    Point2d getFlightPos() const { return _flightPos; }
    double getGravity() const { return _gravity; }
    void setGravity(double gravity) { _gravity = gravity; }
    Point2d getTotalFlightVel() const { return _flightVel + _floatVel; }
    void setViewOffsetPos(Point2d offset) { _viewOffsetPos = offset; }
    double getTwist() const;
    double spin() const { return _spin; }

private:
    void onTouch(const Ref<TouchTracker>& tracker);
    void swingTowardsFinger();
    void updatePosition();
    Point2d pivotOnScreen() const { return _floatPos + _flightPos - _viewOffsetPos; }

    U_LetterOutlineHandler& _outline;
    Ref<TouchHandler> _touchHandler;
    Invoker<bool(const Ref<TouchTracker>&)> _holdsUmbrella;
    PointAnglePair _localPosAng;
    Point2d _flightPos;
    Point2d _flightVel;
    Point2d _floatPos;
    Point2d _floatVel;
    Point2d _touchOffsetPoint;
    Point2d _viewOffsetPos;
    double _spin = 0;
    double _spinVel = 0;
    double _gravity = -0.25;
    double _twistOsc = 0;
};

/// Moves the U, rolling on the floor or flying under its umbrella, and the camera that follows its flight.
class U_MotionManager {
public:
    U_MotionManager(const BezierPath& letterPath, UmbrellaHandler& umbrella, const MotionTouch& touch,
                    Invoker<void()> onBounce);

    void initRollMode();
    void step(double launch, double rollSoundFactor);

    bool isRolling() const { return _isRolling; }
    bool isDragging() const { return active().isDragging(); }
    PointAnglePair getPosAng() const { return active().getPosAng(); }
    void breakTouches() { active().breakTouches(); }
    double getTipVel() const { return _rollHandler->tipVel; }
    /// At rest upright, or on any whole turn.
    bool isStill() const;
    double getTwist() const { return _flightHandler->getTwist(); }
    void onLetterFormUpdate(const BezierPath& letterPath);
    void onUmbrellaExtend(double extension);
    void setGravityBlend(double blend);
    void addDriftPush(double push);
    /// The left and right ends of the U as it stands.
    FloatPair getBoundsX() const;

    void initViewOffset();
    void stepViewOffset(double prog);
    Point2d getViewOffset() const { return _viewOffsetPos; }
    Point2d getViewOffsetVel() const { return _viewOffsetVel; }

    void switchToFlight();
    void switchToRoll();

    RollHandler& roll() { return *_rollHandler; }
    FlightHandler& flight() { return *_flightHandler; }
    const FlightHandler& flight() const { return *_flightHandler; }
    U_LetterOutlineHandler& outline() { return _outline; }

private:
    MotionHandler& active() const;
    void landOrBounce();

    U_LetterOutlineHandler _outline;
    UmbrellaHandler& _umbrella;
    Ref<RollHandler> _rollHandler;
    Ref<FlightHandler> _flightHandler;
    Invoker<void()> _onBounce;
    Point2d _viewOffsetVel;
    Point2d _viewOffsetPos;
    double _initViewOffsetY = 0;
    bool _isRolling = true;
};

} // namespace quillory::letter_u

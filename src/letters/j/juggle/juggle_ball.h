#pragma once

#include "motion/bounces/ballistics.h"
#include "runtime/invoker.h"

namespace quillory::letter_j {

class JuggleHand;

/// A ball in the juggler's plane, where y is the height above the floor. It flies and bounces freely, is
/// carried by a hand, or is dragged by the child.
class JuggleBall : public Object {
public:
    enum class Event { TouchBegin, TouchEnd };
    using EventCallback = Invoker<void(JuggleBall&, Event)>;

    /// It starts at rest.
    JuggleBall(Point2d pos, double grav, double radius, EventCallback onEvent);

    void step();

    Point2d getPos() const { return _currState.getPos(); }
    Point2d getVel() const { return _currState.getVel(); }
    /// Moves it, at the speed that this takes in one frame.
    void setPos(Point2d pos) { _currState.setPosAndDeriveVel(pos); }
    void setVel(Point2d vel) { launch(getPos(), vel); }
    void launch(Point2d pos, Point2d vel);
    double getLaunchTime() const { return _launchTime; }
    void setLaunchDeficit(double time) { _launchTime = time; }

    /// Where and when its flight comes down through a height; NaN for a height that it never reaches.
    BallState getEndStateAtY(double y) const { return _launchState.getEndStateAtY(y); }
    double getTotalTimeUntilEndStateAtY(double y) const { return _launchState.getTimeAtEndStateAtY(y); }
    double getTimeUntilEndStateAtY(double y) const { return getTotalTimeUntilEndStateAtY(y) - _launchTime; }

    /// Sounds as a hand takes it or lets it go.
    void setBeingControlled(bool controlled);
    bool isBeingControlled() const { return _controlled; }
    bool isDragging() const { return _dragging; }
    bool isFree() const { return !_dragging && !_controlled; }
    bool isOnFloor() const { return isFree() && getPos().y - r < 1; }
    /// Its flight is over. Pressed down and let go, it may stop a little short of the floor.
    bool isGrounded() const { return isOnFloor() || (isFree() && !hasFlightLeft()); }
    void setFree();

    /// Its view reports the child's finger through these three.
    void onTouchBegin() { _onEvent(*this, Event::TouchBegin); }
    void onTouchRelease() { _onEvent(*this, Event::TouchEnd); }
    void setDragSource(Invoker<Point2d()> source) { _getDragPoint = std::move(source); }
    void beginDrag();
    void endDrag();

    const double r;
    Watch<JuggleHand> throwTarget;
    bool isJuggling = false; ///< In a hand, or on its way to one.
    bool firstCatchFlag = false;
    bool offscreen = false;
    bool readyForFinalToss = false;
    bool doingFinalToss = false;
    bool inactive = false; ///< No hand will catch it again.

private:
    void followFinger();
    void fly();
    bool hasFlightLeft() const { return getTotalTimeUntilEndStateAtY(r) >= 1; } ///< False for NaN.

    BallState _launchState;
    BallState _currState;
    double _launchTime = 0;
    bool _controlled = false;
    bool _dragging = false;
    EventCallback _onEvent;
    Invoker<Point2d()> _getDragPoint;
};

} // namespace quillory::letter_j

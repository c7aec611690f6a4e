#pragma once

#include "runtime/invoker.h"
#include "runtime/points.h"
#include "timing/prog_counter.h"

namespace quillory {

class DisplayObject;
class ThreeDeePoint;
class TouchHandler;

/// A turntable about the vertical axis. A finger drags a point of it round; let go, it keeps its speed, and
/// once asked it winds itself to a steady spin.
class DragSpinModelZ : public Object {
public:
    DragSpinModelZ(Ref<ThreeDeePoint> axisPoint, Ref<ThreeDeePoint> dragObjectPoint,
                   DisplayObject& touchSpace, DisplayObject& touchTarget, Invoker<void()> onTouchEnd);

    void step();
    void setTouchActive(bool active);
    bool isDragging() const;

    /// From now on, whenever it is not held, it tends to a steady spin in its present direction.
    void beginDefaultMotion();

    /// Generous: it holds even at rest.
    bool hasAttainedMaxSpeed() const;

    /// Never wrapped.
    double getAngle() const { return _spin; }
    double getTotalSpin() const { return _spin; }
    double getAngleVel() const { return _spinVel; }
    static constexpr double getMaxAngleVel() { return 0.12; }

private:
    static constexpr double WIND_UP_FRAMES = 480;
    static constexpr double PUSH_FRAMES = 10;

    void beginTouch();
    void followFinger();
    void windUp();
    double angleAboutAxis(Point2d screenPoint) const;

    Ref<ThreeDeePoint> _axisPoint;
    Ref<ThreeDeePoint> _dragObjectPoint;
    Ref<TouchHandler> _touchHandler;
    double _spin = 0;
    double _spinVel = 0;
    double _initDragAngleOffset = 0;
    Point2d _initDragPointOffset;
    bool _doingDefaultMotion = false;
    int _defaultDir = 1;
    ProgCounter _defaultMotionCounter{WIND_UP_FRAMES};
    ProgCounter _releasePushCounter{PUSH_FRAMES};
};

} // namespace quillory

#pragma once

#include "threedee/three_dee_point.h"
#include "touch/touch_handler.h"

namespace quillory {

/// Turns drags into a rotation, as if the finger rolled a ball centred on a point of the scene. It listens
/// from the start and leaves its touches to others too. The owner steps it each frame and reads the
/// transform.
class TouchViewSphere : public Object {
public:
    /// With `global` it takes a touch anywhere, after all other targets; otherwise only one on `touchSpace`.
    TouchViewSphere(Ref<ThreeDeePoint> center, double minRadius, const ThreeDeeTransform& transform,
                    DisplayObject& touchSpace, bool global = true);

    virtual void step() {}
    ThreeDeeTransform& getTransform() { return _transform; }
    virtual bool hasChanged(double /*threshold*/ = 1e-5) { return true; }

    /// The share of the rotation that is passed on.
    virtual void setThrottle(double throttle) { _throttle = throttle; }
    double getThrottle() const { return _throttle; }

    /// These add to the spin about an axis, in radians a frame.
    virtual void pushX(double) {}
    virtual void pushY(double) {}
    virtual void pushZ(double) {}

    /// Stops taking touches; the motion runs down by itself.
    void deactivate() { _touchHandler.setActive(false); }
    TouchHandler& getTouchHandler() { return _touchHandler; }
    double getPushRad() const { return _radius; }

    /// From the centre to the finger, in stage units.
    Point2d getTouchDiff(const TouchTracker& tracker) const;

    /// On the near half of the ball, which grows so that the finger never leaves it.
    Point3d getTouchPosOnSphere(const TouchTracker& tracker);

    Point3d initSpherePos; ///< The place on the ball from which the drag is measured.

protected:
    virtual void beginTouch(const Ref<TouchTracker>& tracker);

    /// The angles about x, y and z from `initSpherePos` to another place on the ball.
    Point3d getDragAngles(Point3d onSphere) const;

    TouchHandler _touchHandler;
    ThreeDeeTransform _transform;
    double _throttle = 1;

private:
    Ref<ThreeDeePoint> _center;
    double _minRadius = 0;
    double _radius = 0;
};

} // namespace quillory

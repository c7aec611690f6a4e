#pragma once

#include "threedee/input/touch_view_sphere.h"

namespace quillory {

/// A ball that keeps the turns it is given, and spins on for a while when let go.
class TouchViewSphereCumulative : public TouchViewSphere {
public:
    using TouchViewSphere::TouchViewSphere;

    void step() override;

    /// Whether the spin has changed since this last said so.
    bool hasChanged(double threshold = 1e-5) override;

    void pushX(double amount) override { _spin.x += amount; }
    void pushY(double amount) override { _spin.y += amount; }
    void pushZ(double amount) override { _spin.z += amount; }
    double getXRote() const { return _spin.x; }
    double getZRote() const { return _spin.z; }

    /// These turn the ball at once.
    void addX(double angle) { _transform.pushRotation(rote3dAboutX(angle)); }
    void addY(double angle) { _transform.pushRotation(rote3dAboutY(angle)); }
    void addZ(double angle) { _transform.pushRotation(rote3dAboutZ(angle)); }

    /// How strongly a drag spins the ball about each axis.
    void setScaleX(double scale) { _dragScale.x = scale; }
    void setScaleY(double scale) { _dragScale.y = scale; }
    void setScaleZ(double scale) { _dragScale.z = scale; }

    /// Rocks the ball about z, there and back in 2 / rate frames.
    void setOscillation(double rate, double magnitude);

protected:
    Point3d _spin; ///< Radians a frame about each axis.

private:
    void stepSpin();

    Point3d _reportedSpin;
    Point3d _dragScale{1, 0, 1};
    double _rockRate = 0;
    double _rockMagnitude = 0;
    double _rockPhase = 0;
};

/// A spinning ball that is pulled back upright, with its face to the viewer.
class TouchViewSphereElastic : public TouchViewSphereCumulative {
public:
    using TouchViewSphereCumulative::TouchViewSphereCumulative;

    void step() override;

    /// How much of the pull about each axis goes into the spin.
    void setElasticFactor(double x, double y, double z) { _elasticity = {x, y, z}; }

private:
    void pullFaceForward();
    void pullUpright();

    Point3d _elasticity{1, 1, 1};
};

} // namespace quillory

#pragma once

#include "runtime/object.h"
#include "threedee/three_dee_transform.h"
#include "threedee/vector_3d.h"

#include <string>

namespace quillory::letter_o {

/// A circular orbit: its radius, the frames of one revolution, and where on it a body starts (radians).
struct OrbitDataSimple {
    double orbitRad = 0;
    double orbitPeriod = 0;
    double initAngle = 0;
};

/// One body of the solar system. It does not feel gravity: a guide point runs round its orbit at the body's
/// own speed, and a soft spring ties the body to it, so that a finger can pull it away and it swings back.
/// Dragging it along its orbit makes it run ahead or fall behind there: its own time offset.
class PlanetModel : public Object {
public:
    /// The moon's orbit is round another body, wherever that one is.
    PlanetModel(std::string name, const PlanetModel* centerBody, double radius, OrbitDataSimple orbit,
                double rotePeriod);

    void step(double dt, bool isLastDragged);
    /// Pushes this body and the later ones in the list apart, the lighter one more.
    void stepCollisions(const Array<Ref<PlanetModel>>& models);

    Point3d getPosAtT(double t) const;
    double getOrbitAngleAtT(double t) const;
    double getSpinVel(double t) const;
    void setOrbitTilt(double x, double z) { _orbitTiltX = x, _orbitTiltZ = z; }
    bool hasTilt() const { return _orbitTiltX != 0; }
    /// Turns a point of the flat orbit onto the tilted one.
    void configTiltTransform(ThreeDeeTransform& transform) const;
    Point3d getOrbitCenter() const;
    Point3d getOrbitGuidePos() const { return _lastOrbitPos; }
    Point3d getPositionOffset() const { return _pos - _lastOrbitPos; }
    double getActualAngle() const;
    double getOrbitRad() const { return _orbitData.orbitRad; }

    double getTimeOffset() const { return _timeOffset; }
    double getTimeOffsetVel() const { return _timeOffsetVel; }
    void addOffsetVel(double vel) { _timeOffsetVel += vel; }
    double getTimeOffsetVelFrac() const { return _timeOffsetVel / _maxOrbitVel; }
    /// How firmly the body is held to its orbit grows with the square of the wind-up.
    void setIntroProg(double windup) { _orbitTighten = windup * windup; }
    void setSpinThrottle(double throttle) { _spinThrottle = throttle; }

    void setDrag(bool dragging) { _isDragging = dragging; }
    bool isDragging() const { return _isDragging; }
    void dragToPoint(Point3d target);
    double getDragAccel() const;

    void pushVel(Point3d vel) { _pushVel += vel; }
    void offsetPos(Point3d offset);
    void setAxisOffset(Point3d offset) { _axisOffset = offset; }
    /// Starts the body here, moving across and up, wherever its orbit would have put it.
    void overrideInitialPosition(Point3d pos, Point2d vel);
    void setRadius(double radius) { _radius = radius; }
    double getRadius() const { return _radius; }
    double getMass() const { return _radius * _radius; }
    Point3d getPos() const { return _pos; }
    /// The position as it stood after this body's last step or push.
    Point3d getPosVector() const { return _posAnchor; }
    double getSpin() const { return _spin; }

    void setFreeFall() { _freeFall = true; }
    bool inFreeFall() const { return _freeFall; }
    Point3d getFreeFallVel() const { return _freeFallVel; }

    void overrideOrbitOffsetSpring(double spring) { _orbitOffsetSpring = spring; }
    void overrideOrbitOffsetSpringVelDecay(double decay) { _orbitOffsetSpringVelDecay = decay; }

    const std::string& name() const { return _name; }
    bool isActive() const { return _active; }
    void setActive(bool active) { _active = active; }

private:
    void stepFreeFall();
    double getTargetTimeOffsetVel(bool isLastDragged) const;

    std::string _name;
    const PlanetModel* _centerBody;
    double _radius;
    OrbitDataSimple _orbitData;
    double _rotePeriod;
    double _maxOrbitVel;
    Point3d _pos;
    Point3d _posAnchor;
    Point3d _pushVel;
    Point3d _orbitVel;
    Point3d _lastOrbitPos{-INF, -INF, -INF};
    Point3d _dragVel;
    Point3d _axisOffset;
    Point3d _freeFallVel;
    double _currOrbitAngle;
    double _timeOffsetVel = 0;
    double _timeOffset = 0;
    double _spin = 0;
    double _orbitTiltX = 0;
    double _orbitTiltZ = 0;
    double _orbitTighten = 0;
    double _spinThrottle = 1;
    double _localTime = 0;
    double _currTime = 0;
    double _orbitOffsetSpring = 0.2;
    double _orbitOffsetSpringVelDecay = 0.7;
    bool _isDragging = false;
    bool _freeFall = false;
    bool _active = false;
};

} // namespace quillory::letter_o

/*
 * Moves one body frame by frame. Each step settles how fast the body's own clock gains or loses
 * time, finds the guide point for that clock, and moves the body by the guide's motion, a damped
 * spring and any drag. Pushes and collisions arrive between steps and change the spring's velocity
 * or the position. The saved guide point gives the guide's motion, and its unset value marks the
 * first step. Once free fall begins, a step only carries the fall on.
 */
#include "letters/o/orbit/planet_model.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

/// A body may run ahead or behind on its orbit by this share of its period a frame.
constexpr double MAX_ORBIT_VEL_SHARE = 0.04;
/// How much of a finger's lead on the orbit becomes orbit time.
constexpr double DRAG_TIME_GAIN = 0.9;
// After ten free frames about 82% of the speed is left to the body dragged last, but only about
// 20% to the others.
constexpr double LAST_DRAGGED_TIME_DRAG = 0.98;
constexpr double TIME_DRAG = 0.85;
constexpr double DRAG_VEL_DECAY = 0.9;
constexpr double DRAG_VEL_SHARE = 0.5;
constexpr double FALL_GRAVITY = 0.5;
constexpr double FALL_DRAG = 0.98;

bool isUnset(Point3d point) {
    return point.x == -INF && point.y == -INF && point.z == -INF;
}

} // namespace

// The centre body is not owned and is read at later steps, so it must outlive this one. A period
// of 365 frames limits the time offset to 365 * 0.04 = 14.6 frames of gain or loss per step.
PlanetModel::PlanetModel(std::string name, const PlanetModel* centerBody, double radius,
                         OrbitDataSimple orbit, double rotePeriod)
    : _name(std::move(name)), _centerBody(centerBody), _radius(radius), _orbitData(orbit),
      _rotePeriod(rotePeriod), _maxOrbitVel(orbit.orbitPeriod * MAX_ORBIT_VEL_SHARE),
      _currOrbitAngle(orbit.initAngle) {}

Point3d PlanetModel::getOrbitCenter() const {
    return _centerBody ? _centerBody->getPosVector() : Point3d{};
}

double PlanetModel::getOrbitAngleAtT(double t) const {
    return _orbitData.initAngle + t * TWO_PI / _orbitData.orbitPeriod;
}

Point3d PlanetModel::getPosAtT(double t) const {
    const double angle = getOrbitAngleAtT(t);
    Point3d place{_orbitData.orbitRad * std::cos(angle), _orbitData.orbitRad * std::sin(angle), 0};
    // A z tilt alone changes nothing, because without the x turn the two z turns cancel out.
    if (_orbitTiltX != 0) {
        ThreeDeeTransform tilt;
        configTiltTransform(tilt);
        place = tilt.getValuesFromPoint(place);
    }
    return place + getOrbitCenter() + _axisOffset;
}

// Turning about z, then x, then back about z tilts the orbit about a line in its own plane; the z
// angle chooses that line.
void PlanetModel::configTiltTransform(ThreeDeeTransform& transform) const {
    transform.insertRotation(rote3dAboutZ(_orbitTiltZ));
    transform.insertRotation(rote3dAboutX(_orbitTiltX));
    transform.insertRotation(rote3dAboutZ(-_orbitTiltZ));
}

/// Its turn relative to the sun, and its turn round the sun.
double PlanetModel::getSpinVel(double t) const {
    return (t / _rotePeriod + t / _orbitData.orbitPeriod) * TWO_PI;
}

// Height is ignored. The result stays within half a turn either way while the orbit angle keeps
// growing, so the two are compared through angleDifference.
double PlanetModel::getActualAngle() const {
    const Point3d center = getOrbitCenter();
    return std::atan2(_pos.y - center.y, _pos.x - center.x);
}

void PlanetModel::step(double dt, bool isLastDragged) {
    if (_freeFall) {
        stepFreeFall();
        _posAnchor = _pos;
        return;
    }
    const Point3d previous = _pos;
    _timeOffsetVel = std::clamp(getTargetTimeOffsetVel(isLastDragged), -_maxOrbitVel, _maxOrbitVel);
    _timeOffset += _timeOffsetVel;
    _localTime += dt;
    _currTime = _localTime + _timeOffset;

    const Point3d guide = getPosAtT(_currTime);
    _currOrbitAngle = getOrbitAngleAtT(_currTime);
    // There is no earlier guide point to measure motion from, so the body starts right on the
    // guide.
    if (isUnset(_lastOrbitPos))
        _pos = guide;
    else
        _orbitVel = (guide - _lastOrbitPos) * _orbitTighten;
    _lastOrbitPos = guide;

    _pos += _orbitVel + _pushVel;
    if (!_isDragging) _dragVel *= DRAG_VEL_DECAY;
    _pos += _dragVel * DRAG_VEL_SHARE;
    // With full tightening, no push and the body 10 off its guide, this gives (0 - 10 * 0.2) * 0.7
    // = -1.4, applied in the next step.
    _pushVel =
        (_pushVel - (_pos - guide) * (_orbitOffsetSpring * _orbitTighten)) * _orbitOffsetSpringVelDecay;
    _spin += _spinThrottle * getSpinVel(dt);
    // Keeps the whole move of this frame, so that a fall starts at the speed the body already had.
    _freeFallVel = _pos - previous;
    _posAnchor = _pos;
}

/// A held body's lead or lag on its orbit becomes orbit time; a free one's time offset settles.
double PlanetModel::getTargetTimeOffsetVel(bool isLastDragged) const {
    // A difference of 0.1 radians on a 365-frame period asks for about 5.2 frames; step clamps the
    // result.
    if (_isDragging)
        return angleDifference(getActualAngle(), _currOrbitAngle) * DRAG_TIME_GAIN / TWO_PI *
               _orbitData.orbitPeriod;
    return _timeOffsetVel * (isLastDragged ? LAST_DRAGGED_TIME_DRAG : TIME_DRAG);
}

void PlanetModel::stepFreeFall() {
    // The fall levels off at -24.5 a frame, where (-24.5 - 0.5) * 0.98 gives -24.5 again.
    _freeFallVel.z -= FALL_GRAVITY;
    _freeFallVel *= FALL_DRAG;
    _pos += _freeFallVel;
}

void PlanetModel::stepCollisions(const Array<Ref<PlanetModel>>& models) {
    int own = 0;
    while (own < models.count() && models[own].get() != this)
        ++own;
    // Looking only at later bodies handles each pair once when the whole list is run through. A
    // body that is not in the list does nothing.
    for (int i = own + 1; i < models.count(); ++i) {
        PlanetModel& other = *models[i];
        const Point3d apart = other._posAnchor - _posAnchor;
        const double distance = point3dLength(apart);
        const double reach = _radius + other._radius;
        if (distance >= reach) continue;
        const Point3d overlap = setPoint3dLength(apart, reach - distance);
        // Radii 10 and 20 weigh 100 and 400. If they overlap by 5, the share is 0.2: this body
        // moves back 4 and the other moves on 1.
        const double share = getMass() / (getMass() + other.getMass());
        offsetPos(overlap * (share - 1));
        other.offsetPos(overlap * share);
    }
}

void PlanetModel::offsetPos(Point3d offset) {
    _pos += offset;
    _posAnchor = _pos;
}

void PlanetModel::dragToPoint(Point3d target) {
    // Small bodies follow the finger faster: the factor is 0.5 at radius 8 and 0.2 at radius 50.
    // The radius must be above zero.
    _dragVel = (target - _pos) * std::sqrt(2 / _radius);
}

double PlanetModel::getDragAccel() const {
    return _isDragging ? angleDifference(getActualAngle(), _currOrbitAngle) : 0;
}

void PlanetModel::overrideInitialPosition(Point3d pos, Point2d vel) {
    _pos = pos;
    // Replaces the unset mark, so the first step does not drop the body onto its guide.
    _lastOrbitPos = pos;
    _dragVel.x = vel.x;
    _dragVel.z = vel.y;
    _orbitData.initAngle = getActualAngle();
    _currOrbitAngle = _orbitData.initAngle;
    _posAnchor = _pos;
}

} // namespace quillory::letter_o

/*
 * Moves a ball under gravity, drag, collisions, soft walls and a springy floor. Each step changes
 * the velocity, moves the ball, pushes it out of other circles and tests the floor last, so the
 * floor sees the corrected place. Speeds are per step, so the motion depends on how often step is
 * called. A finger's pull only sets the velocity and must come before the step that is to use it.
 */
#include "letters/o/orange/orange_roll_model.h"

#include "runtime/random.h"
#include "sound/sound_shortcuts.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

// With gravity at -0.5 this holds a long fall to about -32.8 a step.
constexpr double AIR_DRAG = 0.985;
constexpr double AIR_ROLL_DRAG = 0.95;
constexpr double FLOOR_DAMPING = 0.85;
constexpr double FLOOR_SPRING = 0.9;
constexpr double FLOOR_SPRING_UNSQUASHED = 1.0;
/// A hard landing knocks the orange sideways by up to this share of its speed.
constexpr double LANDING_KICK = 0.05;
/// How deep a finger may push the orange into the floor, and how soon that limit takes hold.
constexpr double MAX_DRAG_SINK = 50;
constexpr double DRAG_SINK_EASE = 0.02;
/// Sinking that makes no sound of rolling.
constexpr double ROLL_SOUND_SINK = 0.015;
constexpr double ROLL_SOUND_SCALE = 0.0045;
constexpr double BOUNCE_SOUND_SCALE = 0.05;
constexpr double COLLISION_SOUND_SCALE = 0.1;
constexpr double COLLISION_PUSH_ACROSS = 0.125;
constexpr double COLLISION_PUSH_UP = 0.5;
constexpr double WALL_SPRING = 0.001;

} // namespace

double OrangeRollModel::getSquash() const {
    const double altitude = getAltitude();
    if (altitude >= 0) return 1;
    // Only half the sink is taken off the height, which keeps the drawn bottom on the floor. At
    // radius 55 and sunk by 22, the height is 44, and Orange::setSquash lifts the centre by 11,
    // from 33 to 44 above the floor.
    return std::max(MIN_SQUASH, (_r1 + 0.5 * altitude) / _r1);
}

void OrangeRollModel::dragToPos(Point2d target, double blend, double damping) {
    const double floorLine = _r1 + _floorY;
    double y = target.y + _dragOffsetY;
    if (y < floorLine) {
        const double sink = floorLine - y;
        // Eases the sink into its limit: 10 becomes 18, 25 becomes 37.5, and 50 or more ends at
        // 50.
        y += std::clamp(DRAG_SINK_EASE * sink, 0.0, 1.0) * (sink - MAX_DRAG_SINK);
    }
    _vel = (_vel * (1 - blend) + (Point2d{target.x, y} - _pos) * blend) * damping;
}

void OrangeRollModel::step(const RollForces& forces) {
    _vel.y += forces.gravity;
    _vel *= AIR_DRAG;
    _pos += _vel;

    if (forces.collisions)
        for (const CollisionCircle& other : *forces.collisions)
            if (other.isSet()) collide(other);
    if (forces.walls) pushOffWalls(*forces.walls);

    const double floorLine = _floorY + _r1;
    if (_pos.y >= floorLine) {
        _rollAngleVel *= AIR_ROLL_DRAG;
        _rollAngle += _rollAngleVel;
    } else {
        touchFloor(forces);
    }
    // Set after touchFloor, which reads the previous step's value so that the bounce sounds only
    // as contact begins.
    _didBounce = _pos.y < floorLine;
}

void OrangeRollModel::collide(const CollisionCircle& other) {
    const Point2d apart = _pos - other.pos;
    const double dist = pointLength(apart);
    if (dist >= _r1 + other.rad) return;
    const double overlap = _r1 + other.rad - dist;
    const double angle = std::atan2(apart.y, apart.x);
    const double cosA = std::cos(angle);
    const double sinA = std::sin(angle);
    // The orange alone moves, by the whole overlap. If the centres coincide, atan2 gives 0 and the
    // push goes along x.
    _pos += Point2d{cosA, sinA} * overlap;
    const Point2d relative = _vel - other.vel;
    // Negative while the two close in. An orange falling at -8 onto a still circle straight below
    // it is slowed to -4.
    const double towardUs = relative.x * cosA + relative.y * sinA;
    _vel.x += towardUs * (-COLLISION_PUSH_ACROSS * cosA);
    _vel.y += towardUs * (-COLLISION_PUSH_UP * sinA);
    fireSoundAtVolume("orange.ostrich.collision", COLLISION_SOUND_SCALE * pointLength(_vel));
}

void OrangeRollModel::pushOffWalls(const Bounds& walls) {
    // Only the speed changes, so the centre can pass a wall before it is drawn back: 100 beyond it
    // adds 0.1 a step.
    if (_pos.x > walls.xMax)
        _vel.x += WALL_SPRING * (walls.xMax - _pos.x);
    else if (_pos.x < walls.xMin)
        _vel.x += WALL_SPRING * (walls.xMin - _pos.x);
}

void OrangeRollModel::touchFloor(const RollForces& forces) {
    _didBounceOnce = true;
    if (_vel.y < forces.gravity) _vel.x += randomPlusMinus(LANDING_KICK * std::abs(_vel.y - forces.gravity));
    const double sink = _floorY + _r1 - _pos.y;
    const double spring = FLOOR_SPRING + (FLOOR_SPRING_UNSQUASHED - FLOOR_SPRING) * forces.squashLimit;
    // Arriving at -20 with a sink of 30 and a squash limit of 0, the orange leaves at 0.85 * (-20
    // + 27) = 5.95.
    _vel.y = FLOOR_DAMPING * (_vel.y + sink * spring);
    _rollAngleVel = _vel.x / _r1;
    if (sink / _r1 > ROLL_SOUND_SINK)
        sustainSoundAboveThreshold("orange.roll", forces.rollSignal * ROLL_SOUND_SCALE * std::abs(_vel.x),
                                   ROLL_SOUND_SINK);
    _rollAngle += _rollAngleVel;
    if (!_didBounce)
        fireSoundAtVolume("orange.bounce", forces.bounceSignal * BOUNCE_SOUND_SCALE * std::abs(_vel.y));
}

} // namespace quillory::letter_o

/*
 * Moves the loose pieces of one layer, a step at a time. The layer advances its pulse and lets
 * overlapping pairs push and rub before it moves the pieces, so a push already counts in the same
 * step. The gravity from setGrav holds until it is set again.
 */
#include "letters/k/kaleidoscope/kaleido_layer.h"

#include "runtime/short_cuts.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

constexpr double FULL_GRAVITY = 0.25;
constexpr double PULSES_PER_RADIAN = 0.015 * 128 / PI;
constexpr double WALL_BOUNCE = 0.7;
constexpr double SPIN_DRAG = 0.98;
constexpr double PUSH = 0.1;
constexpr double LARGEST_RUB = 0.1;

/// Overlapping pieces ease apart, and turn each other like gears.
void stepInteraction(KaleidoElement& a, KaleidoElement& b) {
    if (pointDistance(a.pos, b.pos) >= a.r + b.r) return;
    const Point2d towardB = scalePointToLength(b.pos - a.pos, 1);
    const double rub = ShortCuts::absLimit(cross(towardB, a.vel + b.vel), LARGEST_RUB);
    a.vel -= towardB * PUSH;
    b.vel += towardB * PUSH;
    a.mergeRoteVel(-0.5 * rub / a.r);
    b.mergeRoteVel(0.5 * rub / b.r);
}

} // namespace

void KaleidoElement::step(double spinVel, Point2d gravity, double viscosity, double pulse) {
    const Point2d swirl = Point2d{-pos.y, pos.x} * spinVel;
    // At a viscosity of 0.8, a fifth of the new velocity is swirl, the velocity of a point that
    // turns with the chamber.
    vel = blendPoint2d(swirl, vel + gravity, viscosity);
    pos += vel;
    // The wall check measures its room by this radius, so the radius has to be up to date first.
    r = radii.getBlend(curveBell(pulse));
    rollAlongWall();
    roteVel *= SPIN_DRAG;
    rote = ShortCuts::constrainAngle(rote + roteVel);
}

void KaleidoElement::rollAlongWall() {
    const double room = CHAMBER_RADIUS - r;
    const double overshoot = pointLength(pos) - room;
    if (overshoot <= 0) return;
    const Point2d outward = scalePointToLength(pos, 1);
    // With a room of 80, a piece at 90 overshoots by 10 and is put back at 73.
    pos = outward * (room - WALL_BOUNCE * overshoot);
    // Taking away 1.7 times the outward part reverses it and weakens it: 2 becomes -1.4.
    vel -= outward * ((1 + WALL_BOUNCE) * dot(vel, outward));
    roteVel = -cross(outward, vel) / r;
}

void KaleidoLayer::setGrav(double tilt, double angle) {
    _gravity = polarToPoint(FULL_GRAVITY * tilt, angle);
}

void KaleidoLayer::step(double spinVel) {
    _pulse += spinVel * PULSES_PER_RADIAN * _pulseRate;
    for (int i = 0; i < elements.count(); ++i)
        for (int j = i + 1; j < elements.count(); ++j)
            stepInteraction(elements[i], elements[j]);
    // Four pieces pulse a quarter of a cycle apart.
    for (int i = 0; i < elements.count(); ++i)
        elements[i].step(spinVel, _gravity, _viscosity, _pulse + ratio(i, elements.count()));
}

} // namespace quillory::letter_k

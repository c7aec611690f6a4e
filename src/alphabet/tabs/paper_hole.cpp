/*
 * Simulates and draws a ragged hole whose corners chase targets around a centre. On each `step`,
 * `tear` moves the targets, the corners ease after them, and the flaps are then flicked by the
 * corners' speed and pulled back by a spring. `updateRender` only draws that state and moves
 * nothing on. `reset` has to come first, as it gives the flaps their damping and rest angles.
 */
#include "alphabet/tabs/paper_hole.h"

#include "display/color_tools.h"
#include "runtime/random.h"

namespace quillory {
namespace {

constexpr double FLAP_SHARE_OF_EDGE = 0.33;
constexpr double MAX_FLAP_LENGTH = 30;

/// How hard an edge that moves outward flicks its flap, and how hard the flap springs back.
constexpr double FLICK = 0.005;
constexpr double SPRING = 0.01;

constexpr double SHADOW_LENGTH = 1.5;
constexpr double SHADOW_ALPHA = 0.2;
constexpr double SHADING = 0.2;

void fillTriangle(Graphics& graphics, Point2d a, Point2d b, Point2d c, int color, double alpha) {
    graphics.beginFill(color, alpha);
    graphics.tracePolygon({a, b, c});
    graphics.endFill();
}

/// `light` runs from -1, turned away from the light, to 1.
int shade(int color, double light) {
    return blendColors(color, light >= 0 ? 0xFFFFFF : 0x000000, std::abs(light) * SHADING);
}

} // namespace

PaperHole::PaperHole() {
    innerLayer->setTextureMask(_innerLayerMask.get());
}

void PaperHole::reset(Point2d center) {
    _spokes.fill({.point = center, .target = center});
    // The flaps start upright and still, with rest angles between -81 and 9 degrees.
    for (Flap& flap : _flaps)
        flap = {.restAngle = -PI / 5 + randomPlusMinus(PI / 4), .damping = 0.95 + randomPlusMinus(0.04)};
    for (const auto& layer : getChildren())
        layer->graphics().clear();
}

void PaperHole::step(Point2d center, bool growing, double radius) {
    tear(center, growing, radius);
    for (Spoke& spoke : _spokes) {
        // Half the remaining gap is covered per step, so 40 away means 20, then 10. The speed is
        // kept for `swingFlap`.
        spoke.vel = (spoke.target - spoke.point) / 2;
        spoke.point += spoke.vel;
    }
    // Waits until all corners have moved, since a flap reads the corners at both ends of its edge.
    for (int i = 0; i < NUM_SPOKES; ++i)
        swingFlap(i, center);
}

void PaperHole::tear(Point2d center, bool growing, double radius) {
    constexpr double SECTOR = TWO_PI / NUM_SPOKES;
    const double stride = (0.1 * radius + 24) / (growing ? 1 : 3);
    const double variation = 0.1 * radius + 6;
    for (int i = 0; i < NUM_SPOKES; ++i) {
        const double distance = pointDistance(_spokes[i].target, center);
        // Growing moves only the corners short of the radius, and closing only those beyond it. At
        // radius 100 a growing jump is 18 to 50, so a corner may overshoot, and then it stays put.
        if (growing ? distance >= radius : distance <= radius) continue;
        const double jump = signFromBool(growing) * (stride + randomPlusMinus(variation));
        // Each target keeps to its own 30-degree sector, so the order round the centre holds. The
        // floor of 0 stops a closing jump from coming out on the far side.
        _spokes[i].target =
            center + polarToPoint(std::max(distance + jump, 0.0), i * SECTOR + randomPlusMinus(SECTOR / 2));
    }
}

void PaperHole::swingFlap(int index, Point2d center) {
    const Spoke& from = _spokes[index];
    const Spoke& to = spokeAfter(index);
    const double outward = angleBetweenPoints((from.point + to.point) / 2, center);
    const double outwardSpeed = rotatePoint((from.vel + to.vel) / 2, -outward).x;

    Flap& flap = _flaps[index];
    flap.length = std::min(FLAP_SHARE_OF_EDGE * pointDistance(from.point, to.point), MAX_FLAP_LENGTH);
    // An upright flap catches the full flick and a flat one none. The 1 avoids a division by zero
    // while the hole is still a point.
    flap.angleVel += std::abs(std::cos(flap.angle)) * FLICK * outwardSpeed / (flap.length + 1);
    flap.angleVel -= SPRING * angleDifference(flap.angle, flap.restAngle);
    flap.angleVel *= flap.damping;
    flap.angle += flap.angleVel;
}

bool PaperHole::isMoving() const {
    constexpr double STILL = 0.01;
    return std::ranges::any_of(_flaps, [](const Flap& flap) {
        // Both tests are needed: a flap at the end of its swing has no speed, and one passing its
        // rest angle has no offset.
        return std::abs(flap.angleVel) > STILL || std::abs(flap.angle - flap.restAngle) > STILL;
    });
}

void PaperHole::updateRender(int openingColor, int paperColor, bool masked) {
    for (const auto& layer : getChildren())
        layer->graphics().clear();
    innerLayer->setTextureMask(masked ? _innerLayerMask.get() : nullptr);
    if (masked) fillOpening(_innerLayerMask->graphics(), 0xFFFFFF);
    fillOpening(innerLayer->graphics(), openingColor);
    for (int i = 0; i < NUM_SPOKES; ++i)
        drawFlap(i, openingColor, paperColor);
}

void PaperHole::fillOpening(Graphics& graphics, int color) const {
    graphics.beginFill(color);
    graphics.setDrawToCenter();
    for (const Spoke& spoke : _spokes)
        graphics.lineTo(spoke.point);
    graphics.endFill();
}

void PaperHole::drawFlap(int index, int openingColor, int paperColor) {
    const Flap& flap = _flaps[index];
    const Point2d from = _spokes[index].point;
    const Point2d to = spokeAfter(index).point;
    const double direction = angleBetweenPoints(to, from);
    // Seen from above, an upright flap has its tip on the edge. At length 30 and 30 degrees it
    // reaches 15 over the hole, and a negative angle takes it outwards.
    const Point2d tip =
        (from + to) / 2 + polarToPoint(flap.length * std::sin(flap.angle), direction + HALF_PI);
    const Point2d shadowTip = tip + polarToPoint(SHADOW_LENGTH * flap.length * std::cos(flap.angle), PI / 4);

    const double light = std::cos(direction + PI / 4);
    // Leaning in, the flap shows the paper's colour; folded back, it shows the opening's, lit the
    // opposite way.
    const int color = flap.angle > 0 ? shade(paperColor, light) : shade(openingColor, -light);
    Graphics& top = _topLayer->graphics();
    fillTriangle(top, from, tip, to, color, 1);

    // A hairline along the hinge hides the seam.
    top.lineStyle(1, color, 1, CapsStyle::NONE);
    top.moveTo(from);
    top.lineTo(to);
    top.endLine();

    fillTriangle(_shadowLayer->graphics(), from, shadowTip, to, 0x000000, SHADOW_ALPHA);
}

} // namespace quillory

/*
 * Animates one puff by its age, which runs from 0 to 1. A launch sets all of its state anew, so a
 * spent puff can be used again; step then ages and moves it, and rendering works out each ball's
 * size and place from the age and the launch settings.
 */
#include "letters/k/kettle/steam_puff.h"

#include "runtime/random.h"
#include "threedee/forms/circle_resolution.h"
#include "timing/curves.h"

namespace quillory::letter_k {
namespace {

struct Ball {
    double radius = 0;
    Point2d offset;
};
constexpr Ball BALLS[] = {{8.8, {-6.6, 0}}, {11, {6.6, 0}}, {13.2, {0, 6.6}}};

constexpr double BALL_RESOLUTION = 0.5;
constexpr double SHORTEST_BALL_LIFE = 0.7;
constexpr double BURST_SHARE = 0.2; ///< Of its life, in which a forceful puff reaches its size.
constexpr double GENTLE_SPEED = 2.0 / 3;
constexpr double GENTLE_SMOOTHING = 2.0 / 3;

} // namespace

SteamPuff::SteamPuff(const Ref<ThreeDeePoint>& anchor) : ThreeDeePart(anchor) {
    const CircleResolution resolution(BALL_RESOLUTION);
    for (Ref<ThreeDeeCircle>& ball : _balls)
        ball = addChild(make<ThreeDeeCircle>(anchorPoint, 0));
}

void SteamPuff::launch(Point3d position, Point3d velocity, double force, const ThreeDeeTransform& view) {
    _age.reset();
    _velocity = velocity * blendNumbers(GENTLE_SPEED, 1, force);
    _force = force;
    _rote = TWO_PI * randomFraction();
    for (double& thresh : _fadeThresh)
        thresh = blendNumbers(SHORTEST_BALL_LIFE, 1, randomFraction());
    setCoords(position);
    // The depth is read only after the new position has been located, or it would belong to the
    // previous flight.
    customLocate(view);
    _launchDepth = anchorDepth();
}

void SteamPuff::step() {
    _age.step();
    // At full force the speed falls to nothing by the end of the puff's life; at half force it
    // falls to half.
    setCoords(getCoords() + _velocity * (1 - _force * _age.getProg()));
}

void SteamPuff::customRender(const ThreeDeeTransform& transform) {
    const double age = _age.getProg();
    const double burst = curveEaseOut(std::min(age / BURST_SHARE, 1.0));
    const double size = blendNumbers(burst, age, GENTLE_SMOOTHING * (1 - _force));
    const Point2d spread = polarToPoint(size, _rote);
    for (int i = 0; i < NUM_BALLS; ++i) {
        // A ball with a threshold of 0.8 keeps its full share until age 0.4 and is gone at 0.8.
        const double left = curveEaseOut(1 - fractionBetween(_fadeThresh[i] / 2, _fadeThresh[i], age));
        _balls[i]->setRadius(size * BALLS[i].radius * left);
        _balls[i]->setCoords(BALLS[i].offset.x * spread.x, 0, BALLS[i].offset.y * spread.y);
        _balls[i]->locateAndRender(transform);
    }
}

} // namespace quillory::letter_k

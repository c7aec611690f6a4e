/*
 * Draws an oval body with a set of discs for spots, which follow the ball's spin. Sizes and
 * colours are set apart from drawing, and stay until they are set again. On each render the body
 * is placed first, then the spots are laid out on it from their spun directions, and each goes
 * before or behind the body.
 */
#include "letters/i/toss/ball_toss_ball_form.h"

#include "threedee/forms/three_dee_surface_spot_util.h"
#include "threedee/three_dee_point_set.h"

namespace quillory::letter_i {

namespace {

constexpr int NUM_SPOTS = 13;
constexpr double BODY_ALPHA = 0.9;

// In radii of the ball.
constexpr double SMALL_BALL_SPOT = 0.2;
constexpr double SWOLLEN_BALL_SPOT = 2.0 / 15;
constexpr double SPOT_DISTANCE = 0.935;
constexpr double SPOT_LIFT = 0.01;
constexpr double TOUCH_REACH = 6;

} // namespace

// The radius of 1 is only a start, until setRads is called. The spots are built from
// _speckDataSource, which therefore has to be declared before them.
BallTossBallForm::BallTossBallForm(const Ref<ThreeDeePoint>& anchor, Vector3D axis)
    : ThreeDeePart(anchor), _form(make<ThreeDeeOval>(anchorPoint, 1, 1, axis)),
      _speckDataSource(ThreeDeeSurfaceSpotUtil::generateSpeckData(NUM_SPOTS)),
      _spots(ThreeDeeSurfaceSpotUtil::makeSpecks(anchorPoint, 1, SMALL_BALL_SPOT, _speckDataSource)) {
    _form->setAlpha(BODY_ALPHA);
    addFgClip(_form);
    addFgClips(_spots);
}

void BallTossBallForm::setRads(double radius, double vertRadius, double swell) {
    _form->setR(radius);
    _form->setRadius2(vertRadius);
    // The spots still grow, but less than the ball: 2 * 0.2 = 0.4 for a small one, and 16.5 * 2 /
    // 15 = 2.2 at radius 16.5 and full swell.
    for (const auto& spot : _spots)
        spot->setR(radius * blendNumbers(SMALL_BALL_SPOT, SWOLLEN_BALL_SPOT, swell));
}

void BallTossBallForm::setColors(int bodyColor, int spotColor) {
    _form->setColor(bodyColor);
    for (const auto& spot : _spots)
        spot->setColor(spotColor);
}

void BallTossBallForm::updateSpecks(const ThreeDeeTransform& spin) {
    // Starts from the unspun directions each time, so `spin` is the whole turn so far and not one
    // frame's share.
    _speckData.match(_speckDataSource);
    transformPoints(_speckData, spin);
    ThreeDeeSurfaceSpotUtil::arrangeSpecksOnOval(*_form, _spots, _speckData);
    for (const auto& spot : _spots)
        spot->anchorPoint->scale(SPOT_DISTANCE);
}

void BallTossBallForm::customRender(const ThreeDeeTransform& transform, const ThreeDeeTransform& spin) {
    _form->locateAndRender(transform);
    updateSpecks(spin);
    for (const auto& spot : _spots) {
        spot->locateAndRender(transform);
        // Rendering sets the spot's position, so the lift has to follow it.
        spot->setY(spot->y() - SPOT_LIFT * _form->r);

        const bool onFarSide = spot->getSideCheck() == 1;
        // A spot changes layers only when it has crossed the edge, not on every frame.
        if (onFarSide && isFgClip(*spot)) addBgClip(spot);
        if (!onFarSide && isBgClip(*spot)) addFgClip(spot);
    }
}

bool BallTossBallForm::hitTestPoint(double x, double y, bool) const {
    // At radius 2 a touch within 12 units of the middle counts.
    return pointDistance(globalToLocal({x, y}), _form->position()) < TOUCH_REACH * _form->r;
}

} // namespace quillory::letter_i

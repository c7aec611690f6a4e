/*
 * Animates one raindrop from its fall to the end of its splash. RainDrop keeps place and speed in
 * an upright plane, x across and y up, and writes them into 3D coordinates around a fixed depth.
 * Its owner calls step and then render for each frame. setToSplash swaps the falling ellipse and
 * its gleam for a ring of balls, and when the splash counter has run out, restart readies the same
 * object for another fall. The drop stays hidden until setViz lets its fade-in begin.
 */
#include "letters/r/rain/rain_drop.h"

#include "runtime/random.h"
#include "runtime/system_config.h"
#include "threedee/forms/circle_resolution.h"
#include "threedee/forms/three_dee_circle.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_r {
namespace {

constexpr double SPLASH_BALL_RADIUS = 4;
constexpr double BALL_SIZE_SHARE = 1.6; ///< Of the radius given.
constexpr double RING_RADIUS = 100;
constexpr double HOP_GRAVITY = 0.5;
constexpr double HOP_SPEED = 3;
constexpr double HOP_SPEED_VARIATION = 1.5;
constexpr double SHAPE_RADIUS = 100;
constexpr double GLEAM_SHARE = 1.0 / 3;
constexpr double INTRO_FRAMES = 5;

int splashBallCount() {
    return SystemConfig::iPadEquivalent > 3 ? 7 : 3;
}

} // namespace

ThreeDeeRainDropSplash::ThreeDeeRainDropSplash(const Ref<ThreeDeePoint>& anchor, double radius)
    : ThreeDeePart(anchor), _initR(BALL_SIZE_SHARE * radius) {
    const CircleResolution coarse(CircleResolution::COARSE);
    for (int i = 0; i < splashBallCount(); ++i)
        _balls.push({addChild(make<ThreeDeeCircle>(anchor, _initR)), {}, 0, 0});
}

// Resets hop and speed as well as direction, so it must come before the first setProg of a splash.
// At angle 0 the ring lies flat, across x and depth; at a right angle it stands upright. The
// random turn and speeds keep splashes from looking alike.
void ThreeDeeRainDropSplash::setTiltAngle(double angle) {
    _angOffset = PI * randomFraction();
    for (int i = 0; i < _balls.count(); ++i) {
        Ball& ball = _balls[i];
        const double around = i * TWO_PI / _balls.count() + _angOffset;
        ball.spread = Point3d{std::cos(around) * std::cos(angle), std::sin(around),
                              std::cos(around) * std::sin(angle)} *
                      RING_RADIUS;
        ball.hop = _initR;
        ball.hopVel = HOP_SPEED + HOP_SPEED_VARIATION * randomFraction();
    }
}

// The hop is added up call by call, not worked out from prog, so this must run once a frame. A
// ball starting at 6.4 with speed 3 rises by 2.5, 2, 1.5, 1 and 0.5 to 13.9, then falls. Spread
// and radius do follow prog.
void ThreeDeeRainDropSplash::setProg(double prog) {
    const double radius = _initR * (1 - curveEaseOut(prog));
    for (Ball& ball : _balls) {
        ball.hopVel -= HOP_GRAVITY;
        ball.hop += ball.hopVel;
        ball.circle->setRadius(radius);
        ball.circle->setCoords(ball.spread * prog + Point3d{0, 0, ball.hop});
    }
}

void ThreeDeeRainDropSplash::setColor(int color) {
    for (Ball& ball : _balls)
        ball.circle->setColor(color);
}

void ThreeDeeRainDropSplash::customRender(const ThreeDeeTransform& transform) {
    for (Ball& ball : _balls)
        ball.circle->locateAndRender(transform);
}

RainDrop::RainDrop(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeePart(anchor), _splashForm(make<ThreeDeeRainDropSplash>(anchorPoint, SPLASH_BALL_RADIUS)),
      _normal(make<ThreeDeePoint>(anchorPoint)) {
    for (const Ref<Shape>& shape : {_dropForm, _gleam})
        shape->graphics().setCircleResolution(CircleResolution::COARSE);
    addChild(_splashForm);
    addChild(_dropForm);
    addChild(_gleam);
}

void RainDrop::restart(const Start& start) {
    // A used drop still has a full splash counter; without the reset it would count as complete
    // and be removed at once.
    _splashCounter.reset();
    _introCounter = ProgCounter(start.domeCutoff ? INTRO_FRAMES : 1);
    _isSplashing = false;
    _isViz = false;
    _trackGround = false;
    _currPos = start.pos;
    _vel2d = start.vel;
    setCoords(_currPos.x, start.depth, _currPos.y);

    const double fall = vectorAngle(_vel2d);
    _gleamOffset = {2 * std::sin(fall), -4 * std::cos(fall)};
    const double speed = pointLength(_vel2d);
    // A point one unit ahead along the fall, from which render finds the lean on screen. The
    // velocity must not be zero, as it is divided by its length.
    _normal->setCoords(_vel2d.x / speed, 0, _vel2d.y / speed);
    _splashForm->setVisible(false);
    _dropForm->setVisible(true);
    _gleam->setVisible(true);
}

void RainDrop::setColors(int dropColor, int gleamColor) {
    _splashForm->setColor(dropColor);
    for (const auto& [shape, color, share] :
         {std::tuple{_dropForm.get(), dropColor, 1.0}, std::tuple{_gleam.get(), gleamColor, GLEAM_SHARE}}) {
        Graphics& pen = shape->graphics();
        pen.clear();
        pen.beginFill(color);
        pen.drawCircle(SHAPE_RADIUS);
        pen.endFill();
        // The circle of radius 100 is squeezed into an ellipse: scales of 0.06 and 0.08 give the
        // drop half-axes of 6 and 8, and the gleam gets a third of that.
        shape->setScaleX(share * HALF_WIDTH / SHAPE_RADIUS);
        shape->setScaleY(share * HALF_HEIGHT / SHAPE_RADIUS);
    }
}

void RainDrop::setPos2d(Point2d pos) {
    _currPos = pos;
    updatePos();
}

void RainDrop::step(double groundVel) {
    _introCounter.booStep(_isViz);
    if (_isSplashing) {
        _splashCounter.step();
        _splashForm->setProg(_splashCounter.getProg());
        // A splash on an outline stays where it struck; one on the ground goes on to drift with
        // the ground.
        if (!_trackGround) return updatePos();
    } else {
        _currPos += _vel2d;
    }
    // The ground passes under the running robot, and the rain with it.
    _currPos.x += groundVel / 3;
    updatePos();
}

// The count starts at 1 and is applied at once, so the balls are already on their way in the first
// frame drawn.
void RainDrop::setToSplash(double surfaceAngle, bool onGround) {
    _isSplashing = true;
    _splashForm->setTiltAngle(surfaceAngle);
    _splashCounter.setCount(1);
    _splashForm->setProg(_splashCounter.getProg());
    _trackGround = onGround;
}

void RainDrop::render(const ThreeDeeTransform& transform) {
    // Both points are located first, since the lean is read from their screen places.
    customLocate(transform);
    _normal->customLocate(transform);
    if (_introCounter.getCount() == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    setAlpha(_introCounter.getProg());
    _splashForm->setVisible(_isSplashing);
    _dropForm->setVisible(!_isSplashing);
    _gleam->setVisible(!_isSplashing);
    if (_isSplashing) {
        _splashForm->customRender(transform);
        return;
    }
    // The drop leans along its fall as it is seen.
    const Point2d screen = anchorPoint->vPoint();
    const double lean = angleBetweenPoints(_normal->vPoint(), screen) + HALF_PI;
    _dropForm->setPosition(screen);
    // The gleam's offset turns with the drop, so that it keeps its place on the ellipse.
    _gleam->setPosition(screen + rotatePoint(_gleamOffset, lean));
    _dropForm->setRadRote(lean);
    _gleam->setRadRote(lean);
}

} // namespace quillory::letter_r

/*
 * Runs tears that leave an eye, fall to a floor at z = 0 and burst into a ring of shrinking balls.
 * TearManager times and launches them, and each TearDrop moves itself until it lands, then plays
 * its TearDropSplash and reports itself complete. Finished tears go to a spare list and are
 * launched again, so launch has to clear whatever the last fall left behind. Positions are counted
 * from the manager's floor anchor, with z up and y as depth.
 */
#include "letters/u/face/tears.h"

#include "geometry/maths.h"
#include "runtime/random.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/three_dee_transform.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_u {
namespace {

constexpr double GRAVITY = 0.5;
constexpr double SPLASH_SPREAD = 100;
constexpr double TAIL_LENGTH = 20;

} // namespace

// TearDropSplash

TearDropSplash::TearDropSplash(const Ref<ThreeDeePoint>& anchor, double tearRadius, int color)
    : ThreeDeePart(anchor), _initR(0.8 * tearRadius) {
    for (int i = 0; i < NUM_BALLS; ++i) {
        Ball ball{.circle = make<ThreeDeeCircle>(anchorPoint, _initR)};
        ball.circle->setColor(color);
        addFgClip(ball.circle);
        _balls.push(std::move(ball));
    }
    restart();
}

/// Each splash turns its ring by chance.
void TearDropSplash::restart() {
    const double angOffset = PI * randomFraction();
    for (int i = 0; i < NUM_BALLS; ++i) {
        Ball& ball = _balls[i];
        const double angle = TWO_PI * i / NUM_BALLS + angOffset;
        ball.ring = {SPLASH_SPREAD * std::cos(angle), SPLASH_SPREAD * std::sin(angle), 0};
        ball.hop = _initR;
        ball.hopVel = 1.5 + 0.75 * randomFraction();
    }
    // Puts the balls at the centre at full size, and also takes the first step of their hop.
    setSplashProg(0);
}

// Size and spread follow prog, but the hop builds up from call to call, so this has to be called
// once a frame. A ball with a hopVel of 1.5 rises for 11 calls, hangs on the 12th at 8.25 above
// its start, and is back there after 23.
void TearDropSplash::setSplashProg(double prog) {
    const double radius = _initR * (1 - curveEaseOut(prog));
    for (Ball& ball : _balls) {
        ball.hopVel -= 0.125;
        ball.hop += ball.hopVel;
        ball.circle->setRadius(radius);
        ball.circle->setCoords(ball.ring.x * prog, ball.ring.y * prog, ball.ring.z * prog + ball.hop);
    }
}

void TearDropSplash::updateRender(const ThreeDeeTransform& transform) {
    for (const Ball& ball : _balls)
        ball.circle->locateAndRender(transform);
}

// TearDrop

TearDrop::TearDrop(const Ref<ThreeDeePoint>& anchor, int color)
    : ThreeDeePart(anchor), _splash(make<TearDropSplash>(anchorPoint, RADIUS, color)), _fillColor(color) {}

void TearDrop::launch(Point3d pos, Point3d vel) {
    _pos = pos;
    _vel = vel;
    _isSplashing = _isComplete = false;
    _splashCounter.reset();
    _growCounter.reset();
    // A tear taken from the spares still holds the splash of its last landing.
    removeChild(*_splash);
    setCoords(_pos);
}

void TearDrop::splash() {
    // Set on the floor exactly, since the last step may have gone below it; step then passes this
    // corrected place to setCoords.
    _pos.z = 0;
    _isSplashing = true;
    fireSoundAtVolume("upset.teardrop.splash", 0.25 + 0.75 * randomFraction());
    _splash->restart();
    addFgClip(_splash);
    // customRender draws no drop during a splash, so the last one drawn would otherwise stay on
    // screen.
    graphics().clear();
}

void TearDrop::step() {
    if (_isSplashing) {
        _splashCounter.step();
        _splash->setSplashProg(_splashCounter.getProg());
        _isComplete = _splashCounter.isComplete();
        return;
    }
    _growCounter.step();
    _vel.z -= GRAVITY;
    _pos += _vel;
    if (_pos.z < 0) splash();
    setCoords(_pos);
}

/// A round drop with a pointed tail that trails behind it on screen.
void TearDrop::customRender(const ThreeDeeTransform& transform) {
    if (_isSplashing) {
        _splash->customLocate(transform);
        _splash->updateRender(transform);
        return;
    }
    const double grow = curveEaseOut(_growCounter.getProg());
    const Point2d center = anchorOnScreen();
    const double radius = RADIUS * grow;
    Graphics& pen = graphics();
    pen.clear();
    pen.beginFill(_fillColor);
    pen.drawCircle(center.x, center.y, radius);
    // Screen y runs down while z runs up, so this angle points against the motion on screen. A
    // drop falling straight, with x speed 0 and z speed -4, gives -PI / 2, a tail pointing up.
    const Point2d tail = polarToPoint(TAIL_LENGTH * grow, std::atan2(_vel.z, -_vel.x));
    // At the start of growth the radius can be 0, and a circle of no size has no tangents to join
    // the tail to.
    if (radius > 0) {
        const Point2d sideA = Maths::findTangent(tail, radius, 1);
        const Point2d sideB = Maths::findTangent(tail, radius, -1);
        pen.moveTo(center.x + tail.x, center.y + tail.y);
        pen.lineTo(center.x + sideA.x, center.y + sideA.y);
        pen.lineTo(center.x + sideB.x, center.y + sideB.y);
    }
    pen.endFill();
}

// TearManager

TearManager::TearManager(const Ref<ThreeDeePoint>& anchor, Point2d eyeOnFace, int color)
    : _floorAnchor(make<ThreeDeePoint>(anchor)), _baseCoordsOnFace(eyeOnFace), _tearColor(color) {}

void TearManager::setYOffset(double y) {
    _floorAnchor->y = y;
}

void TearManager::step(const ThreeDeeTransform& transform, double faceX, double faceZ, double eyeRadius,
                       double eyeTouch) {
    _firstTearCounter.step(_freqFactor);
    // The timer waits for the first-tear delay to end. A fully touched eye doubles its pace, and a
    // frequency factor of 0 holds both counters still.
    if (_firstTearCounter.isComplete()) _newTearTimer.step(_freqFactor * (1 + eyeTouch));
    if (_newTearTimer.isComplete()) {
        const Point3d eye = transform.getValuesAsPoint(_baseCoordsOnFace.x, 0, _baseCoordsOnFace.y);
        spawnTear({eye.x + faceX, eye.z + faceZ}, eyeRadius, eyeTouch);
        _newTearTimer.reset();
    }
    // Runs backwards so that removing a tear doesn't shift those still to be visited.
    for (int i = _tears.count() - 1; i >= 0; --i) {
        const Ref<TearDrop> tear = _tears[i];
        tear->step();
        if (!tear->isComplete()) continue;
        removeChild(*tear);
        _tears.remove(i);
        _spareTears.push(tear);
    }
}

/// Each tear leaves the rim a good way round from the last one, within a fan about straight down that
/// widens and quickens while the eye is touched.
void TearManager::spawnTear(Point2d from, double eyeRadius, double eyeTouch) {
    const double spread = blendNumbers(TWO_PI / 3, PI, eyeTouch);
    // Straight down is -PI / 2, and fmod keeps the angle within half the spread on either side. In
    // degrees, with the eye untouched, a last angle of -60 and a random 0: 25.7 + 60 = 85.7, and
    // 60 - 90 - 85.7 = -115.7.
    const double angle =
        spread / 2 - PI / 2 - std::fmod(PI / 7 + 4 * PI / 7 * randomFraction() - _lastReleaseAngle, spread);
    _lastReleaseAngle = angle;
    const double speed = blendNumbers(3, 5, eyeTouch);
    // Starts clear of the rim by two steps' travel: an untouched eye of radius 20 releases its
    // tear 26 from the centre.
    const Point2d start = from + polarToPoint(2 * speed + eyeRadius, angle);
    Ref<TearDrop> tear;
    if (_spareTears.isEmpty()) {
        tear = make<TearDrop>(_floorAnchor, _tearColor);
    } else {
        tear = _spareTears.last();
        _spareTears.pop();
    }
    // Speed in y is between -5 and -10, so the tear also flies forward, away from the face.
    tear->launch({start.x, 0, start.y},
                 {speed * std::cos(angle), -5 - 5 * randomFraction(), speed * std::sin(angle)});
    addChild(tear);
    _tears.push(tear);
}

void TearManager::customRender(const ThreeDeeTransform& transform) {
    // The tears are anchored to this point, so it is located before they are.
    _floorAnchor->customLocate(transform);
    for (const Ref<TearDrop>& tear : _tears)
        tear->locateAndRender(transform);
}

} // namespace quillory::letter_u

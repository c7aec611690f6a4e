/*
 * Moves the W as a rigid body, one step at a time, and poses its wheels from the result. step()
 * takes a velocity from the finger or from gravity, moves the pose by it and then pushes the
 * wheels out of the floor and the water. The contacts found on the way set the wheels' spin, the
 * velocity for the next step and the sounds. The pose in _letterPosAng is what these stages share,
 * and updateRender() places the wheels from it, so it belongs after step() in a frame.
 */
#include "letters/w/wagon/wagon.h"

#include "data/palette.h"
#include "geometry/point_array.h"
#include "sound/sound_shortcuts.h"
#include "touch/touch_tracker.h"

namespace quillory::letter_w {

namespace {

constexpr double DRAG_SPIN_DRAG = 0.92;
constexpr double DRAG_RIGHTING = 0.025;
constexpr double DRAG_SWAY = 3000;
constexpr double FREE_DRAG = 0.99;
constexpr double FREE_SPIN_DRAG = 0.92;
constexpr double COLLISION_STEP = 50;
constexpr double BOUNCE = 0.25;
constexpr double TICKS_PER_RADIAN = 3 / PI;
constexpr double TICK_VOLUME = 0.45;
constexpr double COLLIDE_VOLUME = 0.04;
constexpr double SPLASH_SPEED = 0.5;

/// Which wheel the last pass of a resolution pushed on its own.
enum class Pushed { None, Left, Right };

} // namespace

WagonHandler::WagonHandler(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const Options& options,
                           Ref<WaveModel> water)
    : ThreeDeePartAlias(anchor), _letterThickness(options.letterThickness),
      _wheelOffsetY(options.wheelOffset), _waveHandler(std::move(water)) {
    wheelAnchor = make<ThreeDeePoint>(anchorPoint);
    wheelOffsetAnchor = make<ThreeDeePoint>(wheelAnchor);
    wheelModels = {make<WagonWheelModel>(-WHEEL_X), make<WagonWheelModel>(WHEEL_X)};

    const Palette& colors = *options.wheelColors;
    // Wheels 0 and 1 are the fore pair, 2 and 3 the rear pair, left before right in each. So i % 2
    // picks the axle, and the fore and rear wheels of an axle turn together on one model.
    for (int i = 0; i < 4; ++i) {
        const bool front = i < 2;
        auto wheel = make<WagonWheel>(wheelOffsetAnchor, colors.getColor(front ? "fore.front" : "rear.front"),
                                      colors.getColor(front ? "fore.side" : "rear.side"));
        const double x = wheelModels[i % 2]->getXOffset();
        wheel->setAX(x);
        if (front) {
            wheel->configShadow(wheelOffsetAnchor, x, -_letterThickness / 2, options.shadowColor,
                                *wheelShadowLayer);
            foreLayer->addPart(wheel);
        } else {
            aftLayer->addPart(wheel);
        }
        wheels.push(wheel);
    }

    TouchInterface target = letter.getTouchInterface();
    target.setDepthHandler(TouchDepthHandler::minDepth);
    _touchHandler = make<TouchHandler>(letter, std::move(target), bind(&WagonHandler::onTouch),
                                       bind(&WagonHandler::onRelease), "wagon");
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(anchorPoint);
    _touchHandler->setTranslator(_touchTranslator);
    _touchHandler->setReserve(true);
}

void WagonHandler::replaceTouchForms(Array<Ref<DisplayObject>> forms, DisplayObject& depthObject) {
    _touchHandler->setInterface(TouchInterface::fromDisplayObjectSet(std::move(forms), depthObject));
}

// The wheels grow and move outward together: with a thickness of 100 and an offset of 20, a prog
// of 0.5 puts the fore pair at -60 and the rear pair at 60.
void WagonHandler::setIntroProg(double prog) {
    _introScl = prog;
    for (int i = 0; i < wheels.count(); ++i) {
        wheels[i]->setScale(prog);
        wheels[i]->setAY((_letterThickness / 2 + _wheelOffsetY * prog) * (i < 2 ? -1 : 1));
    }
}

double WagonHandler::getWidthBetweenOuterRims() const {
    return 2 * ((WagonWheel::rimThickness / 2 + _wheelOffsetY) * _introScl + _letterThickness / 2);
}

// Raises the letter until level wheels of this radius clear the floor, but does not lower it: a
// radius of 40 asks for a height of at least 190. The radius must not be 0, as the wheels' spin is
// divided by it.
void WagonHandler::setModelWheelRad(double radius) {
    _wheelR = radius;
    if (_letterPosAng.pt.y < radius + rotationOffsetZ) _letterPosAng.pt.y = radius + rotationOffsetZ;
}

// A full sink leaves 0.75 of the radius for collisions: a wheel of radius 40 then meets the floor
// only when its centre is below 30. The spin still uses the full radius.
void WagonHandler::setWaveSink(double sink) {
    _submergeProg = sink;
    _submergeFrac = 1 - 0.25 * sink;
}

// The axle's offset turns with the wagon. Level, with the letter at (0, 190), axle 0 is at (-135,
// 40) and axle 1 at (135, 40).
Point2d WagonHandler::getWheelPos(int axle) const {
    const double x = axle == 0 ? -wheelX : wheelX;
    return _letterPosAng.pt + rotatePoint({x, -rotationOffsetZ}, _letterPosAng.ang);
}

/// The finger holds the wagon where it took it: its coordinates start at the letter's position.
void WagonHandler::onTouch(const Ref<TouchTracker>& tracker) {
    const Point2d finger = _touchHandler->getCoords();
    tracker->setOffset(_letterPosAng.pt.x + aX() - finger.x, _letterPosAng.pt.y - finger.y);
}

void WagonHandler::step() {
    // Saved before anything moves, because the collision needs both ends of this step's travel for
    // the wheels' paths, their spin and the new velocity.
    lastPosAng = _letterPosAng;
    lastWheelPos = {getWheelPos(0), getWheelPos(1)};
    for (const auto& model : wheelModels)
        model->step();

    if (isDragging()) {
        stepDrag();
    } else {
        // Gravity goes in before the drag, so the first step from rest falls 1.485, and a fall
        // from rest levels off towards 148.5, where the drag takes away what gravity adds.
        vel.pt += Point2d{0, -GRAVITY};
        vel.pt *= FREE_DRAG;
        vel.ang *= FREE_SPIN_DRAG;
    }
    _letterPosAng.pt += vel.pt;
    _letterPosAng.ang += vel.ang;
    stepWheelPenetration();
}

/// Half-way to the finger each frame; the wagon rights itself in the hand and sways as it is pulled.
void WagonHandler::stepDrag() {
    const Ref<TouchTracker>& tracker = _touchHandler->getCurrTracker();
    const Point2d toFinger = tracker->getCoords() - Point2d{_letterPosAng.pt.x + aX(), _letterPosAng.pt.y};
    vel.pt = toFinger * 0.5 + vel.pt * 0.5;
    const double speed = pointLength(vel.pt);
    if (speed > MAX_DRAG_SPEED) vel.pt *= MAX_DRAG_SPEED / speed;

    // The first term turns the wagon back to level, the second lets its base trail behind the
    // pull: level and pulled to the right at 30, it gains -0.01 before the drag.
    vel.ang += -DRAG_RIGHTING * _letterPosAng.ang - std::cos(_letterPosAng.ang) * vel.pt.x / DRAG_SWAY;
    vel.ang *= DRAG_SPIN_DRAG;

    // The grip turns with the wagon.
    const Point2d offset = tracker->getOffset();
    // For the small turn of one step, this is how far the offset moves when it rotates by vel.ang.
    // The offset and the velocity both get it, so that the held spot stays under the finger.
    const Point2d turn = offset - rotatePoint(offset, -vel.ang);
    tracker->addToOffset(turn.x, turn.y);
    vel.pt += turn;
}

bool WagonHandler::checkWheelPenetration(int axle) const {
    const Point2d centre = getWheelPos(axle);
    const double radius = _wheelR * _submergeFrac;
    // The floor at height 0 is solid whatever the water does. Above it the path decides, and it
    // needs three points to enclose an area.
    if (centre.y < radius) return true;
    const PointArray& surface = _wheelPaths[axle];
    return surface.count() > 2 && pointIsInPointArray(surface, centre);
}

/// Tilts the wagon about the other wheel, and lifts it as much as the surface there is steep.
void WagonHandler::pushFromPoint(Point2d wheel, int side, double angleStep, double lift) {
    const double surface = _waveHandler->getSurfaceAngAtPoint(wheel);
    const Point2d toWheel = wheel - _letterPosAng.pt;
    // The angle between the surface and the arm to the wheel divides the push: its cosine goes to
    // the tilt, its sine to the lift. For a level wagon on a flat surface these are about 0.67 and
    // 0.74.
    const double offAngle = angleDifference(std::atan2(toWheel.y, toWheel.x), surface);
    _letterPosAng.ang += side * angleStep * std::abs(std::cos(offAngle));
    _letterPosAng.pt += polarToPoint(std::abs(std::sin(offAngle)) * lift, _letterPosAng.ang + HALF_PI);
}

void WagonHandler::stepWheelPenetration() {
    // The paths come from the travel before any push and stay fixed, while the passes below move
    // the wheel centres out of them.
    const double radius = _wheelR * _submergeFrac;
    for (int axle = 0; axle < 2; ++axle)
        _wheelPaths[axle].match(
            _waveHandler->getPointsInRange(lastWheelPos[axle], getWheelPos(axle), radius, COLLISION_STEP));

    // A tilt by this angle carries a wheel half a unit around the letter's position: 0.5 / 201.8,
    // about 0.0025 radians.
    const double angleStep = 0.5 / hypotenuse(WHEEL_X, rotationOffsetZ);
    bool contact0 = false;
    bool contact1 = false;
    bool bothPassed = false;
    Pushed lastAlone = Pushed::None;
    for (int pass = 0; pass < MAX_RESOLUTION_PASSES; ++pass) {
        const bool in0 = checkWheelPenetration(0);
        const bool in1 = checkWheelPenetration(1);
        if (in0 && in1) {
            _letterPosAng.pt += polarToPoint(1, _letterPosAng.ang + HALF_PI);
            contact0 = contact1 = bothPassed = true;
            lastAlone = Pushed::None;
        } else if (in0) {
            pushFromPoint(getWheelPos(0), -1, angleStep, PUSH_LIFT);
            contact0 = true;
            // Pushing one wheel out can drive the other in. A left push straight after a right
            // one, or the reverse, ends the loop, which could otherwise rock between the two until
            // the passes run out.
            if (std::exchange(lastAlone, Pushed::Left) == Pushed::Right) break;
        } else if (in1) {
            pushFromPoint(getWheelPos(1), 1, angleStep, PUSH_LIFT);
            contact1 = true;
            if (std::exchange(lastAlone, Pushed::Right) == Pushed::Left) break;
        } else {
            break;
        }
    }

    // Only a pass with both wheels in counts as a landing; contact by a single wheel leaves vel.pt
    // as it was.
    if (bothPassed) replaceVelocityAfterLanding();
    for (int axle = 0; axle < 2; ++axle) {
        if (!(axle == 0 ? contact0 : contact1)) continue;
        const Point2d centre = getWheelPos(axle);
        const double surface = _waveHandler->getSurfaceAngAtPoint(centre);
        // Rolling without slip: 12 units along the surface on a radius of 40 give 0.3 radians. The
        // models have already stepped, so they take this spin up in the next step.
        wheelModels[axle]->spinVel = rotatePoint(centre - lastWheelPos[axle], -surface).x / _wheelR;
        vel.ang = (_letterPosAng.ang - lastPosAng.ang) * 0.5;
    }
    stepRollSound();
    stepContactSounds(contact0, contact1);
    for (ProgCounter& counter : _wheelSplashCounters)
        counter.step();
    lastWheelHit0 = contact0;
    lastWheelHit1 = contact1;
}

/// Across the wagon's base the landing bounces back at a quarter; along it the motion is kept. Both are
/// taken relative to the moving water.
void WagonHandler::replaceVelocityAfterLanding() {
    if (isDragging()) {
        // In the hand there is no bounce: the velocity becomes the distance really travelled after
        // the pushes, with its x scaled by the friction factor.
        vel.pt = {_floorFrictionMod * (_letterPosAng.pt.x - lastPosAng.pt.x),
                  _letterPosAng.pt.y - lastPosAng.pt.y};
    } else {
        const double water = _waveHandler->getVelYAtX(_letterPosAng.pt.x);
        // On a level wagon falling at 8 onto water that rises at 2, the local speed is -10, which
        // bounces to 2.5 and leaves 4.5 with the water added back.
        const Point2d local = rotatePoint({vel.pt.x, vel.pt.y - water}, -_letterPosAng.ang);
        vel.pt = rotatePoint({local.x, -BOUNCE * local.y}, _letterPosAng.ang) + Point2d{0, water};
    }
    vel.ang = 0;
}

/// A tick for every sixth of a turn of the faster axle.
void WagonHandler::stepRollSound() {
    const double spin = std::max(std::abs(wheelModels[0]->spinVel), std::abs(wheelModels[1]->spinVel));
    sustainSound("wagon.roll.rolling", spin);
    const double before = totalRollTracking;
    totalRollTracking += spin;
    // Comparing whole ticks before and after gives at most one sound per step, however far the
    // wheel turned.
    if (std::floor(before * TICKS_PER_RADIAN) != std::floor(totalRollTracking * TICKS_PER_RADIAN))
        fireSoundAtVolume("wagon.roll.tick", TICK_VOLUME);
}

/// A knock as a wheel lands; once afloat, a splash for a wheel that meets the water alone.
void WagonHandler::stepContactSounds(bool contact0, bool contact1) {
    const bool newContact = (contact0 && !lastWheelHit0) || (contact1 && !lastWheelHit1);
    if (!newContact) return;
    // The landing has already replaced vel.pt: a level fall at 20 onto still ground is now 5 and
    // knocks at 0.2, or at 0.1 with the sink half done.
    if (_submergeProg < 1) {
        fireSoundAtVolume("wagon.wheel.collide",
                          clampToUnit(COLLIDE_VOLUME * (1 - _submergeProg) * std::abs(vel.pt.y)));
        return;
    }
    if (contact0 == contact1) return;
    ProgCounter& counter = _wheelSplashCounters[contact0 ? 0 : 1];
    if (!counter.isComplete()) return;
    // The wait restarts even when the contact is too slow to splash.
    counter.reset();
    if (std::abs(vel.pt.y) > SPLASH_SPEED) fireSound("wagon.splash.low");
}

void WagonHandler::updateRender(const ThreeDeeTransform& view, const ThreeDeeTransform& letterTotal) {
    _touchTranslator->updateTransform(view);
    // The middle coordinate is depth and the last is height, so the model's y goes in as z. Both
    // anchors are located before the wheels that hang on them.
    wheelAnchor->setCoords(_letterPosAng.pt.x, 0, _letterPosAng.pt.y);
    wheelAnchor->customLocate(view);
    wheelOffsetAnchor->setCoords(0, 0, -rotationOffsetZ);
    wheelOffsetAnchor->customLocate(letterTotal);
    wheelShadowLayer->graphics().clear();
    for (int i = 0; i < wheels.count(); ++i) {
        WagonWheel& wheel = *wheels[i];
        wheel.customLocate(letterTotal);
        wheel.customRender(letterTotal, wheelModels[i % 2]->getRote(), wheelShadowLayer->graphics());
    }
}

} // namespace quillory::letter_w

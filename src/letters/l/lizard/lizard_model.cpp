/*
 * Advances one lizard's numbers frame by frame. updateForm() fills the cross-sections and the eye
 * from the outline; step() then moves the walk on by `speed`, cycles the legs and derives the
 * spine's wave from the front legs' phase. collectRungPresses() reads the legs as they then stand.
 * The drag spring runs apart from all this, with its own offset and velocity.
 */
#include "letters/l/lizard/lizard_model.h"

#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr double FRONT_PHASE = 0.6666;
constexpr double BACK_PHASE = 0.3333;
constexpr double FOOT_LIFT = -75;
constexpr double RUNG_PRESS = -30;
// With a soundFactor of 1, a speed of 2.5 gives a volume of sqrt(0.25) = 0.5, and full volume is
// reached at 10.
constexpr double STEP_LOUDNESS_PER_SPEED = 0.1;

/// The waves start at the neck; the head moves with it as one piece.
constexpr int NECK = 4;
constexpr double BOB_HEIGHT = 30;
constexpr double BOB_PHASE = 0.75;
constexpr double BOB_LENGTH = 1000;
constexpr double SWAY_REACH = -37.5;
constexpr double SWAY_PHASE = 0.85;
constexpr double SWAY_LENGTH = 1500;

constexpr double DRAG_EASING = 0.2;
constexpr double MAX_DRAG_SPEED = 60;
constexpr SpringTuning HELD_SPRING{.k = 0.5, .drag = 0.7};
constexpr SpringTuning LOOSE_SPRING{.k = 0.05, .drag = 0.8};

// For a stride of 300, a foot covers 200 on the ground and half as much again, 100, in the air,
// which adds up to the stride.
WalkModel2D makeWalk(double phase, double stride) {
    return {1, phase, {.groundDist = stride * 2 / 3, .liftHeight = FOOT_LIFT, .airStrideRatio = 0.5}};
}

/// How far a point is on the way from one place to another, judged by its distances from them.
double shareOfWay(Point2d point, Point2d from, Point2d to) {
    // Distances of 30 and 10 give 0.75. The two places must be apart: with all three points on one
    // spot this divides zero by zero.
    return pointDistance(point, from) / (pointDistance(point, from) + pointDistance(point, to));
}

void setFootX(WalkModel2D& walk, double x) {
    for (const int side : {0, 1}) {
        LegModel2D& leg = walk.getLegModel(side);
        leg.footX = leg.iFootX = x + leg.getAirProg() * leg.getGroundDist() / 2;
    }
}

} // namespace

// Lift comes in through spine() and sway is added to both sides alike, so the section moves
// without changing shape: a half width of 50 with a sway of 10 puts the edges at 60 and -40.
std::array<Point3d, 4> LizardModel::Section::corners() const {
    const auto corner = [this](Point2d toSkin, double across) {
        const Point2d skin = spine() + toSkin;
        return CENTER + standUpright(skin, sway + across);
    };
    return {corner(toBottom, bottomWidth), corner(toTop, topWidth), corner(toTop, -topWidth),
            corner(toBottom, -bottomWidth)};
}

// Needs at least five spine points, since the wave is measured from section 4. The 1 and 0 are the
// rungsAhead of the front and back pairs.
LizardModel::LizardModel(int numSpinePoints, double walkDist, double stride)
    : _sections(Array<Section>::filled(numSpinePoints)), _stride(stride),
      _walkDist(walkDist), _front{makeWalk(FRONT_PHASE, stride), 1}, _back{makeWalk(BACK_PHASE, stride), 0} {}

void LizardModel::updateForm(const BezierGroup& outline, Point2d eye) {
    for (int i = 0; i < numSections(); ++i) {
        const auto pointOn = [&](std::string_view path) {
            return outline.getPath(path)->getPoint(i)->toPoint();
        };
        Section& section = _sections[i];
        section.rest = pointOn("spine");
        // Skins are stored relative to the spine, so that lifting the spine carries them along.
        section.toTop = pointOn("skinTop") - section.rest;
        section.toBottom = pointOn("skinBtm") - section.rest;
        section.topWidth = pointOn("widthTop").y;
        section.bottomWidth = pointOn("widthBtm").y;
    }
    // Comes after the loop, because it reads the new sections 1 and 2.
    configEyes(eye);
}

/// Lays the eye flat on the cheek between sections 1 and 2. Both sections' skins are measured from the
/// second.
void LizardModel::configEyes(Point2d eye) {
    const Section& a = _sections[1];
    const Section& b = _sections[2];
    const double along = shareOfWay(eye, a.rest, b.rest);
    const Point2d top = b.rest + blendPoint2d(a.toTop, b.toTop, along);
    const Point2d bottom = b.rest + blendPoint2d(a.toBottom, b.toBottom, along);
    const double down = shareOfWay(eye, top, bottom);
    const double topWidth = blendNumbers(a.topWidth, b.topWidth, along);
    const double bottomWidth = blendNumbers(a.bottomWidth, b.bottomWidth, along);

    const double yaw =
        blendAngle(std::atan2(a.topWidth - b.topWidth, b.toTop.x - a.toTop.x),
                   std::atan2(a.bottomWidth - b.bottomWidth, b.toBottom.x - a.toBottom.x), down);
    const double tilt = std::atan2(top.y - bottom.y, bottomWidth - topWidth) + HALF_PI;
    _eyeNormal = ThreeDeeTransform{rote3dAboutZ(yaw), rote3dAboutX(tilt)}.getValues(1, 0, 0);
    // Built from the resting form and for side 1 only; getEyeCoords() mirrors it and adds the
    // wave.
    _eyeCoords = CENTER + Point3d{eye.x, blendNumbers(topWidth, bottomWidth, down), eye.y};
}

Point3d LizardModel::getEyeCoords(int side) const {
    // The head moves as one piece, so the first section's sway and lift hold for the eye too. With
    // a sway of 5 and an eye 20 out, side -1 lies at -15.
    const Section& nose = _sections.first();
    return {_eyeCoords.x, nose.sway + side * _eyeCoords.y, _eyeCoords.z + nose.lift};
}

void LizardModel::step() {
    _walkDist += speed;
    stepLegs(_back.walk);
    stepLegs(_front.walk);
    // Last, because the wave takes its phase from the front legs just stepped.
    stepSpineWave();
}

/// A foot comes down at every half cycle.
void LizardModel::stepLegs(WalkModel2D& walk) const {
    // The remainder drops when a half cycle is passed: going from 0.48 to 0.53 gives 0.48 and then
    // 0.03, a positive difference. Walking backward it jumps up instead, and the sign of the speed
    // turns that round. At a standstill the difference is zero and nothing sounds.
    const double before = std::fmod(walk.getOsc(), 0.5);
    walk.step(speed);
    const double after = std::fmod(walk.getOsc(), 0.5);
    if (soundFactor > 0 && signFromBool(speed > 0) * (before - after) > 0)
        fireSoundAtVolume("lizard.step",
                          clampToUnit(std::sqrt(soundFactor * STEP_LOUDNESS_PER_SPEED * std::abs(speed))));
}

void LizardModel::stepSpineWave() {
    const double phase = _front.walk.getOsc();
    const double neckX = _sections[NECK].rest.x;
    for (Section& section : _sections) {
        // Sections ahead of the neck clamp to a lag of 0 and so move with it.
        const double bobLag = clampToUnit((neckX - section.rest.x) / BOB_LENGTH);
        const double swayLag = clampToUnit((neckX - section.rest.x) / SWAY_LENGTH);
        // The bob dies away toward the tail: 500 behind the neck its peak is halved, and from 1000
        // on it is gone. The sway below only lags and keeps its full reach.
        section.lift = BOB_HEIGHT * curveBell(BOB_PHASE - phase + bobLag) * (1 - bobLag);
        section.sway = SWAY_REACH * std::cos(TWO_PI * (SWAY_PHASE - phase + swayLag)) * swayIntroProg;
    }
}

void LizardModel::collectRungPresses(Array<RungPress>& presses) {
    for (LizardStride* pair : {&_back, &_front}) {
        for (const int side : {0, 1}) {
            const LegModel2D& leg = pair->walk.getLegModel(side);
            const double press = RUNG_PRESS * logDepressFactor * curveBell(curveEaseOut(leg.getGroundProg()));
            // Stored even when zero, so that a lifted foot doesn't keep its last press. The list
            // takes only real presses and is added to, not cleared.
            pair->presses[side] = press;
            // Rungs are half a stride apart and footX counts from the hips. With a stride of 300,
            // a walk of 600 and footX at 20, 620 / 150 rounds to 4, which makes rung 5 for a front
            // foot.
            if (press != 0)
                presses.push({roundToInt((leg.footX + _walkDist) / (_stride / 2)) + pair->rungsAhead, press});
        }
    }
}

void LizardModel::stepDragCenterTowardsPoint(Point3d target) {
    // The target feeds the velocity and the spring pulls against it, so the body doesn't go all
    // the way: a steady target 100 away holds it at 40, where 0.2 * 100 equals 0.5 * 40.
    _dragVel = blendPoint3d(_dragVel, target, DRAG_EASING);
    if (point3dLength(_dragVel) > MAX_DRAG_SPEED) _dragVel = setPoint3dLength(_dragVel, MAX_DRAG_SPEED);
    springBack(HELD_SPRING);
}

void LizardModel::stepLoose() {
    springBack(LOOSE_SPRING);
}

void LizardModel::springBack(SpringTuning spring) {
    // Velocity changes first and the offset then uses the new value. From rest at an offset of
    // 100, the loose spring gives -4 and leaves 96; the held one gives -35 and leaves 65.
    _dragVel = (_dragVel - _dragOffset * spring.k) * spring.drag;
    _dragOffset += _dragVel;
}

void LizardModel::setStepHeightFactor(double factor) {
    // Scales the constant, not the current lift, so repeated calls don't build up.
    for (LizardStride* pair : {&_back, &_front})
        for (const int side : {0, 1})
            pair->walk.getLegModel(side).setMaxLiftZ(FOOT_LIFT * factor);
}

/// A step of nothing before and after settles which feet are in the air, and then places them.
void LizardModel::setFeetOffsets(double backX, double frontX) {
    for (const auto& [pair, x] : {std::pair{&_back, backX}, {&_front, frontX}}) {
        // Steps the walk directly and not through stepLegs(), so placing the feet makes no sound.
        pair->walk.step(0);
        setFootX(pair->walk, x);
        pair->walk.step(0);
    }
}

} // namespace quillory::letter_l

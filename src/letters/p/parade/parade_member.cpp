/*
 * Moves and draws one marcher. step() turns the walk number into a phase, poses the shape with it,
 * adds the finger's drag, and then steps the pieces worn; updateRender() fills the shape, lets the
 * pieces draw themselves and sorts the depths. The walk, sway and bob go into the shape's points,
 * while the drag and the view shift go into the container's position. The pieces therefore read
 * attach points that leave out the drag.
 */
#include "letters/p/parade/parade_member.h"

#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

constexpr double SHAPE_SCALE = 0.85;
/// The rock, from -2.5° to +2.5°.
constexpr double ROCK_FROM = -0.04363323129985824;
constexpr double ROCK_RANGE = 0.08726646259971647;
constexpr double SWAY = 40;
constexpr double LIFT = 150;
constexpr double BOB = 15;
// This is 0.35 * PI, so the bob runs 0.35 ahead of c and repeats each time c grows by 1.
constexpr double BOB_PHASE = 1.0995574287564276;
/// Samples drawn along the stem's second piece, the front of the chest.
constexpr int CHEST_SAMPLES = 13;

} // namespace

ParadeMember::ParadeMember(DisplayObject& parent, Ref<BezierGroupSequence> walk, int color,
                           std::string_view name)
    : _parentClip(parent), _formGroup(std::move(walk)), _color(color) {
    addFgClip(_letterForm);
    _touchHandler = make<TouchHandler>(parent, TouchInterface::fromDispObj(*this),
                                       bind(&ParadeMember::onTouch), bind(&ParadeMember::onRelease), name);
}

void ParadeMember::setPos(double x, double y, double cycleOffset) {
    _xVal = x;
    _depthVal = y;
    // y is depth, not height on the stage: a marcher at 200 is 1.1 times the size. Call this
    // before addDecoration() and setViewShiftX(), which use the scale and the depth.
    _scl = 1 + 0.0005 * y;
    _cycleOscOffset = cycleOffset;
    _cycleOsc = 0;
}

void ParadeMember::step(double pan, double walk) {
    // The phase trails the band a little, and c runs at about twice it.
    const double c = _cycleOsc + walk + _cycleOscOffset;
    // With walk plus offset held at 1, _cycleOsc goes 0.5, 0.75, 0.875 towards 1, and c towards 2.
    // While the walk advances steadily, the phase settles one frame's advance behind it.
    _cycleOsc = c / 2;

    _formGroup->setProg(curveScurve(c - 0.05), {.linearHandles = true});
    _formGroup->suspendRebuild();
    // Scale and rock come before the shift to _currPos, so they work about the drawing's own
    // origin and not about the stage's. Rebuilding waits until all the changes are made.
    _formGroup->scalePoints(_scl * SHAPE_SCALE);
    _formGroup->rotatePoints(ROCK_FROM + ROCK_RANGE * curveScurve(c + 0.4));

    const double swayX = curveScurve(c + 0.6) * SWAY * _scl;
    // The height runs from 150 to 165 above the origin, times the scale.
    const double bobY = _scl * (-LIFT - BOB * std::abs(std::sin(PI * c + BOB_PHASE)));
    _currPos = {_xVal + swayX, bobY};

    followFinger();
    _formGroup->shiftPoints(_currPos);
    _formGroup->rebuild();
    setPosition({_dragPos.x + _viewShiftX, _dragPos.y});
    if (_motionOscillator) {
        // Adding the difference makes the oscillator's velocity equal to the drag's before its
        // spring and drag act. It exists only if a piece has asked for it.
        _motionOscillator->addVel(_dragVel - _motionOscillator->getVel());
        _motionOscillator->step();
    }
    for (const auto& decoration : _decorations)
        decoration->step(pan);
}

/// A held marcher goes halfway to the finger each frame. Let go, it drifts back very slowly sideways and
/// springs back quickly up and down.
void ParadeMember::followFinger() {
    if (_touchHandler->isEngaged()) {
        const Point2d finger = _touchHandler->getCoords();
        // The mean of the old offset and the finger's offset from the walking place: with the
        // finger 100 away, the marcher goes to 50, 75 and then 87.5.
        _dragOffsetHandlerX.setPos((_dragOffsetHandlerX.getPos() + finger.x - _currPos.x) * 0.5);
        _dragOffsetHandlerY.setPos((_dragOffsetHandlerY.getPos() + finger.y - _currPos.y) * 0.5);
    } else {
        _dragOffsetHandlerX.step();
    }
    _dragOffsetHandlerY.step();
    const Point2d old = _dragPos;
    _dragPos = {_dragOffsetHandlerX.getPos(), _dragOffsetHandlerY.getPos()};
    _dragVel = _dragPos - old;
    _totalPos = _dragPos + _currPos;
}

void ParadeMember::updateRender() {
    _letterForm->graphics().clear();
    BezierPath& stem = *_formGroup->getPath("stem");
    stem.setDistroForSeg(1, CHEST_SAMPLES);
    _formGroup->drawWithPointDistro(_letterForm->graphics(), _color);
    // Set back to one sample before the pieces read their attach points from the same stem.
    stem.setDistroForSeg(1, 1);
    for (const auto& decoration : _decorations)
        decoration->updateRender();
    updateDepths();
}

PointAnglePair ParadeMember::getAttachPointAtFrac(bool useArc, double fraction) const {
    return _formGroup->getPath(useArc ? "arc" : "stem")->getPointAndAngleAtFrac(fraction);
}

void ParadeMember::onTouch(const Ref<TouchTracker>& tracker) {
    const Point2d at = tracker->getCoords();
    tracker->grabAt(_totalPos);
    for (const auto& decoration : _decorations)
        decoration->onTouch(at);
}

void ParadeMember::onRelease(const Ref<TouchTracker>&) {
    for (const auto& decoration : _decorations)
        decoration->onRelease();
}

ParadeDecoration& ParadeMember::addDecoration(Ref<ParadeDecoration> decoration, const Palette& palette) {
    decoration->configWithParent(_parentClip, *this, _scl * SHAPE_SCALE, palette);
    return *_decorations.push(std::move(decoration));
}

SimpleOscillator2d& ParadeMember::configMotionOscillator(double springK, double drag) {
    // Made once and kept inside the marcher, so a piece may hold on to the reference for as long
    // as the marcher lives.
    if (!_motionOscillator) _motionOscillator.emplace(Point2d{}, Point2d{}, springK, drag);
    return *_motionOscillator;
}

} // namespace quillory::letter_p

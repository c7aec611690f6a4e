/*
 * Runs one window place through its opening and turns its figure's head. emerge() only raises a
 * flag; step() then advances the opening counter, lets the emergence counter follow, turns the
 * head and hands the progress to window, figure and shadow. customRender() draws that state and
 * writes the head's position into a shared point that others can hold as a look target. Finished
 * turns and head drags go back to the owner through the two callbacks.
 */
#include "letters/n/neighbors/neighbor_slot.h"

#include "data/palette.h"
#include "runtime/numbers.h"
#include "runtime/random.h"
#include "timing/curve_handler.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

constexpr double SHADOW_ACROSS = 22;
constexpr double SHADOW_UP = 33;
// Tied to the PI / 12 step in getShadowPoints(): 24 steps of 15 degrees make one full turn, so a
// change here needs a matching step there.
constexpr int SHADOW_POINTS = 24;
constexpr double SHADOW_DROP = 38;

/// The figure starts out once the shutter is this far open.
constexpr double FIGURE_START = 0.3;

/// A look aims this far above the target's point, at a face rather than a chin.
constexpr double LOOK_LIFT = 150;

// Counted in calls of step(): with a random fraction from 0 to 1, a look lasts between 100 and 500
// of them.
constexpr double LOOK_TIMEOUT_BASE = 100;
constexpr double LOOK_TIMEOUT_VARIATION = 400;

const CurveHandler& lookTurnCurve() {
    static const NestedCurveHandler curve({CurveHandler::easeOutHandler(), CurveHandler::sCurveHandler()});
    return curve;
}

} // namespace

NeighborSlot::NeighborSlot(const Ref<ThreeDeePoint>& anchor, Vector3D orientation, double width,
                           double height, Sprite& shadowHolder, GazeComplete onGazeComplete,
                           FigureDrag onFigureDrag, const Layers& layers)
    : ThreeDeePart(anchor), _emergeIsVertical(orientation == Vector3D::Z_AXIS),
      _onGazeComplete(std::move(onGazeComplete)), _onFigureDragCallback(std::move(onFigureDrag)) {
    // The window comes first because the figure is built with the window's outer clip.
    _window = make<Window>(anchorPoint, orientation, width, height, *layers.inner, *layers.innerMask,
                           *layers.emergeMask);
    _figure = make<NeighborFigure>(anchorPoint, orientation, *layers.inner, *_window->outerClip(),
                                   *layers.outside, bind(&NeighborSlot::onFigureHeadDrag));
    // Top windows get no shadow, so _shadow stays null for them and code that uses it must check
    // first.
    if (!_emergeIsVertical) {
        _shadow = shadowHolder.addChild(
            make<NeighborShadow>(anchorPoint, getShadowPoints(anchorPoint, SHADOW_ACROSS, SHADOW_UP)));
        _shadow->setVisible(false);
    }
    layers.emerge->addBgClip(_window);
    addFgClip(layers.outside);
    _lookTargetTimeout.resetWithMaxVal(getLookTargetTimeOutLength());
}

ThreeDeePointList NeighborSlot::getShadowPoints(const Ref<ThreeDeePoint>& anchor, double across, double up) {
    ThreeDeePointList points;
    for (int i = 0; i < SHADOW_POINTS; ++i) {
        const double angle = i * PI / 12;
        points.push(make<ThreeDeePoint>(anchor, across * std::cos(angle), 0, up * std::sin(angle)));
    }
    return points;
}

double NeighborSlot::getLookTargetTimeOutLength() {
    return LOOK_TIMEOUT_BASE + LOOK_TIMEOUT_VARIATION * randomFraction();
}

void NeighborSlot::emerge() {
    _emerging = true;
}

// Restarts both the hold time and the turn, so that the end of this turn is reported afresh. Calls
// during a drag are dropped. The point is held by reference, so the head follows when its
// coordinates change.
void NeighborSlot::setLookTarget(const Ref<LookPoint>& target) {
    if (_figure->isBeingDragged()) return;
    _lookTarget = target;
    _hasLookTarget = true;
    _lookTargetTimeout.resetWithMaxVal(getLookTargetTimeOutLength());
    _lookTargetTimeout.reset();
    _lookTransitionCounter.reset();
}

// Straight out of the face toward the viewer, who is on the side of negative y: atan2(-1, 0) is
// -PI / 2.
void NeighborSlot::resetLook() {
    lookAngleH = -PI / 2;
    lookAngleV = 0;
}

Point2d NeighborSlot::getHeadCoords() const {
    return _emerging ? _figure->getHeadVizCoords() : anchorPoint->vPoint();
}

void NeighborSlot::setWindowPalette(const Palette& palette) {
    _window->setPalette(palette);
    if (_emergeIsVertical) return;
    _shadow->setColors(palette.getColor("shadow"), palette.getColor("face"));
    _figure->setTintColor(palette.getColor("inner"));
}

void NeighborSlot::setColors(int skin, int hair, int body) {
    _skinColor = skin;
    _hairColor = hair;
    _bodyColor = body;
    _figure->setColors(skin, hair, body);
}

void NeighborSlot::setHairType(int type) {
    _hairType = type;
    _figure->setHairType(type);
}

void NeighborSlot::step() {
    if (_emerging) {
        _openCounter.step();
        if (_openCounter.getProg() > FIGURE_START) _emergeCounter.step();
    }
    stepLook();
    const double emergence = _emergeCounter.getProg();
    _window->setOpenProg(_openCounter.getProg());
    _figure->setEmerge(emergence);
    _figure->step();
    if (!_emergeIsVertical) placeShadow(emergence);
}

/// The shadow falls on the face below the head, and follows its turn.
void NeighborSlot::placeShadow(double emergence) {
    const double out = curveEaseOut(emergence);
    _shadow->setAX(_figure->getHeadX() * std::cos(lookAngleH) * out);
    // The drop waits for the second half: up to an emergence of 0.5 the clamp gives 0, at 0.75 the
    // curve gets 0.5, and at 1 it gets 1.
    _shadow->setAZ(_figure->getHeadZ() * out * std::sin(lookAngleV) -
                   SHADOW_DROP * curveEaseOut(2 * clampToUnit(emergence - 0.5)));
}

void NeighborSlot::stepLook() {
    stepLookTowardsTarget();
    _lookTargetTimeout.step();
    // Only the flag lapses; _lookTarget stays, and the head goes on following it.
    if (_lookTargetTimeout.isComplete()) _hasLookTarget = false;
}

void NeighborSlot::stepLookTowardsTarget() {
    // Taken before the counter steps, so that the callback fires on the step that completes the
    // turn and not on those after it.
    const bool wasComplete = _lookTransitionCounter.isComplete();
    const double share = _lookTransitionCounter.stepAndApproachValue(1, 0, 1, lookTurnCurve());
    const Point3d head = _figure->getHeadCoords();
    const Point3d target = _lookTarget->at;
    const double dx = target.x - head.x;
    const double dy = target.y - head.y - LOOK_LIFT;
    const double dz = target.z - head.z;
    // Both angles close the same share of their remaining gap. With the head at the origin and the
    // target at (0, 50, 100), dy is -100, so they make for -PI / 2 and PI / 4.
    lookAngleH += angleDifference(std::atan2(dy, dx), lookAngleH) * share;
    lookAngleV += angleDifference(std::atan2(dz, hypotenuse(dy, dx)), lookAngleV) * share;
    if (!wasComplete && _lookTransitionCounter.isComplete()) _onGazeComplete(*this, _lookTarget);
}

void NeighborSlot::customRender(const ThreeDeeTransform& transform, double angle) {
    if (_openCounter.getCount() > 0) {
        _window->setVisible(true);
        _figure->setVisible(true);
        _window->customLocate(transform);
        if (_windowRote == 0)
            _window->customRender(transform);
        else
            _window->customRender(ThreeDeeTransform(transform).insertRotation(rote3dAboutY(-_windowRote)));
        _figure->customLocate(transform);
        _figure->customRender(transform, lookAngleH, lookAngleV);
        if (_shadow) {
            _shadow->setVisible(true);
            if (angle == 0) {
                _shadow->customLocate(transform);
                _shadow->customRender(transform);
            } else {
                // Only the shadow is turned back by the angle.
                const ThreeDeeTransform turned =
                    ThreeDeeTransform(transform).insertRotation(rote3dAboutY(-angle));
                _shadow->customLocate(turned);
                _shadow->customRender(turned);
            }
        }
    } else {
        _window->setVisible(false);
        _figure->setVisible(false);
        // The window's masks hang in the shared mask sprites, not under the window, so hiding it
        // would leave their shapes behind.
        _window->clearDrawing();
        if (_shadow) _shadow->setVisible(false);
    }
    // Runs for closed slots as well, so that whoever looks at this one has a current point.
    updateLookSourceCoords();
}

} // namespace quillory::letter_n

/*
 * Joins one jellyfish's model, its drawing and the touches on its head. A touch that lands on the
 * drawing wakes the model. Each step then blends the circling guide point with the finger's place,
 * by how firmly the finger has hold, and gives the model the result as its target. Drawing follows
 * separately, with a tint set by depth.
 */
#include "letters/j/jellyfish/jellyfish_handler.h"

#include "data/palette.h"
#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr double MAX_DRIFT_SPIN = 0.1 * PI;
constexpr double GRIP_RATE = 0.75;
constexpr double LOOSEN_RATE = 0.1;
constexpr double MAX_DIMMING = 0.5;
constexpr double DIMMING_DEPTH = 250;
constexpr double HEAD_RADIUS = 150;

} // namespace

JellyFishHandler::JellyFishHandler(const Ref<ThreeDeePoint>& anchor, const Start& start,
                                   const BezierGroup& head, const Palette& palettes, int bgColor,
                                   double guideRadius)
    : _model(make<JellyfishModel>(
          start.pos, ThreeDeeTransform{rote3dAboutZ(start.facingZ), rote3dAboutX(start.facingX)}, head)),
      _render(make<JellyfishRender>(anchor, _model, *palettes.getPalette(start.palette), bgColor)),
      _bgColor(bgColor),
      _guidePoint(ThreeDeeTransform{rote3dAboutX(TWO_PI * start.guideFrac)}.getValues(0, guideRadius, 0)),
      _touchHandler(*_render->head, {}, bind(&JellyFishHandler::onHeadTouch), {},
                    std::string("jellyfish.").append(start.palette)) {
    _model->setDriftVel({0, 0, start.driftZ});
    const double angleY = PI * randomFraction();
    const double angleZ = PI * randomFraction();
    _model->setDriftSpin(angleY, angleZ, randomPlusMinus(MAX_DRIFT_SPIN));
}

void JellyFishHandler::onHeadTouch(const Ref<TouchTracker>& touch) {
    const Point2d finger = touch->getGlobalCoords();
    if (!_render->hitTestPoint(finger.x, finger.y, true)) return;
    _model->wake();
    _isDragTouch = true;
}

void JellyFishHandler::step(const ThreeDeeTransform& view, const ThreeDeeTransform& guideTransform,
                            double pulseNudge) {
    stepDrag();
    const Point3d guide = guideTransform.getValuesFromPoint(_guidePoint);
    // The finger is taken to lie in the view's plane y = 0, with its screen y negated to serve as
    // z. The reversed view brings it into the same space as the guide, so that the two can be
    // blended.
    const Point3d finger = view.getReverseTransform().getValues(_touchCoords.x, 0, -_touchCoords.y);
    const double drag = _dragCounter.getProg();
    _model->step(blendPoint3d(guide, finger, curveScurve(drag)), pulseNudge, drag);
}

/// It follows a finger only once it has opened fully.
void JellyFishHandler::stepDrag() {
    const bool isHeld = _isDragTouch && _touchHandler.isEngaged() && _model->getEmergeFrac() > 0.5;
    // Tracking starts when unfolding passes 0.75, before the grip may tighten. The last place is
    // kept after release, so the target eases back to the guide from there.
    if (isHeld) _touchCoords = _touchHandler.getCoords();
    _dragCounter.step(isHeld && !_model->isEmerging() ? GRIP_RATE : -LOOSEN_RATE);
}

void JellyFishHandler::updateRender(const ThreeDeeTransform& view, double dimmestY) {
    _render->locateAndRender(view);
    const double y = _render->head->anchorPoint->py;
    // Halfway through the 250 units before dimmestY, the tint is 0.25.
    _render->setTint(_bgColor, MAX_DIMMING * fractionBetween(dimmestY - DIMMING_DEPTH, dimmestY, y));
}

bool JellyFishHandler::headOverlaps(const JellyFishHandler& other) const {
    const double apart =
        pointDistance(_render->head->anchorPoint->vPoint(), other._render->head->anchorPoint->vPoint());
    // Depth acts as a scale here: heads at 1 and 0.8 overlap up to 150 * 1.8 = 270 apart.
    return apart <= HEAD_RADIUS * (depth() + other.depth());
}

} // namespace quillory::letter_j

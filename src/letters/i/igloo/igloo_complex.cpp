/*
 * Runs the igloo's hinged front. Each step takes the opening angle from the finger or from the
 * spring, plays the sound, reports a shutting and then passes the angle to _hingedTransform. The
 * finger also picks the spring's target, which decides where the front goes once released.
 */
#include "letters/i/igloo/igloo_complex.h"

#include "data/palette.h"
#include "sound/sound_shortcuts.h"

#include <algorithm>

namespace quillory::letter_i {

namespace {

constexpr double MAX_OPEN_ANG = IglooTransformHingedSide::MAX_OPEN_ANG;
/// The drag that opens it all the way, in the igloo's units.
constexpr double FULL_DRAG = 100;
/// Let go beyond this angle, it springs open.
constexpr double LATCH_ANGLE = 0.4 * MAX_OPEN_ANG;

/// A touch that stays within these is a tap, and gets a nudge that gives the door away.
constexpr double TAP_ANGLE = PI / 16;
constexpr double TAP_DRAG = 5;
constexpr double NUDGE = 0.015;

constexpr double SILENT_SWING = 0.0001;
constexpr double LOUDEST_SWING = PI / 20;

} // namespace

IglooComplex::IglooComplex(const Ref<ThreeDeePoint>& anchor, Invoker<void()> onShut)
    : ThreeDeePart(anchor), _onShut(std::move(onShut)),
      _touchHandler(TouchHandler::makeForDisplayObject(*this, bind(&IglooComplex::onTouch),
                                                       bind(&IglooComplex::onRelease), "igloo")) {
    addPart(_dome);
    addPart(_entrance);
    _hingeModel.setLooping(false);
}

void IglooComplex::setPaletteWithTint(const Palette& palette, int tint) {
    _entrance->setIglooPalette(*palette.getPalette("entrance"));
    _dome->setPaletteWithTint(*palette.getPalette("brick"), tint);
}

void IglooComplex::setHingedSectionFade(double amount, int color) {
    for (const auto& brick : _hingedTransform.getAllSwingBricks())
        brick->setFade(amount, color);
}

void IglooComplex::onRelease(const Ref<TouchTracker>& tracker) {
    // _maxOpenOnDrag starts at the angle found on touch, so touching a front that already stands
    // open is no tap. The nudge adds speed but keeps the spring's target.
    if (tracker && _maxOpenOnDrag < TAP_ANGLE && tracker->getRelativeCoords().x < TAP_DRAG)
        _hingeModel.addLinearVel(NUDGE);
}

void IglooComplex::step() {
    const double before = openAngle();
    if (_touchHandler->isEngaged())
        followFinger();
    else
        swingFreely();

    if (std::abs(_hingeModel.getVel()) > SILENT_SWING)
        sustainSound("igloo.open", std::abs(openAngle() - before) / LOUDEST_SWING);
    // The exact comparison with 0 works because both the clamp in followFinger and the stop in
    // swingFreely set precisely 0. It fires once per shutting, even under the finger.
    if (openAngle() == 0 && before != 0) _onShut();
    _hingedTransform.setOpenAngle(openAngle());
}

void IglooComplex::followFinger() {
    const double wanted = _initDragAngle + MAX_OPEN_ANG * _touchHandler->getRelativeCoords().x / FULL_DRAG;
    // Each step closes half the gap to the finger. From shut, a steady pull of 50 wants 0.5 of
    // MAX_OPEN_ANG and gives 0.25, 0.375, then 0.4375, which passes the latch at 0.4.
    const double angle = std::clamp(blendNumbers(openAngle(), wanted, 0.5), 0.0, MAX_OPEN_ANG);
    _hingeModel.setPos(angle);
    _hingeModel.setTarget(angle > LATCH_ANGLE ? MAX_OPEN_ANG : 0);
    _maxOpenOnDrag = std::max(_maxOpenOnDrag, angle);
}

void IglooComplex::swingFreely() {
    _hingeModel.step();
    // Shut is a hard stop without a bounce, while a swing past fully open is left to the spring.
    if (openAngle() >= 0) return;
    _hingeModel.setPos(0);
    _hingeModel.clearVel();
}

void IglooComplex::customRender(const ThreeDeeTransform& transform) {
    _dome->locateAndRender(transform);
    _entrance->locateAndRender(transform);
    updateDepths();
}

} // namespace quillory::letter_i

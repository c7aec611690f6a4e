/*
 * Turns a solid a little with each step and hands the new transform to the subclass to draw. The
 * disc behind it is both the touch area and the mark of selection.
 */
#include "alphabet/modal/quiz_shape.h"

#include "display/display_short_cuts.h"
#include "sound/sound_shortcuts.h"

namespace quillory {
namespace {

constexpr double DISC_RADIUS = 155;

} // namespace

QuizShape::QuizShape(const QuizColors& colors, const Turning& turning)
    : _colors(colors), _anchorPoint(ThreeDeePoint::makeRoot(turning.focalDepth)), _turning(turning),
      _hitZone(addBgClip(makeCircleShape(colors.select, DISC_RADIUS))),
      _touchHandler(
          make<TouchHandler>(*this, TouchInterface::fromDispObj(*_hitZone), bind(&QuizShape::onTouch))) {
    // Unseen, the disc still serves as the touch area.
    _hitZone->setAlpha(0);
}

void QuizShape::step() {
    // A speed of -0.1 is a thousandth of a turn backwards per step, so a full turn takes 1000
    // steps.
    _prog = wrapToUnit(_prog + _turning.speed / 100);
    const Rote3d spin = rote3dAboutZ(TWO_PI * _prog);
    // Starts from a copy of the resting pose each time, so rounding errors do not build up.
    ThreeDeeTransform transform = _turning.atRest;
    updateForm(_turning.axis == SpinAxis::Upright ? transform.pushRotation(spin)
                                                  : transform.insertRotation(spin));
}

void QuizShape::onTouch() {
    fireSound("quiz.item.toggle");
    _isSelected = !_isSelected;
    _hitZone->setAlpha(_isSelected ? 1 : 0);
}

} // namespace quillory

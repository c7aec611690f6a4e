#include "letters/h/hand/hand.h"

#include "geometry/bezier/bezier_group.h"

namespace quillory::letter_h {

Hand::Hand(BezierGroup& drawing, double scale, const Palette& palette, Invoker<void(int)> onFingerPress) {
    drawing.scalePoints(scale);
    _model = make<HandModel>(drawing, *this, std::move(onFingerPress));
    _render = addChild(make<HandRender>(_model, drawing, scale, palette));
}

/// A head draws its fingertip only part of the way after it, so that the finger lags softly.
Point2d Hand::tipPulled(int finger, Point2d toward) const {
    constexpr double PULL = 0.25;
    return blendPoint2d(getFingerSpinePositionAndAngle(finger, 1).pt, toward, PULL);
}

} // namespace quillory::letter_h

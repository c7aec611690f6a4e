/*
 * Draws a mallet as a cylinder with a round head, sized from its model, and passes touches to its
 * owner. After the model's sizes change, onModelUpdate has to run before the next drawing.
 */
#include "letters/x/xylophone/xylophone_mallet.h"

#include <cmath>

namespace quillory::letter_x {

XylophoneMallet::XylophoneMallet(const Ref<ThreeDeePoint>& anchor, Ref<MalletModel> model,
                                 TouchCallback onTouch, std::string_view touchName)
    : ThreeDeePart(anchor), stem(make<ThreeDeeCylinder>(anchorPoint, 1, 1, Vector3D::X_AXIS)),
      tip(make<ThreeDeeCircle>(anchorPoint, 1)), _model(std::move(model)),
      _onTouchCallback(std::move(onTouch)), _touchHandler(*this, TouchInterface::fromDispObj(*this),
                                                          bind(&XylophoneMallet::onTouch), {}, touchName) {
    stem->setColors(_model->stemColor, _model->stemColor, _model->stemColor);
    tip->setColor(_model->tipColor);
    addFgClip(tip);
    addFgClip(stem);
    onModelUpdate();
    _touchHandler.setSticky(false);
    _touchHandler.setPickup(true);
}

/// The head sits on the stem's end, which reaches just inside it.
void XylophoneMallet::onModelUpdate() {
    const MalletModel& m = *_model;
    tip->setRadius(m.tipRad);
    stem->setRadius(m.stemRad);
    // This is how far from the head's centre the stem's edge meets the head; tipRad must not be
    // less than stemRad. With radii 10 and 6 it is 8, so for a totalLength of 100 and no
    // gripOffset the stem runs from -50 to 42 and the head is centred at 50.
    const double headInset = std::sqrt(m.tipRad * m.tipRad - m.stemRad * m.stemRad);
    stem->setLength(m.totalLength - headInset);
    tip->setAX(m.gripOffset + m.totalLength / 2);
    stem->setAX(m.gripOffset - headInset / 2);
}

/// The head goes behind the stem whenever the stem's head end turns away.
void XylophoneMallet::customRender(const ThreeDeeTransform& transform) {
    // The stem is rendered before its disc2 is asked which way it faces.
    stem->locateAndRender(transform);
    tip->locateAndRender(transform);
    if (sideCheckTracker.update(stem->disc2->getSideCheck()))
        setChildIndex(*tip, sideCheckTracker.getVal() == 1 ? 0 : 1);
    if (_introProg < 1) {
        ThreeDeeDisc& grip = *stem->disc1;
        // At the start of the intro the grip end is as wide as it is high, and it narrows to its
        // true view by the end: scales of 0.2 across and 1 up give 0.6 halfway.
        grip.setScaleX(blendNumbers(grip.scaleY(), std::abs(grip.scaleX()), _introProg));
    }
}

void XylophoneMallet::onTouch(const Ref<TouchTracker>&) {
    _onTouchCallback(*this);
}

void XylophoneMallet::setTouchActive(bool active) {
    _touchActive = active;
    updateTouchActive();
}

void XylophoneMallet::updateTouchActive() {
    _touchHandler.setActive(_touchActive && _model->readyForTouch());
}

} // namespace quillory::letter_x

/*
 * Builds and draws an eyeball of stacked discs under a lid form, and a hole for the nostril. How
 * far the lids stand open comes from two separate values, the wanted openness and the blink, which
 * updateOpen combines whenever either is set. Rendering works on a copy of the body's transform,
 * turned once for the ball and then further for the lids, so the ball has to be drawn first.
 */
#include "letters/z/zebra/zebra_eye.h"

#include "data/palette.h"
#include "letters/z/zebra/eyelid_form.h"
#include "parts/stacked_disc_eye.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "timing/curves.h"

#include <algorithm>

namespace quillory::letter_z {

namespace {

constexpr double EYE_BULGE = 0.5;
constexpr double EYE_GLINT = 0.3125;
constexpr int EYE_DISCS = 5;
constexpr double NOSTRIL_DEPTH = 40;

} // namespace

ZebraEye::ZebraEye(const Ref<ThreeDeePoint>& anchor, double radius, const Palette& eyePalette, int lidTint)
    : ZebraPart(anchor) {
    // The ball is smaller than the lids' radius by a quarter of the lid weight, and the bulge and
    // glint are shares of this reduced radius.
    const double ball = radius - 0.25 * EyelidForm::EYELID_WEIGHT;
    _form = make<StackedDiscEye>(anchorPoint, ball, ball * EYE_BULGE, ball * EYE_GLINT, EYE_DISCS);
    _form->setColors(eyePalette.getColor("base"), eyePalette.getColor("gleam"));
    _eyelid = make<EyelidForm>(anchorPoint, _form);
    _eyelid->config(radius, *eyePalette.getPalette("lid"), lidTint, 1.0);
    addFgClip(_eyelid);
    _eyelid->setOpen(1);
}

Ref<ThreeDeeDisc> ZebraEye::getHitForm() const {
    return _form->getBaseForm();
}

void ZebraEye::setOpen(double open) {
    _currOpenVal = open;
    updateOpen();
}

void ZebraEye::setBlink(double prog) {
    // A triangle over the blink: progress 0.25 and 0.75 both give 0.5, 0.5 gives 1, and either end
    // gives 0, so a finished blink leaves the lids as open as setOpen asks.
    const double shut = prog < 0.5 ? 2 * prog : 2 - 2 * prog;
    _blinkProg = 1 - curveScurve(shut);
    updateOpen();
}

void ZebraEye::updateOpen() {
    // The smaller value wins, so a blink can close an open eye but cannot open a shut one.
    _eyelid->setOpen(std::min(_currOpenVal, _blinkProg));
}

/// The eyeball looks out of the face; the lids lie across it at the body's angle. Their end caps show only
/// while the eye is meant to be fully shut.
void ZebraEye::customRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform turned = transform;
    turned.insertRotation(rote3dAboutZ(-HALF_PI));
    _form->customLocate(turned);
    _form->customRender(turned);
    // This adds to the quarter turn already made for the ball, which puts the lids half a turn
    // about Z from the body's transform.
    turned.insertRotation(rote3dAboutZ(-HALF_PI));
    turned.insertRotation(rote3dAboutY(_rote));
    _eyelid->customLocate(turned);
    // A blink leaves _currOpenVal alone, so even its fully shut moment passes false here.
    _eyelid->customRender(turned, _currOpenVal == 0);
}

ZebraNostril::ZebraNostril(const Ref<ThreeDeePoint>& anchor, double radius, const Palette& nostrilPalette)
    : ZebraPart(anchor),
      hole(make<ThreeDeeHoleNoMask>(anchorPoint, radius, NOSTRIL_DEPTH, Vector3D(0, -1, 0))) {
    hole->setColors(nostrilPalette.getColor("rim"), nostrilPalette.getColor("inner"));
    addFgClip(hole);
}

void ZebraNostril::customRender(const ThreeDeeTransform& transform) {
    hole->customLocate(transform);
    hole->customRender(transform);
}

} // namespace quillory::letter_z

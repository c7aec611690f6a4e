/*
 * Builds and animates a drum on a marcher's stem, with a stick that follows the beat and strikes
 * hard when touched. The drum's step reduces the beat and the touch counter to two numbers from 0
 * to 1, and the stick blends them into one swing angle. On each draw the stem gives a transform,
 * the attach point is located with it, and the shell, braces and stick follow from there.
 */
#include "letters/p/parade/parade_drum.h"

#include "data/palette.h"
#include "display/graphics.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_p {

// In units of scale, the bulb's centre is 208 from the hinge, so at the contact angle, whose sine
// is 0.15, it has moved 31.2 of the hinge's 40 offset. The 8.8 left over is just under the bulb's
// radius of 10.
DrumStick::DrumStick(const Ref<ThreeDeePoint>& anchor, double scale, const Palette& palette)
    : ThreeDeePart(anchor), _bulbR(10 * scale), _contactAngle(std::asin(0.15)) {
    _restAngle = _contactAngle - PI / 8;
    _restAngleBig = _contactAngle - HALF_PI;
    _swivelHingePoint = make<ThreeDeePoint>(anchorPoint, -210 * scale, -40 * scale, 0);
    _bulb = make<ThreeDeeCircle>(_swivelHingePoint, _bulbR);
    const double rodR = 6 * scale;
    // Sets the bulb's centre back so that the rim of the rod's end lies on the bulb's surface:
    // with radii 10 and 6 that is sqrt(100 - 36) = 8 beyond the rod's 200.
    _bulb->setAX(std::sqrt(_bulbR * _bulbR - rodR * rodR) + 200 * scale);
    _bulb->setColor(palette.getColor("tip"));
    _rod = make<ThreeDeeCylinder>(_swivelHingePoint, rodR, 200 * scale, Vector3D::X_AXIS);
    _rod->setAX(100 * scale);
    _rod->setColors(palette.getColor("end"), palette.getColor("tip"), palette.getColor("base"));
    addFgClip(_bulb);
    addFgClip(_rod);
    step(0, 0);
}

void DrumStick::step(double beat, double hit) {
    // With hit at 0 only the beat counts, and with hit at 1 the stick is at the contact angle
    // whatever the beat. In between, the strike pulls it further back: at hit 0.5 the strike angle
    // is 45 degrees short of contact, while the beat's own rest angle is only 22.5 short.
    const double swing = blendAngle(_restAngle, _contactAngle, beat);
    const double strike = blendAngle(_restAngleBig, _contactAngle, hit);
    _swingAngle = blendAngle(swing, strike, curveEaseOut(hit));
    _bulb->setRadius(blendNumbers(_bulbR, 1.5 * _bulbR, hit));
}

void DrumStick::updateRender(const ThreeDeeTransform& transform) {
    ThreeDeeTransform work = transform;
    // The hinge is located before the swing is inserted, so it stays put while the bulb and rod
    // turn about it. The caller must already have located the stick itself.
    _swivelHingePoint->customLocate(work);
    work.insertRotation(rote3dAboutZ(_swingAngle));
    _bulb->locateAndRender(work);
    _rod->locateAndRender(work);
}

void ParadeDrum::configForms(ParadeMember& member, double s, const Palette& palette) {
    _anchorPoint = ThreeDeePoint::makeRoot(2000);
    _attachPoint = make<ThreeDeePoint>(_anchorPoint, 140 * s, 0, -90 * s);
    _baseForm = make<ThreeDeeCylinder>(_attachPoint, 120 * s, 120 * s, Vector3D::Y_AXIS);
    _baseForm->setColors(palette.getColor("rim.outer"), palette.getColor("rim.outer"),
                         palette.getColor("side"));
    _innerForm = make<ThreeDeeHoleNoMask>(_attachPoint, 114 * s, -10 * s, Vector3D::Y_AXIS);
    _innerForm->setAY(-60 * s);
    _innerForm->setColors(palette.getColor("rim.inner"), palette.getColor("head"));
    if (!SystemConfig::iPadEquivalentAtLeast(4)) _fluteLayer->graphics().setCircleResolution(0.33);
    // The braces stand 30 degrees apart at radius 122, just outside the shell's 120, and run the
    // full height of the shell from -60 to 60.
    for (int i = 0; i < NUM_BRACES; ++i) {
        const double angle = TWO_PI * i / NUM_BRACES;
        const double x = 122 * s * std::cos(angle);
        const double z = 122 * s * std::sin(angle);
        _flutePointsFore.push(make<ThreeDeePoint>(_attachPoint, x, -60 * s, z));
        _flutePointsAft.push(make<ThreeDeePoint>(_attachPoint, x, 60 * s, z));
    }
    _pipeSideColor = palette.getColor("pipe.side");
    _pipeEndColor = palette.getColor("pipe.end");
    _braceR = 4 * s;
    _stick = make<DrumStick>(_attachPoint, s, *palette.getPalette("stick"));
    _stick->setAY(-55 * s);

    member.addBgClip(_formShell);
    _formShell->addBgClip(_baseForm);
    _baseForm->addFgClip(_fluteLayer);
    _formShell->addFgClip(_innerForm);
    member.addFgClip(_stick);
}

void ParadeDrum::onTouch(Point2d) {
    _touchDrumBeatCounter.reset();
    _isDrumming = true;
}

/// A touch lifts the stick most of the way on its first frame, strikes on the second with the sound, and
/// eases it back over the rest.
void ParadeDrum::step(double) {
    double hit = 0;
    if (_isDrumming) {
        const double before = curveEaseOut(_touchDrumBeatCounter.getProg());
        _touchDrumBeatCounter.step();
        const double now = curveEaseOut(_touchDrumBeatCounter.getProg());
        // As now rises to 0.1, hit falls from 1 towards 0, which draws the stick back; at 0.1 it
        // leaps to 1 for the blow and then dies away. It is 0 again at the end, so the beat takes
        // over smoothly.
        hit = now < 0.1 ? 1 - curveEaseOut(fractionBetween(0, 0.1, now))
                        : 1 - curveEaseOut(fractionBetween(0.1, 1, now));
        if (_touchDrumBeatCounter.isComplete()) _isDrumming = false;
        if (before < 0.1 && now >= 0.1) fireSoundAtVolume("parade.drum", 1);
    }
    // The beat value is 0 at progress 0 and 1 and reaches 1 at 0.5, with a sharp turn there, so
    // the stick taps the head and bounces off. At 0.25 it is about 0.29.
    _stick->step(1 - std::abs(std::cos(PI * _oscProg)), hit);
}

void ParadeDrum::updateRender() {
    _localTransform = carryOnStem(*_anchorPoint, 0.2);
    _attachPoint->customLocate(_localTransform);
    _baseForm->locateAndRender(_localTransform);
    _innerForm->locateAndRender(_localTransform);
    customLocatePoints(_flutePointsFore, _localTransform);
    customLocatePoints(_flutePointsAft, _localTransform);
    drawBraces();
    _stick->customLocate(_localTransform);
    _stick->updateRender(_localTransform);
    // Puts the braces back at index 2 once the base form has been rendered, keeping two of its
    // children beneath them.
    _baseForm->setChildIndex(*_fluteLayer, 2);
}

// Uses the depth and screen position of the brace points, so both lists must have been located for
// this frame.
void ParadeDrum::drawBraces() {
    Graphics& pen = _fluteLayer->graphics();
    pen.clear();
    for (int i = 0; i < NUM_BRACES; ++i) {
        const ThreeDeePoint& fore = *_flutePointsFore[i];
        const ThreeDeePoint& aft = *_flutePointsAft[i];
        const double width = fore.depth() * _braceR;
        pen.lineStyle(2 * width, _pipeSideColor);
        pen.moveTo(fore.vx, fore.vy);
        pen.lineTo(aft.vx, aft.vy);
        // The stroke is switched off before the end is filled, so the circle's diameter stays
        // equal to the pipe's thickness of 2 * width.
        pen.lineStyle();
        pen.beginFill(_pipeEndColor);
        pen.drawCircle(fore.vx, fore.vy, width);
        pen.endFill();
    }
}

} // namespace quillory::letter_p

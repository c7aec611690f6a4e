/*
 * Draws the model's bars and mallets as bones and rolls them over when they are touched. In each
 * frame step looks for touches, moves the model on and copies the new sizes into the circles of
 * each rolling bone; customRender then projects those circles and fills the outline between them.
 * The models hold the state, and the parts here read from it, so a part must be updated after its
 * model has changed. Vertebrae come before the long bones in _allBones, and the choice of sound
 * depends on that order.
 */
#include "letters/x/xray/xray_bones.h"

#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "timing/curves.h"

#include <cmath>
#include <string>

namespace quillory::letter_x {
namespace {

// Works on a copy, so the caller's transform can serve the next bone unturned.
ThreeDeeTransform turnedInPlane(const ThreeDeeTransform& transform, const PartState& state) {
    return ThreeDeeTransform(transform).insertRotation(rote3dAboutZ(state.zRote));
}

} // namespace

XRayVertebra::XRayVertebra(const Ref<ThreeDeePoint>& anchor, Ref<BarModel> model)
    : XRayBone(anchor, model), _color(model->getLightColor()) {
    if (SystemConfig::iPadEquivalent > 5) graphics().setNumCurvePoints(11);
    for (int i = 0; i < 2; ++i) {
        caps[i] = addFgClip(make<ThreeDeeCircle>(anchorPoint, model->capRad));
        caps[i]->setColor(_color);
        // The controls are not added to the display; they only give the outline its waist.
        controls[i] = make<ThreeDeeCircle>(anchorPoint, model->controlRad);
    }
}

void XRayVertebra::updateFromModel() {
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? -1 : 1;
        caps[i]->setRadius(bar().capRad);
        caps[i]->setAX(side * bar().capX);
        controls[i]->setRadius(bar().controlRad);
        controls[i]->setAX(side * bar().controlX);
    }
}

void XRayVertebra::customRender(const ThreeDeeTransform& transform) {
    const ThreeDeeTransform turned = turnedInPlane(transform, bar().getState());
    // All four circles are placed before the outline is drawn, because the outline is built from
    // their projected positions and sizes.
    for (const auto& circle : {caps[0], caps[1], controls[0], controls[1]})
        circle->locateAndRender(turned);
    Graphics& fill = graphics().clearAndFill(_color);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(fill, *caps[0], *controls[0], *controls[1],
                                                         *caps[1]);
}

XRayDrumStick::XRayDrumStick(const Ref<ThreeDeePoint>& anchor, Ref<MalletModel> model)
    : XRayBone(anchor, model), _fillColor(model->stemColor),
      innerCylinder(make<ThreeDeeCylinder>(anchorPoint, 1, 1, Vector3D::X_AXIS)) {
    graphics().setNumCurvePoints(SystemConfig::iPadEquivalent < 6 ? 11 : 19);
    for (const auto& circle : {baseA, baseB, baseGuide})
        circle->setColor(model->stemColor);
    for (const auto& circle : {tipA, tipB, tipGuide})
        circle->setColor(model->tipColor);
    innerCylinder->setColors(model->stemColor, model->stemColor, model->stemColor);
    for (const auto& circle : {baseA, baseB, tipA, tipB})
        addFgClip(circle);
    updateFromModel();
}

void XRayDrumStick::updateFromModel() {
    const MalletModel& m = mallet();
    baseA->setRadius(m.baseRadA);
    baseB->setRadius(m.baseRadB);
    baseGuide->setRadius(m.baseRadGuide);
    tipGuide->setRadius(m.tipRadGuide);
    tipA->setRadius(m.tipRadA);
    tipB->setRadius(m.tipRadB);

    const double length = m.totalLength;
    const double grip = m.gripOffset;
    // The distance from the head's centre at which the stem's side meets the head. For radii 22
    // and 8 it is about 20.5, so a stem of 200 is cut to 179.5. The head's radius must not be
    // smaller than the stem's, or the root has no real value.
    const double headInset = std::sqrt(m.tipRad * m.tipRad - m.stemRad * m.stemRad);
    innerCylinder->setRadius(m.stemRad);
    innerCylinder->setLength(length - headInset);
    // Moving the cylinder back by half the cut leaves its base end in place and takes the whole
    // cut from the head's end.
    innerCylinder->setAX(grip - headInset / 2);

    // Each end has two knobs on either side of the axis. Their offsets shrink to 0 as the bone
    // rolls, until the two lie on each other and make one round end.
    tipA->setCoords(grip + length / 2, m.tipOffset, 0);
    tipB->setCoords(grip + length / 2, -m.tipOffset, 0);
    baseA->setCoords(grip - length / 2, m.baseOffset, 0);
    baseB->setCoords(grip - length / 2, -m.baseOffset, 0);
    tipGuide->setAX(grip + m.tipControlExt);
    baseGuide->setAX(grip + m.baseControlExt);
}

void XRayDrumStick::setOutroProg(double prog) {
    // Acts once: later calls, even with a smaller fraction, neither add the cylinder again nor
    // take it away.
    if (prog <= 0 || _cylinderShown) return;
    addFgClip(innerCylinder);
    _cylinderShown = true;
}

void XRayDrumStick::customRender(const ThreeDeeTransform& transform) {
    const ThreeDeeTransform turned = turnedInPlane(transform, mallet().getState());
    for (const auto& circle : _circles)
        circle->locateAndRender(turned);
    if (_cylinderShown) {
        innerCylinder->locateAndRender(turned);
        // The depths are sorted after the circles and the cylinder have been placed for this
        // frame.
        updateDepths();
    }
    graphics().clear();
    graphics().beginFill(_fillColor);
    // The outline is drawn in two halves, one for each pair of knobs, and both run through the
    // same two guides.
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(graphics(), *baseA, *baseGuide, *tipGuide, *tipA);
    graphics().beginFill(_fillColor);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(graphics(), *baseB, *baseGuide, *tipGuide, *tipB);
    drawFilmMargin();
}

/// The bone's own tubes and knobs, each grown by the margin.
void XRayDrumStick::drawFilmMargin() {
    Graphics& film = _filmMargin->graphics();
    // Cleared before the test, so the last margin vanishes once the share reaches 0.
    film.clear();
    if (_filmMarginShare <= 0) return;
    const auto grown = [&](const ThreeDeeCircle& circle) {
        // Only a copy of the circle grows; the bone keeps its own radius.
        CircleForm form(circle);
        form.radius += FILM_MARGIN * _filmMarginShare * circle.depth();
        return form;
    };
    const CircleForm base = grown(*baseGuide);
    const CircleForm tip = grown(*tipGuide);
    for (const auto& [end, head] : {std::pair{baseA, tipA}, {baseB, tipB}}) {
        film.beginFill(_filmColor);
        ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(film, grown(*end), base, tip, grown(*head));
    }
    for (const auto& knob : {baseA, baseB, tipA, tipB}) {
        const CircleForm form = grown(*knob);
        film.beginFill(_filmColor);
        film.drawCircle(form.center.x, form.center.y, form.radius);
    }
}

XRayBones::XRayBones(const Ref<ThreeDeePoint>& anchor, Ref<XModel> model, const Palette& palette)
    : ThreeDeePart(anchor), _model(std::move(model)),
      _touchHandler(*this, TouchInterface::makeGlobalYes(true)), boneColor(palette.getColor("xray.bone")) {
    for (const auto& bar : _model->getBars()) {
        const auto vertebra = addFgClip(make<XRayVertebra>(anchorPoint, bar));
        _spineSegs.push(vertebra);
        _allBones.push(vertebra);
        bar->setBoneFormProg(0, 0);
        vertebra->updateFromModel();
    }
    for (const auto& mallet : _model->getMallets()) {
        const auto stick = make<XRayDrumStick>(anchorPoint, mallet);
        stick->setFilmColor(palette.getColor("xylophone.bg"));
        // Both margins are added after the vertebrae and before either long bone. They therefore
        // cover the spine where a long bone crosses it, but neither covers the other long bone.
        addFgClip(stick->filmMargin());
        _drumSticks.push(stick);
    }
    for (const auto& stick : _drumSticks) {
        addFgClip(stick);
        _allBones.push(stick);
        stick->updateFromModel();
    }
    // Runs last, when the list of bones is complete.
    for (const auto& bone : _allBones)
        tintFully(*bone, boneColor);
    _touchHandler.setReserve(false);
}

// Puts the models back to their bone states and moves the parts to match. It does not undo a roll
// that has begun.
void XRayBones::initBonesState() {
    for (const auto& vertebra : _spineSegs) {
        // The cast holds because each vertebra was made from a bar, just as each long bone below
        // was made from a mallet.
        static_cast<BarModel&>(vertebra->getModel()).initBoneState();
        vertebra->setCoords(vertebra->getModel().getState().pos);
    }
    for (const auto& stick : _drumSticks) {
        static_cast<MalletModel&>(stick->getModel()).initBoneState();
        stick->setCoords(stick->getModel().getState().pos);
    }
}

void XRayBones::setTouchActive(bool active) {
    if (active)
        _touchHandler.activate(true);
    else
        _touchHandler.deactivate();
}

void XRayBones::step() {
    // Touches are tried before the model steps, so a bone touched now starts to roll in this very
    // frame. Until colour changes are allowed, touches roll nothing, even while the handler is
    // active.
    if (_allowColorChange) rollOverTouchedBones();
    _model->stepBones();
    for (const auto& bone : _allBones) {
        PartModel& model = bone->getModel();
        // A bone that has not begun to roll keeps its sizes and place, and its sway is read
        // straight from the model when it is drawn.
        if (!model.outroBegun()) continue;
        const double rolled = bounceProg(model.getOutroProg());
        // The intro fraction stays 0 here, so each bone rolls into the pose from which the
        // xylophone's intro sets out.
        model.setBoneFormProg(rolled, 0);
        bone->setOutroProg(rolled);
        bone->updateFromModel();
        tintBy(*bone, boneColor, 1 - curveEaseOut(model.getOutroProg()));
        bone->setCoords(model.getState().pos);
    }
    // Covers the untouched long bones too, whose progress of 0 keeps their margin at full width.
    for (const auto& stick : _drumSticks)
        stick->setFilmMarginShare(1 - curveEaseOut(stick->getModel().getOutroProg()));
}

/// Every finger down is tried against the box of every bone, so one finger may roll several.
void XRayBones::rollOverTouchedBones() {
    for (const auto& tracker : _touchHandler.getAllTrackers()) {
        const Point2d finger = tracker->getGlobalCoords();
        for (int i = 0; i < _allBones.count(); ++i)
            if (!_allBones[i]->getModel().outroBegun() &&
                _allBones[i]->hitTestPoint(finger.x, finger.y, false))
                rollOver(i);
    }
}

/// A vertebra rings its own note, the last one lowest.
void XRayBones::rollOver(int boneIndex) {
    _allBones[boneIndex]->getModel().beginOutro();
    // With 10 vertebrae, indices 10 and 11 are the long bones, which share one sound.
    if (boneIndex >= _spineSegs.count()) {
        fireSoundAtVolume("xray.bone.large.touch", 1);
        return;
    }
    fireSoundAtVolume("xray.bone.small.touch", 1);
    // With 10 vertebrae, the first rings number 9 and the last number 0.
    fireSoundAtVolume("xray.bone.small." + std::to_string(_spineSegs.count() - 1 - boneIndex), 1);
}

bool XRayBones::allSegsRolledOver() const {
    // The long bones count as well as the vertebrae. LetterX::stepBones moves to the next phase on
    // this answer, so a single untouched bone holds the letter here.
    return std::ranges::all_of(_allBones, [](const auto& bone) { return bone->getModel().outroComplete(); });
}

/// The bones are laid out in the model's flat plane, and stand up to face the eye.
void XRayBones::customRender(const ThreeDeeTransform& transform) {
    // The quarter turn is the same one with which stepIntroXylophone begins, so the picture does
    // not jump when the xylophone takes over.
    const ThreeDeeTransform standing = ThreeDeeTransform(transform).insertRotation(rote3dAboutX(HALF_PI));
    for (const auto& vertebra : _spineSegs)
        vertebra->locateAndRender(standing);
    for (const auto& stick : _drumSticks)
        stick->locateAndRender(standing);
}

} // namespace quillory::letter_x

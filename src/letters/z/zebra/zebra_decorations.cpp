/*
 * Creates the zebra's eye, nostril, ears, teeth, lips and crest, and keeps them attached to the
 * body model. The constructor sorts the parts into fore, middle and aft lists. Each call to
 * customRenderWithHeadTwist places them afresh from their stored positions on the model, hands
 * them the head's twist, and then locates and draws them list by list. Between drawings, step runs
 * the ears and the blink, while the setters pass intro, mouth and touch states on to the parts.
 */
#include "letters/z/zebra/zebra_decorations.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/z/zebra/zebra_crest.h"
#include "letters/z/zebra/zebra_ear.h"
#include "letters/z/zebra/zebra_eye.h"
#include "letters/z/zebra/zebra_mouth.h"
#include "letters/z/zebra/zebra_render.h"
#include "letters/z/zebra/zee_model_zebra.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double PARTS_X_MAX = 1000;
constexpr double PARTS_Y_MAX = 200;
constexpr double EAR_TURN = PI / 6;
constexpr double TWITCH_SHARE = 1.0 / 6;
constexpr double CREST_FROM = 0.18;
constexpr double CREST_TO = 0.5;

// The clone lets callers reshape a curve, as the crest profile is below, without changing the
// loaded data.
Ref<BezierPath> zebraCurve(std::string_view name) {
    return DataManager::getWeightedBezierPath("Z_zebraCurves", name)->clone();
}

// The new set is built over the model's own points, so a part that rereads its nodes, as the crest
// does on each update, follows the body as it moves.
Ref<PointSet> liveNodes(const PointSet& nodes) {
    return Ref<PointSet>(make<PointSet>(nodes.sharePoints()));
}

} // namespace

ZebraDecorations::ZebraDecorations(const Ref<ThreeDeePoint>& anchor, Ref<ZeeModelZebra> model,
                                   const ZebraRender&, double thickness, TouchHandler::Callback onEyeTouch,
                                   Ref<Palette> palette, Watch<HeadTwistSource> twist,
                                   Ref<ThreeDeeLooseShape> topCap, Ref<ThreeDeeLooseShape> bottomCap)
    : ZeeDecoration(anchor, model, thickness, std::move(palette)) {
    // This chooses the set of positions that the radius and progress lookups below rely on, so it
    // comes first.
    setObjPosSet("Z_zebraParts", PARTS_X_MAX, PARTS_Y_MAX);
    const Palette& colors = *_palette;

    _eye = make<ZebraEye>(anchor, getRad("eye"), *colors.getPalette("eye"), colors.getColor("face.black"));
    _eyeProgs = getPositionProgs("eye");
    // The eye starts shut and stays so until setEyeOpen is called.
    _eye->setOpen(0);
    _foreParts.push(_eye);

    _nostril = make<ZebraNostril>(anchor, getRad("nostril"), *colors.getPalette("nostril"));
    _nostrilProgs = getPositionProgs("nostril");
    _foreParts.push(_nostril);

    _earProgs = getPositionProgs("ear");
    _foreEar = make<ZebraEar>(anchor, EAR_TURN, EAR_TURN, colors.getColor("face.white"),
                              colors.getColor("ear.inner"), colors.getColor("face.black"), "earNear");
    _aftEar = make<ZebraEar>(anchor, -EAR_TURN, -EAR_TURN, colors.getColor("ear.aft"), -1,
                             colors.getColor("ear.aft"), "earFar");
    _foreParts.push(_foreEar);
    _aftParts.push(_aftEar);

    const Palette& teeth = *colors.getPalette("teeth");
    _topTeeth = make<ZebraTeeth>(
        anchor, thickness, make<BezierPathBlended>(zebraCurve("teethShut"), zebraCurve("teethUpper")),
        liveNodes(model->getTopNodesInner()), liveNodes(model->getTopNodesOuter()), teeth, topCap);
    _btmTeeth = make<ZebraTeeth>(
        anchor, thickness, make<BezierPathBlended>(zebraCurve("teethShut"), zebraCurve("teethLower")),
        liveNodes(model->getBtmNodesInner()), liveNodes(model->getBtmNodesOuter()), teeth, bottomCap);
    // Only the upper teeth draw the middle lines, and customRenderWithHeadTwist switches those off
    // while the mouth is open.
    _btmTeeth->setDrawMidLines(false);
    _foreParts.push(_btmTeeth);
    _foreParts.push(_topTeeth);

    _topLip =
        make<ZebraLip>(anchor, thickness, 1, colors.getColor("face.black"), colors.getColor("side.black"));
    _btmLip =
        make<ZebraLip>(anchor, thickness, -1, colors.getColor("face.black"), colors.getColor("side.black"));
    _aftParts.push(_btmLip);
    _aftParts.push(_topLip);
    // A lip spans the body's thickness, so the lip itself is listed aft while its near face goes
    // with the fore pieces.
    _forePieces.push(_topLip->getNearFace());
    _forePieces.push(_btmLip->getNearFace());

    Ref<BezierPath> profile = zebraCurve("crest");
    // ZebraCrest samples the profile from x = 0 and takes y as a height, so the curve is moved to
    // start there and turned over.
    profile->zeroX();
    profile->scalePointsY(-1);
    _crest = make<ZebraCrest>(anchor, *profile, liveNodes(model->getTopNodesOuter()),
                              *colors.getPalette("crest"), CREST_FROM, CREST_TO, std::move(twist));
    _midParts.push(_crest);

    _eyeTouchHandler = make<TouchHandler>(*_eye, TouchInterface::fromDispObj(*_eye->getHitForm()),
                                          std::move(onEyeTouch), TouchHandler::Callback(), "zebraEye");
    // The caps are moved here because this is their last use; the teeth above were given their own
    // references, so this must stay after them.
    _mouthTouchHandler =
        make<TouchHandler>(*_topTeeth,
                           TouchInterface::fromDisplayObjectSet(
                               {_topTeeth, _btmTeeth, std::move(topCap), std::move(bottomCap)}, *_topTeeth),
                           TouchHandler::Callback(), TouchHandler::Callback(), "zebraMouth");
}

// The eye is left out because it has its own switch. The mouth can also be turned on alone through
// setMouthTouchActive, but is turned off only here.
void ZebraDecorations::setTouchActive(bool on) {
    _foreEar->setTouchActive(on);
    _aftEar->setTouchActive(on);
    _mouthTouchHandler->setActive(on);
}

void ZebraDecorations::setEyeTouchActive(bool on) {
    _eyeTouchHandler->setActive(on, true);
}

void ZebraDecorations::setMouthTouchActive() {
    _mouthTouchHandler->setActive(true);
}

/// A blink already under way finishes even when blinking stops.
void ZebraDecorations::step() {
    _foreEar->step();
    _aftEar->step();
    if (allowBlink) {
        // The pause counter stays complete throughout the blink, so comparing it before and after
        // the step plays the sound once, as the blink begins.
        const bool waited = _blinkPauseCounter.isComplete();
        _blinkPauseCounter.step();
        if (!waited && _blinkPauseCounter.isComplete()) fireSound("zebra.eye.blink");
    }
    if (!_blinkPauseCounter.isComplete()) return;
    _blinkCounter.step();
    _eye->setBlink(_blinkCounter.getProg());
    // The finished progress has already reached the eye when the counters restart. Both must be
    // reset: with the pause still complete, blinks would follow one another with no wait and no
    // sound.
    if (_blinkCounter.isComplete()) {
        _blinkCounter.reset();
        _blinkPauseCounter.reset();
    }
}

void ZebraDecorations::setIntro(double prog) {
    const double grown = curveEaseOut(prog);
    // These four are scaled about their projected anchors so that they grow in place, which relies
    // on the anchors having been located. The crest and lips grow through their own geometry
    // instead, and the teeth through setTeethReveal. The casts give the list a single element
    // type.
    for (ZebraPart* part : {static_cast<ZebraPart*>(_eye.get()), static_cast<ZebraPart*>(_nostril.get()),
                            static_cast<ZebraPart*>(_foreEar.get()), static_cast<ZebraPart*>(_aftEar.get())})
        ShortCuts::scaleDisplayObjectFromPoint(*part, {part->anchorPoint->vx, part->anchorPoint->vy}, grown);
    _crest->setIntroProg(grown);
    _topLip->setIntroProg(grown);
    _btmLip->setIntroProg(grown);
}

void ZebraDecorations::setMouthCornerIndex(int index) {
    _topTeeth->setMouthCornerIndex(index);
    _btmTeeth->setMouthCornerIndex(index);
}

void ZebraDecorations::setTeethReveal(double reveal) {
    _topTeeth->setIntroProg(reveal);
    _btmTeeth->setIntroProg(reveal);
}

void ZebraDecorations::setEyeOpen(double open) {
    _eye->setOpen(open);
}

void ZebraDecorations::placeOnFace(ZebraPart& part, ZeeProgs progs, double depth, double twist,
                                   double pivotX) const {
    const Point2d at = getPointFromProgs(progs);
    // The model's y runs down the page while the part's z runs up, so a point at (40, -25) is
    // placed at x 40 and z 25, with depth as the middle coordinate.
    part.setCoords(at.x, depth, -at.y);
    part.setHeadTwist(twist, pivotX);
}

void ZebraDecorations::customRenderWithHeadTwist(const ThreeDeeTransform& transform, double twist,
                                                 double pivotX, bool mouthOpen) {
    _topTeeth->setDrawMidLines(!mouthOpen);
    // The crest's points must be rebuilt with this twist before the drawing loop below reaches it.
    _crest->onFormUpdate(twist);
    _topTeeth->setHeadTwist(twist, pivotX);
    _btmTeeth->setHeadTwist(twist, pivotX);
    // The near face is at minus half the thickness: for 30, the eye, nostril and near ear sit at
    // -15 and the far ear at 15.
    const double front = -_thickness / 2;
    placeOnFace(*_eye, _eyeProgs, front, twist, pivotX);
    _eye->setRote(getPointAngleFromProgs(_eyeProgs).ang);
    placeOnFace(*_nostril, _nostrilProgs, front, twist, pivotX);
    // An ear stands at a right angle to the outline, so a quarter turn is taken off the outline's
    // angle.
    const double earRest = getPointAngleFromProgs(_earProgs).ang - HALF_PI;
    placeOnFace(*_foreEar, _earProgs, front, twist, pivotX);
    _foreEar->setRote(earRest);
    placeOnFace(*_aftEar, _earProgs, -front, twist, pivotX);
    _aftEar->setRote(earRest);
    for (const auto& [lip, side] : {std::pair{_topLip, 1.0}, std::pair{_btmLip, -1.0}}) {
        const PointAnglePair tip = getPointAngleFromProgs({0, side});
        lip->setCoords(tip.pt.x, 0, -tip.pt.y);
        lip->setHeadTwist(twist, pivotX);
        lip->setRote(-tip.ang);
    }
    // Parts are located with the plain transform, having been given the twist separately, but
    // drawn with the twisted one. ZebraCrest takes that turn out again because its nodes are
    // already twisted.
    _twistTransform = transform;
    _twistTransform.insertRotation(rote3dAboutZ(twist));
    for (const Array<Ref<ZebraPart>>* parts : {&_foreParts, &_midParts, &_aftParts})
        for (const Ref<ZebraPart>& part : *parts) {
            part->customLocate(transform);
            part->customRender(_twistTransform);
        }
}

PointAnglePair ZebraDecorations::getEyePos() const {
    PointAnglePair eye = getPointAngleFromProgs(_eyeProgs);
    eye.flipY();
    return eye;
}

// The depth scale comes from the last time the eye was located, so the result describes the last
// drawing.
double ZebraDecorations::getEyeVizRad() const {
    return getRad("eye") * _eye->anchorPoint->depth();
}

double ZebraDecorations::getEarTransmitVel() const {
    return _foreEar->transmitVel + _aftEar->transmitVel;
}

// The faster ear decides, whichever way it moves: near 3 and far -5 give -1. A tie also gives -1.
int ZebraDecorations::earTwistDir() const {
    return std::abs(_foreEar->transmitVel) > std::abs(_aftEar->transmitVel) ? 1 : -1;
}

bool ZebraDecorations::earBeingTugged() const {
    return _foreEar->isBeingTugged() || _aftEar->isBeingTugged();
}

// Side 1 is the near ear and any other value the far one. An amount of 0.6 adds 0.1 to the push.
void ZebraDecorations::twitchEar(double amount, int side) {
    (side == 1 ? _foreEar : _aftEar)->pushVel(amount * TWITCH_SHARE);
}

} // namespace quillory::letter_z

// At the igloo: opening it, and inflating the ball inside.
#include "letters/i/letter_i.h"

#include "letters/i/iceberg/iceberg.h"
#include "letters/i/igloo/igloo_complex.h"
#include "letters/i/igloo/igloo_submerged.h"
#include "letters/i/toss/ball_toss_manager.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_i {

namespace {

/// From this far open, the ball can be reached.
constexpr double WIDE_OPEN = 0.9;
constexpr double HALF_OPEN = 0.5;
/// As it opens, the igloo turns its doorway to the viewer and tips back.
constexpr double OPENING_TURN = -0.22 * PI;
constexpr double OPENING_TIP = -PI / 16;

constexpr double INFLATE_WORD_DELAY = 15;

} // namespace

void LetterI::makeLargeIgloo() {
    _largeIgloo = _defaultContent->addFgClip(
        make<IglooComplex>(_contentAnchorPoint, bind([this] { _ballToss->resetOnClose(); })));
    _largeIgloo->setPaletteWithTint(*getPalette("igloo.large"), IGLOO_TINT);
    _largeIgloo->setVisible(false);
}

void LetterI::makeBallToss() {
    _ballToss = make<BallTossManager>(_largeIgloo->anchorPoint, *getPalette("ballToss"), getPalette("kids"),
                                      getColor("inside.shadow"));
    _ballToss->resetOnClose();
    _largeIgloo->addContent(_ballToss);
    _ballTouchHandler =
        make<TouchHandler>(*_defaultContent, TouchInterface::fromDispObj(_ballToss->getBallForm()),
                           bind(&LetterI::onBallTouch), bind(&LetterI::onBallRelease), "ball");
}

/// The large igloo takes the small one's place, and is never placed again: from now on it turns on the spot,
/// and a pose only moves the layer that it is in.
void LetterI::initIglooPause() {
    _iceberg->setVisible(false);
    _smallIgloo->setVisible(false);
    deactivateLabel("iceberg");

    const Point3d place = _smallIgloo->anchorPoint->rPoint(*_contentAnchorPoint);
    _largeIgloo->setCoords(_finalViewTransform.getReverseTransform().getValuesFromPoint(place));
    _largeIgloo->customLocate(_finalViewTransform);
    _largeIgloo->setVisible(true);
    setHingeOffsetToPointWithOffset(*_largeIgloo->anchorPoint, 1);
}

void LetterI::stepIglooPause() {
    // The air goes in at once, but takes a moment to turn round and come out.
    _inflateVelCounter.step(_ballIsHeld ? _inflateVelCounter.maxVal : -1);
    _inflateCounter.step(2 * _inflateVelCounter.getProg() - 1);
    if (_inflateCounter.currVal > 0)
        stepInflate();
    else if (_ballToss->isInflating())
        endInflate();
    stepOpenableIgloo();

    if (labelShowing("inflate") && _largeIgloo->getTransformProg() < HALF_OPEN) deactivateLabel("inflate");
    _ballTouchHandler->setActive(iglooIsOpened());
    _largeIgloo->setTouchActive(!_ballIsHeld);
}

void LetterI::stepOpenableIgloo() {
    _largeIgloo->step();
    const double openProg = _largeIgloo->getTransformProg();
    if (_inflateCounter.currVal > 0)
        setPoseBlend(curveScurve(_inflateCounter.getProg()), "insideZoom", "inflateZoom");
    else
        setPoseBlend(curveScurve(openProg), "iglooZoom", "insideZoom");

    const ThreeDeeTransform transform = getOpenableIglooTransform(openProg);
    _largeIgloo->customRender(transform);
    _ballToss->step(openProg);
    _ballToss->customRender(transform);
}

bool LetterI::iglooIsOpened() const {
    return curveScurve(_largeIgloo->getTransformProg()) > WIDE_OPEN;
}

ThreeDeeTransform LetterI::getOpenableIglooTransform(double openProg) const {
    ThreeDeeTransform transform;
    _iceberg->modifyTransformForSurface(transform);
    return transform.insertTransform(getIglooTransform())
        .pushRotation(rote3dAboutZ(openProg * OPENING_TURN))
        .pushTransform(_finalViewTransform)
        .pushRotation(rote3dAboutX(openProg * OPENING_TIP));
}

void LetterI::onBallTouch() {
    if (std::exchange(_ballIsHeld, true)) return;
    deactivateLabel("igloo");
    fireSound("ball.inflate");
    _ballToss->initInflate();
}

void LetterI::onBallRelease() {
    if (std::exchange(_ballIsHeld, false)) fireSound("ball.deflate");
}

void LetterI::stepInflate() {
    const double prog = _inflateCounter.getProg();
    _largeIgloo->setHingedSectionFade(prog, _bgColor);
    _ballToss->setInflate(prog);
    _ballToss->setDragOffset(_ballTouchHandler->getRelativeCoords());
    if (_inflateCounter.isComplete()) activateLabel("inflate", INFLATE_WORD_DELAY);
}

void LetterI::endInflate() {
    _largeIgloo->setHingedSectionFade(0, _bgColor);
    _ballToss->endInflate();
}

} // namespace quillory::letter_i

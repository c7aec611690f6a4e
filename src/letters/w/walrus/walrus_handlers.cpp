/*
 * Turns finger contact and the letter's motion into the movement of the walrus's head and
 * flippers. The shared base class detects a newly landed touch and calls onNewTouch(), which
 * starts a roar or a clap. In each handler setIntroProg() sets how far the part has emerged,
 * onFormUpdate() reads its attachment point from the letter's outline, step() advances the springs
 * and the running reaction, and customRender() draws from what step() stored, so step() belongs
 * before it.
 */
#include "letters/w/walrus/walrus_handlers.h"

#include "display/display_short_cuts.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_tracker.h"

namespace quillory::letter_w {

namespace {

constexpr std::string_view HEAD_FROM = "upperLeftOuter";
constexpr std::string_view HEAD_TO = "upperLeftInner";
constexpr std::string_view TAIL_FROM = "upperRightInner";
constexpr std::string_view TAIL_TO = "upperRightOuter";

} // namespace

// Touch.

void WalrusPartHandler::checkTouch(const Array<Ref<TouchTracker>>& trackers) {
    // The previous state is kept so that only a change from untouched to touched counts. A resting
    // finger does not fire again, nor does a second finger landing beside it.
    const bool wasTouched = _isTouched;
    const Array<Ref<DisplayObject>>& forms = getHitForms();
    _isTouched = std::ranges::any_of(trackers, [&](const Ref<TouchTracker>& tracker) {
        const Point2d finger = tracker->getGlobalCoords();
        return std::ranges::any_of(
            forms, [&](const auto& form) { return form->hitTestPoint(finger.x, finger.y, true); });
    });
    if (!wasTouched && _isTouched) onNewTouch();
}

// The head.

WalrusHeadHandler::WalrusHeadHandler(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section,
                                     const Palette& palette)
    : WalrusPartHandler(anchor), _guideSection(std::move(section)) {
    headForm = make<WalrusHeadForm>(1, anchorPoint, *this, *outerShell, palette);
    _hitForms = headForm->getHitForms();
    // Comes last because it uses headForm, and through setRetract() it also reads the section's
    // path, which must exist by now.
    setIntroProg(0);
}

void WalrusHeadHandler::setIntroProg(double prog) {
    // Sounds when the progress leaves 0, so the constructor's call with 0 is silent, and a return
    // to 0 arms it again.
    if (prog != 0 && _introProg == 0) fireSound("walrus.head.appear");
    _introProg = prog;
    const double out = Curves::easeOut(prog);
    // The offset runs from (105, -330) at the start to nothing at the end, while the scale goes
    // from 0.6 to 1 and the neck from -PI / 2 to 0.
    setRetract(RETRACT_X * (1 - out), RETRACT_Z * (1 - out));
    _scl = 0.6 + 0.4 * Curves::easeIn(prog);
    _updateScl = true;
    _neckRote = -HALF_PI + HALF_PI * Curves::easeIn(prog);
    headForm->setIntroProg(prog);
}

void WalrusHeadHandler::setRetract(double x, double z) {
    _retractX = x;
    _retractZ = z;
    onFormUpdate();
}

void WalrusHeadHandler::onFormUpdate() {
    letterEdgeCoords = _guideSection->getPath()->getPointBetween(HEAD_FROM, HEAD_TO, 0.5);
}

void WalrusHeadHandler::onNewTouch() {
    if (!_roaring) {
        _roaring = true;
        _roarSound = fireSound("walrus.roar").first();
    }
    _hasBeenTouched = true;
}

void WalrusHeadHandler::step(const PointAnglePair& letterPosAng) {
    if (_roaring) {
        // An empty handle reads as a roar that is over.
        if (_roarSound.isComplete()) _roaring = false;
        // Also runs in the frame that ends the roar, so the form receives the final progress
        // before the updates stop.
        headForm->setRoar(_roarSound.getProgress());
    }
    _posAng = letterPosAng;
    // The outline's y is subtracted to become a height: with y at -200 and no retraction, z is -30
    // + 200 = 170 before the letter's turn.
    headCoords = rotatePoint({_retractX + letterEdgeCoords.x, EMERGE_Z - letterEdgeCoords.y + _retractZ},
                             letterPosAng.ang);

    // The cube holds the swing back while the head emerges: half way through, it has an eighth of
    // its strength.
    const double swing = SWING_FACTOR * _introProg * _introProg * _introProg;
    headMotionTracker.stepMotionTrackingY(
        letterPosAng.pt + headCoords, letterPosAng.ang + 17 * PI / 16 + headMotionTracker.getPos(), swing);
    headMotionTracker.step();
    headForm->setAX(headCoords.x);
    headForm->setAZ(headCoords.y);
}

void WalrusHeadHandler::customRender(const ThreeDeeTransform& transform) {
    headForm->setNeckRote(headMotionTracker.getPos() + _neckRote);
    ThreeDeeTransform total(transform);
    total.insertRotation(rote3dAboutY(_posAng.ang));
    // Located without the letter's turn, because step() already rotated headCoords by it; only the
    // form's contents take the turned transform.
    headForm->customLocate(transform);
    headForm->customRender(total);
    if (!std::exchange(_updateScl, false)) return;

    const Point2d scaleCenter = _guideSection->skeleton.getBackPointByLabel(HEAD_FROM)->vPoint();
    ShortCuts::scaleDisplayObjectFromPoint(*this, scaleCenter, _scl);
    // The front parts move to the outer shell during the intro, so both containers need the same
    // scale about the same centre.
    ShortCuts::scaleDisplayObjectFromPoint(*outerShell, scaleCenter, _scl);
}

// The flippers.

WalrusTailHandler::WalrusTailHandler(const Ref<ThreeDeePoint>& anchor, Ref<DisplayLetterSection> section,
                                     double thickness, const Palette& palette)
    : WalrusPartHandler(anchor), _guideSection(std::move(section)), _flipperY(FLIPPER_SPREAD * thickness) {
    _flippers[0] = addFgClip(make<WalrusFlipper>(anchorPoint, 1, palette.getColor("flipperAft")));
    _flippers[1] = addFgClip(make<WalrusFlipper>(anchorPoint, -1, palette.getColor("flipperFore")));
    _hitForms = {_flippers[0], _flippers[1]};
    setIntroProg(0);
}

void WalrusTailHandler::setIntroProg(double prog) {
    if (prog != 0 && _introProg == 0) fireSound("walrus.flippers.appear");
    _introProg = prog;
    _flipperOffsetAng = blendAngle(PI / 6, 0, prog);
    for (const auto& flipper : _flippers)
        flipper->setIntroProg(Curves::easeIn(prog));
    const double out = Curves::easeOut(prog);
    // Goes from (0, -188) when hidden to (10, -30) when fully out.
    flipperInset = {10 * out, -188 + 158 * out};
}

void WalrusTailHandler::onFormUpdate(double baseHeight) {
    const Point2d mid = _guideSection->getPath()->getPointBetween(TAIL_FROM, TAIL_TO, 0.5);
    anchorCoords = {mid.x, baseHeight - mid.y};
}

void WalrusTailHandler::onNewTouch() {
    if (_flapping) return;
    _flapping = true;
    _flapCounter.reset();
    _hasBeenTouched = true;
}

/// One clap closes and opens the flippers, with its sound at the middle; a finger held on them claps again.
void WalrusTailHandler::stepClap() {
    const double before = _flapCounter.getProg();
    _flapCounter.step();
    const double after = _flapCounter.getProg();
    // Just one step of a clap passes the middle. A step landing exactly on 0.5 leaves the sound to
    // the next one.
    if (before <= 0.5 && after > 0.5) fireSound("walrus.flippers.clap");
    _flapOsc = curveScurve(2 * after);
    for (const auto& flipper : _flippers)
        flipper->setFlapOsc(_flapOsc);
    if (!_flapCounter.isComplete()) return;
    if (isTouched())
        _flapCounter.reset();
    else
        _flapping = false;
}

void WalrusTailHandler::step(const PointAnglePair& letterPosAng) {
    // Runs before the flippers step, so that their springs move toward this frame's targets.
    if (_flapping) stepClap();
    _ang = letterPosAng.ang;
    const Point2d world = letterPosAng.pt + rotatePoint(anchorCoords, letterPosAng.ang);

    const double swing = SWING_FACTOR * _introProg * _introProg * _introProg;
    motionTracker.stepMotionTrackingX(world, letterPosAng.ang + motionTracker.getPos(), swing);
    motionTracker.step();

    // A swing of 0.375 gives 0.5 before the curve; 0.75 or more gives 1, and a negative swing
    // gives 0.
    const double flapAnim = curveScurve(clampToUnit(4.0 / 3 * motionTracker.getPos()));
    for (const auto& flipper : _flippers) {
        flipper->step(-world.y);
        flipper->setAZ(flipperInset.y);
        flipper->setAX(flipperInset.x + world.x);
        flipper->setFlapAnim(flapAnim);
    }
}

void WalrusTailHandler::customRender(const ThreeDeeTransform& transform) {
    for (int i = 0; i < 2; ++i) {
        const int s = i == 0 ? -1 : 1;
        WalrusFlipper& flipper = *_flippers[i];
        // With a thickness of 100 the flippers stand 15 either side of the middle, and 6 at full
        // closure. The rear one, at index 0, takes the positive depth.
        flipper.setAY(-s * _flipperY * (1 - CLAP_NARROWING * _flapOsc) * _introProg);
        flipper.customLocate(transform);
        flipper.customRender(transform, _ang + s * REST_LEAN * _introProg * (1 - _flapOsc) +
                                            _flipperOffsetAng + motionTracker.getPos());
    }
}

} // namespace quillory::letter_w

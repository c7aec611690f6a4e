/*
 * Follows a press on a patch of the letter through to what is drawn. Presses are tested against
 * outlines that update converts to global coordinates; onClick fires the sound and sets a time-out
 * from its length, and step counts that down while moving the opening counter. The mouth, the eyes
 * and the strength of the wobble are all read from that one counter. Mouth and eyes are absent
 * when the letter lacks their section, so drawing and removal test for them.
 */
#include "letters/y/mouths/letter_hit_zone.h"

#include "letters/framework/letter/display_letter.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_y {

LetterHitZone::LetterHitZone(DisplayLetter& letter, std::string_view name) : _displaySpace(&letter) {
    _touchHandler = make<TouchHandler>(
        letter, TouchInterface(bind(&LetterHitZone::hitTestPoint), TouchDepthHandler::displayDepth, letter),
        bind(&LetterHitZone::onClick), TouchHandler::Callback(), name);
}

void LetterHitZone::addSourcePoints(ThreeDeePointList points) {
    // Both arrays grow together, so update can pair them by index. The count is read before the
    // move below takes the list, and the global points are placeholders until update runs.
    _globalPointArrays.push(PointArray::filled(points.count(), {}));
    _sourcePointArrays.push(std::move(points));
}

void LetterHitZone::update() {
    if (!_displaySpace) return;
    for (int i = 0; i < _sourcePointArrays.count(); ++i)
        for (int k = 0; k < _sourcePointArrays[i].count(); ++k)
            _globalPointArrays[i][k] = _displaySpace->localToGlobal(_sourcePointArrays[i][k]->vPoint());
}

bool LetterHitZone::hitTestPoint(double x, double y, bool) const {
    return std::ranges::any_of(_globalPointArrays, [=](const PointArray& outline) {
        return pointIsInPointArray(outline, {x, y});
    });
}

void LetterHitZone::setTouchActive(bool active, Callback onZoneTouched) {
    _onZoneTouched = std::move(onZoneTouched);
    _touchHandler->setActive(active, true);
}

/// A press on an open zone is counted, and changes nothing else.
void LetterHitZone::onClick(const Ref<TouchTracker>&) {
    ++_numClicks;
    if (_isActive) return;
    // The time-out counts steps, sixty to a second of sound. The zone is marked open before the
    // callback runs, so a callback that reads isActive already sees it open.
    _touchTimeOut.resetWithMaxVal(getSoundName().empty() ? 1 : openLengthAfterFiring());
    _isActive = true;
    _onZoneTouched(*this);
}

/// The zone closes a little before its sound ends. A sound that never started keeps it open just long
/// enough to open fully.
double LetterHitZone::openLengthAfterFiring() const {
    const double seconds = fireSound(getSoundName()).first().getDuration();
    if (seconds == 0) return getSilentOpenLength();
    // With the yodel's 0.25, a sound of 3 seconds gives (3 - 0.25) * 60 = 165 steps; the yawn's
    // 0.65 gives 141.
    return (seconds - getSoundEndFrac()) * 60;
}

void LetterHitZone::step(double direction) {
    if (_isActive) {
        _touchTimeOut.step();
        // Clearing the flag does not shut the mouth at once: the caller picks its direction from
        // isActive, so closing starts with the next step.
        if (_touchTimeOut.isComplete()) _isActive = false;
    }
    stepOpening(direction);
}

void LetterHitZone::stepOpening(double amount) {
    // Once forced closed, steps of 1.5 and -1.5 both become -1.5, so the opening falls even while
    // the zone is still active.
    _counter.step(_forceMouthClosed ? -std::abs(amount) : amount);
}

void LetterHitZone::addMouth(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter, const MouthPlace& place,
                             const Palette& palette) {
    _mainSection = letter.getSection(place.section);
    if (!_mainSection) return;
    const BezierPath& path = *_mainSection->getPath();
    const PointDistroHandler& distro = *path.getPointDistroHandler();
    const bool forward = place.direction == 1;
    const auto fracBetween = [&](double t) {
        return distro.getInvertedFrac(path.getRawFracBetween(place.from, place.to, t));
    };
    // A mouth running backwards mirrors a forward one: it starts at 0.8 of the stretch and ends at
    // 0.3, which is 0.2 and 0.7 measured from the other end. Its length comes out negative.
    const double near = fracBetween(forward ? 0.2 : 0.3);
    const double far = fracBetween(forward ? 0.7 : 0.8);
    _mouth = make<YawnMouth>(anchor,
                             MouthSpan{.start = forward ? near : far,
                                       .length = (far - near) * place.direction,
                                       .direction = place.direction,
                                       .tongueProg = place.tongueProg},
                             palette);
    _mouth->attachSidesToLetter(letter, *_mainSection);
}

void LetterHitZone::renderMouth(const ThreeDeeTransform& transform) {
    if (!_mouth) return;
    const double prog = getCounterProg();
    _mouth->setVisible(prog > 0);
    if (prog <= 0) return;
    _mouth->onLetterUpdate(*_mainSection->getPath(), prog);
    _mouth->customRender(transform);
}

void LetterHitZone::removeFromLetter(DisplayLetter& letter) {
    if (_mouth) _mouth->removeSidesFromLetter(letter);
}

LetterHitZoneYawn::LetterHitZoneYawn(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter,
                                     const Palette& palette)
    : LetterHitZone(letter, "yawnZone") {
    addMouth(anchor, letter, {.section = "right", .from = "upperRightTop", .to = "upperRightBtm"}, palette);
}

LetterHitZoneYodel::LetterHitZoneYodel(const Ref<ThreeDeePoint>& anchor, DisplayLetter& letter,
                                       const Palette& palette)
    : LetterHitZone(letter, "yodelZone") {
    addMouth(anchor, letter,
             {.section = "left", .from = "upperLeftBtm", .to = "upperLeftTop", .direction = -1}, palette);
    // addMouth has set the section by now; without one there is no wall to put the eyes on.
    const auto& section = mainSection();
    if (!section) return;
    const BezierPath& path = *section->getPath();
    const int top = path.getSourceIndexForLabel("upperLeftTop");
    const double frac = path.getPointDistroHandler()->getInvertedFrac(
        path.getRawFracBetweenIndices(top, top + 1, EYES_PAST_TOP));
    _eyes = make<SingerEyes>(anchor, frac, palette);
    _eyes->attachToLetter(letter, *section);
}

void LetterHitZoneYodel::updateRender(const ThreeDeeTransform& transform) {
    renderMouth(transform);
    if (!_eyes) return;
    const double prog = getCounterProg();
    _eyes->setVisible(prog > 0);
    if (prog <= 0) return;
    _eyes->onLetterUpdate(*mainSection()->getPath(), prog);
    _eyes->customRender(transform);
}

void LetterHitZoneYodel::removeFromLetter(DisplayLetter& letter) {
    LetterHitZone::removeFromLetter(letter);
    if (_eyes) _eyes->removeFromLetter(letter);
}

void LetterHitZoneYodel::step(double direction) {
    // The faster rate moves only the opening, which takes 45 / 1.5 = 30 steps; the time-out still
    // counts one per step.
    LetterHitZone::step(OPENING_RATE * direction);
    _oscillationFactor += WOBBLE_RATE * direction;
}

double LetterHitZoneYodel::getExtraTwist() const {
    // Scaling by the opening lets the wobble fade out with the closing mouth, though its factor
    // keeps changing.
    return getCounterProg() * WOBBLE_ANGLE * curveScurve(_oscillationFactor);
}

} // namespace quillory::letter_y

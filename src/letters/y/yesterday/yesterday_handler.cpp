/*
 * Runs a mirror that shows a copy of the letter, which a first touch turns into a smaller, younger
 * one and later touches knock back. Touches only set flags and play sounds; `step` then advances
 * the change or, failing that, the knock. Both reshape the shared `_currGroup` and pass it to the
 * clone. Intro, palette and outro progress are set from outside, and the tints of the first and
 * last use the background colour that `setPaletteProg` stores. `updateRender` places the anchors
 * and then draws every piece with the mirror's turn applied.
 */
#include "letters/y/yesterday/yesterday_handler.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/morph/bezier_sequence.h"
#include "letters/framework/letter/display_letter.h"
#include "letters/y/letter_y.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

namespace quillory::letter_y {
namespace {

constexpr Point3d MIRROR_PLACE{250, 450, 0};
// Measured from the mirror, not from the handler's anchor: the two places add up to (185, 650, 0),
// with the letter 200 behind the glass.
constexpr Point3d LETTER_PLACE{-65, 200, 0};
constexpr Point2d CLOUDS_PLACE{60, 300};

/// How far the young letter jumps back, swells and sinks as it is knocked.
constexpr double KNOCK_DEPTH = 10;
constexpr double KNOCK_SWELL = 0.05;
constexpr double KNOCK_SINK = 0.025;

/// Every form gets the same samples, so that one blends into the next point for point. These are copies:
/// the registry's forms stay as they are.
Ref<BezierGroup> withMirrorSamples(const BezierGroup& form) {
    Ref<BezierGroup> samples = form.clone();
    // A form that lacks this path, or the right one, is passed over without error.
    if (const auto left = samples->getPath("left")) {
        left->setDistroForSeg(0, 12);
        left->setDistroForSeg(1, 1);
        left->setDistroForSeg(2, 1);
        left->setDistroForSeg(3, 8);
    }
    if (const auto right = samples->getPath("right")) {
        // These are the left path's counts in reverse, 8, 1, 1, 12 against 12, 1, 1, 8. Change one
        // side and the other needs the same change to keep them matched.
        right->setDistroForSeg(3, 8);
        right->setDistroForSeg(4, 1);
        right->setDistroForSeg(5, 1);
        right->setDistroForSeg(6, 12);
    }
    return samples;
}

} // namespace

LetterClone::LetterClone(const Ref<ThreeDeePoint>& anchor, const BezierGroup& form, double zAngle,
                         double thickness)
    : ThreeDeePart(anchor), _letter(addFgClip(make<DisplayLetter>(anchorPoint))) {
    // The angle is applied to the letter inside this part, so it is independent of the transform
    // given at render.
    _letter->setLocalTransform(ThreeDeeTransform{rote3dAboutZ(zAngle)});
    for (const auto& path : form.getPaths())
        _letter->addSection(path->label, *path);
    _letter->setThickness(thickness);
}

void LetterClone::updateForm(const BezierGroup& form) {
    _letter->updateSkeletonWithGroup(form);
}

void LetterClone::updateColors(int faceColor, int sideColor) {
    _letter->setFaceColor(faceColor);
    _letter->setSideColor(sideColor);
}

void LetterClone::customRender(const ThreeDeeTransform& transform) {
    // The letter is brought up to date at every render, whether or not its form has changed.
    _letter->forceUpdate();
    _letter->locateAndRender(transform);
}

YesterdayHandler::YesterdayHandler(const Ref<ThreeDeePoint>& anchor, const MirrorForms& forms,
                                   FloatPair thickness, double zAngle, Ref<Palette> beginPalette,
                                   Ref<Palette> endPalette, int outerBgColor)
    : ThreeDeePart(anchor), _thickness(thickness), _letterLift(SystemConfig::isPhoneOrPod ? 140 : 100),
      _outerBgColr(outerBgColor) {
    _blendedPalette = make<PaletteBlended>(std::move(beginPalette), std::move(endPalette));
    _currGroup = make<BezierGroupSequence>(BezierGroups{
        withMirrorSamples(*forms.first), withMirrorSamples(*forms.middle), withMirrorSamples(*forms.last)});
    _mirrorAnchor = make<ThreeDeePoint>(anchorPoint, MIRROR_PLACE);
    _letterAnchor = make<ThreeDeePoint>(_mirrorAnchor, LETTER_PLACE);

    // `setProg` lays the points out afresh from the key forms, so scaling has to follow it. The
    // same pair recurs wherever the form changes, which keeps scales from piling up.
    _currGroup->setProg(0);
    _currGroup->scalePoints(LetterY::MIRROR_LETTER_SCALE);
    _mirrorLetter = make<LetterClone>(_letterAnchor, *_currGroup, 0, thickness.a);
    _mirrorFrame = make<MirrorFrame>(_mirrorAnchor);
    _mirrorShadow = make<MirrorShadow>(_letterAnchor);
    _mirrorLetter->updateForm(*_currGroup);
    _pebbles = make<YesterdayPebbles>(_letterAnchor);
    _clouds = make<YesterdayClouds>(_letterAnchor);
    // Turns the clouds' place by minus `zAngle`. At angle 0 it stays (60, 300), and at a quarter
    // turn it becomes (300, -60).
    _clouds->setAX(CLOUDS_PLACE.x * std::cos(zAngle) + CLOUDS_PLACE.y * std::sin(zAngle));
    _clouds->setAY(CLOUDS_PLACE.y * std::cos(zAngle) - CLOUDS_PLACE.x * std::sin(zAngle));

    addFgClip(_mirrorFrame);
    const auto& inner = _mirrorFrame->innerContainer();
    // The pieces are added from the sky forward, with the letter last.
    inner->addFgClip(_clouds);
    inner->addFgClip(_mirrorShadow);
    inner->addFgClip(_pebbles);
    inner->addFgClip(_mirrorLetter);

    // The touch area is the copy itself, not the whole mirror.
    _touchHandler =
        make<TouchHandler>(*_mirrorLetter, TouchInterface::fromDispObj(*_mirrorLetter),
                           bind(&YesterdayHandler::onTouch), TouchHandler::Callback(), "mirrorLetter");
    // This comes last because it colours the frame, letter, shadow, pebbles and clouds, which must
    // all exist by now.
    setPaletteProg(0);
}

/// The first touch makes the copy young. Every later one knocks, even while it changes; the knock shows
/// once the change is over.
void YesterdayHandler::onTouch(const Ref<TouchTracker>&) {
    _hasBeenClicked = true;
    if (!_isChanging && !_firstClick) {
        _firstClick = _isChanging = true;
        fireSound("yesterday.transform");
        return;
    }
    fireSound("yesterday.knock");
    // The flag is not a count. Several presses during the change leave one knock to show, and a
    // press during a knock repeats the sound without restarting the movement.
    _knockFlag = true;
}

void YesterdayHandler::step() {
    // The change goes first, so a knock asked for meanwhile waits with its counter untouched.
    if (_isChanging)
        stepChange();
    else if (_knockFlag)
        stepKnock();
    _clouds->step();
}

/// The copy shrinks into the young letter and rises off the ground over its shadow.
void YesterdayHandler::stepChange() {
    _changeCounter.step();
    // Clearing the flag doesn't end this step: the code below still runs once with the finished
    // progress, which leaves the copy in its final form.
    if (_changeCounter.isComplete()) _isChanging = false;
    const double change = curveScurve(_changeCounter.getProg());
    _currGroup->setProg(change);
    _currGroup->scalePoints(blendNumbers(LetterY::MIRROR_LETTER_SCALE, LetterY::SMALL_LETTER_SCALE, change));
    _mirrorLetter->updateForm(*_currGroup);
    _mirrorLetter->setAZ(_letterLift * change);

    // The bounds are taken after scaling, so the shadow narrows along with the letter.
    const Bounds bounds = _currGroup->getBounds();
    _mirrorShadow->updateSize(bounds.xMin, bounds.xMax, _thickness.getBlend(change));
    _mirrorShadow->setAlpha(curveEaseIn(change));
}

void YesterdayHandler::stepKnock() {
    _knockCounter.step();
    // Doubling brings the curve's input to 1 halfway through the knock and to 2 at its end. The
    // push is read before the counter can be reset, so the last step still uses the finished
    // value.
    const double push = curveScurve(2 * _knockCounter.getProg());
    if (_knockCounter.isComplete()) {
        _knockCounter.reset();
        _knockFlag = false;
    }
    setKnockPush(push);
}

/// The young letter jumps back from the glass and swells a little.
void YesterdayHandler::setKnockPush(double push) {
    _mirrorLetter->setAY(KNOCK_DEPTH * push);
    // Starting again from the last form makes each push absolute. A push of 0 gives exactly the
    // resting young letter, with nothing left over from earlier steps.
    _currGroup->setProg(1);
    _currGroup->scalePoints(LetterY::SMALL_LETTER_SCALE + KNOCK_SWELL * push);
    // The sink is a share of the height after swelling: at full push, a height of 200 moves down
    // by 5.
    _currGroup->shiftPoints(0, KNOCK_SINK * push * _currGroup->getBounds().height());
    _mirrorLetter->updateForm(*_currGroup);
}

void YesterdayHandler::setIntroProg(double prog) {
    _introProg = prog;
    // At 0 the clouds are wholly the background colour, and at 1 they show their own.
    _clouds->setTint(_bgColor, 1 - prog);
    _mirrorFrame->setThicknessProg(prog);
}

void YesterdayHandler::setPaletteProg(double prog) {
    _blendedPalette->setBlend(prog);
    const Palette& palette = *_blendedPalette;
    // Stored before the frame's blend below, which needs it, and kept for the intro and outro
    // tints.
    _bgColor = palette.getColor("bg");
    // The ring round the mirror goes from the outer background at 0 to the mirror's own at 1.
    _mirrorFrame->updateColors(blendColors(_outerBgColr, _bgColor, prog), palette);
    _mirrorLetter->updateColors(palette.getColor("letter.face"), palette.getColor("letter.side"));
    _mirrorShadow->setColor(palette.getColor("shadow"));
    _pebbles->setColors(palette.getColor("pebble"), palette.getColor("shadow"));
    _clouds->setColor(palette.getColor("cloud"));
}

// Pebbles, shadow and clouds fade into the background while the letter and frame keep their
// colours. The intro tints the clouds too, so whichever of the two ran last decides how they look.
void YesterdayHandler::setOutroProg(double prog) {
    for (DisplayObject* piece :
         std::initializer_list<DisplayObject*>{_pebbles.get(), _mirrorShadow.get(), _clouds.get()})
        piece->setTint(_bgColor, prog);
    _mirrorFrame->setShineProg(1 - prog);
}

// Read from the palette at its current blend, so a colour given straight to the frame by
// `setRimColor` doesn't show here.
int YesterdayHandler::getRimColor() const {
    return _blendedPalette->getColor("rim");
}

Point3d YesterdayHandler::getLetterCoords() const {
    // Relative to the handler's anchor, with the lift as height: (185, 650, 0) before the change.
    // Neither the knock's push nor the mirror's turn is included.
    return {_letterAnchor->x + _mirrorAnchor->x, _letterAnchor->y + _mirrorAnchor->y, _mirrorLetter->aZ()};
}

/// The mirror turns about its foot, from a quarter turn away to facing the eye as its intro ends.
void YesterdayHandler::updateRender(const ThreeDeeTransform& view) {
    // The mirror's foot is located with the plain view, so it stays put while the rest turns about
    // it. The letter's anchor hangs from it and must come after, and the pieces come last.
    _mirrorAnchor->customLocate(view);
    // The turn goes into a copy, so the caller's view is unchanged.
    const ThreeDeeTransform turned =
        ThreeDeeTransform(view).insertRotation(rote3dAboutZ((curveEaseOut(_introProg) - 1) * HALF_PI));
    _letterAnchor->customLocate(turned);
    for (ThreeDeeAnchored* piece : std::initializer_list<ThreeDeeAnchored*>{
             _mirrorLetter.get(), _mirrorShadow.get(), _mirrorFrame.get(), _pebbles.get(), _clouds.get()})
        piece->locateAndRender(turned);
}

} // namespace quillory::letter_y

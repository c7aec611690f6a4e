/*
 * Adds sliding, turning and a shadow to a paper letter. Pushes from outside build up in two
 * velocities, `stepVel` turns them into lasting offsets, and the overrides add those offsets to
 * the position and rotation that the base class works out.
 */
#include "alphabet/menu/nav_tab_paper_letter_menu.h"

#include "data/letter_data.h"
#include "display/display_short_cuts.h"
#include "timing/curves.h"

namespace quillory {
namespace {

// Applied before each move, so a single push of 1 carries the letter 0.8 + 0.64 + ..., about 4 in
// all.
constexpr double DRAG = 0.8;
constexpr double STILL = 0.01;
constexpr Point2d SHADOW_OFFSET{2, 2};
constexpr double SHADOW_ALPHA = 0.35;

} // namespace

void NavTabPaperLetterMenu::arrangeWithInitPosAndScale(Point2d place, double scale) {
    arrangeAtScale(place, scale);
    initTimers(15);
}

void NavTabPaperLetterMenu::configIcon(const LetterData& letter) {
    NavTabPaperLetter::configIcon(letter);
    drawForm(*_iconShadow, *letter.getForm("ragged"), 0x000000);
    _iconShadow->setAlpha(SHADOW_ALPHA);
}

void NavTabPaperLetterMenu::reset() {
    _iconShadow->graphics().clear();
    NavTabPaperLetter::reset();
}

void NavTabPaperLetterMenu::stepVel() {
    _vel *= DRAG;
    _roteVel *= DRAG;

    // The letter turns about its middle, not its foot.
    const Point2d middle = _letterCenter * _iconShape->scaleX();
    // Shifts the foot by as much as the turn would move the middle. This needs the angle from
    // before the turn, so `_roteOffset` is updated afterwards.
    _pushOffset += _vel + rotatePoint(middle, _roteOffset) - rotatePoint(middle, _roteOffset + _roteVel);
    _roteOffset += _roteVel;
    // Straightens the letter as it swells; `updateIcon` clears what is left at full size.
    if (isExpanding()) _roteOffset *= std::sqrt(1 - getExpandProg());
}

double NavTabPaperLetterMenu::getRoteVal(TabProgress prog) const {
    prog.active = Curves::easeOut(getActiveProg());
    return NavTabPaperLetter::getRoteVal(prog);
}

// The shove fades out during the explosion, which ends at the place the base class gives.
Point3d NavTabPaperLetterMenu::deriveCurrPos(TabProgress prog) const {
    return NavTabPaperLetter::deriveCurrPos(prog) +
           Point3d{_pushOffset.x, _pushOffset.y} * (1 - prog.explode);
}

bool NavTabPaperLetterMenu::needsRedraw(TabProgress prog) {
    // Drag never brings the speed to exactly zero, so a threshold ends the redrawing.
    return NavTabPaperLetter::needsRedraw(prog) || pointLength(_vel) > STILL;
}

void NavTabPaperLetterMenu::updateIcon(double alpha, double rotation) {
    NavTabPaperLetter::updateIcon(alpha, rotation + _roteOffset);
    if (expandComplete()) _roteOffset = 0;

    // Read before either shape moves, as both are placed from it. Letter and shadow part in
    // opposite directions: at rest they are 2 apart on each axis, at a speed of 2 about 6.2.
    const Point2d place = _iconShape->position();
    ShortCuts::matchClips(*_iconShadow, *_iconShape);
    _iconShadow->setPosition(place + SHADOW_OFFSET - getLiftOffset());
    _iconShape->setPosition(place + getLiftOffset());
}

} // namespace quillory

/*
 * Turns one progress number for the intro or the outro into the separate amounts the knight takes.
 * Each init call comes before its run of set calls, as it makes the head solid and locks the
 * plumage for the change.
 */
#include "letters/k/knight/knight_handler.h"

#include "timing/curves.h"

namespace quillory::letter_k {

/// The face's opening and the layers of the plume only work from the side.
void KnightHandler::setTurning(bool turning) {
    _knight->setHeadSolid(turning);
    _knight->lockPlumageToFront(turning);
}

void KnightHandler::initIntro() {
    setTurning(true);
    _knight->setVisorsProg(1);
}

void KnightHandler::setIntro(double prog) {
    // At a progress of 0.75 the crest is already full and this is 0.5.
    const double secondHalf = fractionBetween(0.5, 1, prog);
    _knight->setCrestHeight(curveScurve(fractionBetween(0, 0.5, prog)));
    _knight->setPlumeLength(curveEaseOut(secondHalf));
    _knight->setGallopStrength(curveScurve(secondHalf));
}

void KnightHandler::initOutro() {
    setTurning(true);
    _knight->lockVisorShut();
}

void KnightHandler::setOutro(double prog) {
    const double left = curveScurve(1 - prog);
    _knight->setCrestHeight(left);
    _knight->setGallopStrength(left);
    _knight->setVisorsProg(left);
    // Running three times as fast, the plume has drawn in by a third of the way, just as its base
    // moves.
    _knight->setPlumeLength(1 - curveEaseIn(std::min(3 * prog, 1.0)));
    if (prog > 0.333) _knight->movePlumeBaseToFront();
    if (prog > 0.666) _knight->moveCollarToBack();
}

void KnightHandler::stepAndRender(const ThreeDeeTransform& view, double spin) {
    _knight->step(view);
    // Only the rendering is turned; the step above gets the view without the spin.
    _knight->locateAndRender(ThreeDeeTransform(view).insertRotation(rote3dAboutY(-spin * HALF_PI)));
}

} // namespace quillory::letter_k

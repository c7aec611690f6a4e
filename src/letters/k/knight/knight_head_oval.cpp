/*
 * Draws the helmet's shell either as the whole oval or as a fan with a wedge missing. The oval is
 * located in both cases, since its rotation and squish also shape the fan. The fan is drawn as a
 * plain circle and then squashed and turned into place.
 */
#include "letters/k/knight/knight_head_oval.h"

#include "letters/k/knight/knight_visor.h"

namespace quillory::letter_k {
namespace {

constexpr int OUTLINE_POINTS = 64;

} // namespace

void KnightHeadOval::setSolid(bool solid) {
    if (!solid) return removeChild(oval);
    if (isSolid()) return;
    addChild(oval);
    // Clears the placement left by the fan, which would otherwise be added to the oval's own.
    place({}, 0, 1);
}

void KnightHeadOval::updateRenderWithGap(const ThreeDeeTransform& transform, const KnightVisor& top,
                                         const KnightVisor& bottom) {
    oval->locateAndRender(transform);
    graphics().clear();
    if (isSolid()) return;

    const double start = vectorAngle(unsquash(bottom.getVisorMidCoords()));
    // The sweep goes the long way round: with the lower middle at 40 degrees and the upper at -20,
    // it is 360 - 60 = 300.
    const double sweep = TWO_PI + angleDifference(vectorAngle(unsquash(top.getVisorMidCoords())), start);
    graphics().setFocalIndex(0);
    graphics().beginFill(oval->getColor(0));
    graphics().moveTo(unsquash(top.getHingeCoords()));
    for (int i = 1; i <= OUTLINE_POINTS; ++i)
        graphics().lineTo(polarToPoint(oval->r, start + sweep * ratio(i, OUTLINE_POINTS + 1)));
    place(anchorOnScreen(), oval->rote, oval->squish);
}

void KnightHeadOval::place(Point2d center, double angle, double stretch) {
    setPosition(center);
    rotateContents(angle);
    setScaleX(stretch);
}

Point2d KnightHeadOval::unsquash(Point2d onScreen) const {
    // The squash lies along the oval's own x axis, so the rotation has to come off first.
    return scalePointX(rotatePoint(onScreen - anchorOnScreen(), -oval->rote), 1 / oval->squish);
}

} // namespace quillory::letter_k

/*
 * Fills the four-sided area between the two tangents that join a pair of discs, using the discs as
 * they were last located.
 */
#include "letters/t/disc_band.h"

#include "display/graphics.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_maths.h"

namespace quillory::letter_t {

void fillBandBetweenDiscs(Graphics& graphics, const ThreeDeeDisc& near, const ThreeDeeDisc& far, int color) {
    const PointPair sideA = ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(near, far, -1);
    const PointPair sideB = ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(near, far, 1);
    graphics.beginFill(color);
    graphics.moveTo(sideA.pointA.x, sideA.pointA.y);
    graphics.lineTo(sideA.pointB.x, sideA.pointB.y);
    // Walks the second tangent backwards; taking its A end first would cross the outline over
    // itself.
    graphics.lineTo(sideB.pointB.x, sideB.pointB.y);
    graphics.lineTo(sideB.pointA.x, sideB.pointA.y);
    graphics.endFill();
}

} // namespace quillory::letter_t

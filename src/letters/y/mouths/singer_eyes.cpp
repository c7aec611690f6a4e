/*
 * Draws two eyes on the wall of an arm and keeps them there as the arm bends. Their place along
 * the outline is fixed at construction; onLetterUpdate finds it afresh on the present path and
 * sets position, size and facing, after which customRender draws. attachToLetter gives the discs
 * their depth among the letter's sides, and removeFromLetter takes them out again.
 */
#include "letters/y/mouths/singer_eyes.h"

#include "data/palette.h"
#include "letters/framework/letter/display_letter.h"
#include "timing/curves.h"

namespace quillory::letter_y {

SingerEyes::SingerEyes(const Ref<ThreeDeePoint>& anchor, double frac, const Palette& palette) : _frac(frac) {
    for (Eye& eye : _eyes) {
        eye.ball = make<ThreeDeeDisc>(anchor, RADIUS);
        eye.ball->setColor(palette.getColor("eye"));
        eye.glint = make<ThreeDeeDisc>(anchor, RADIUS * GLINT_SIZE);
        eye.glint->setColor(palette.getColor("glint"));
        for (ThreeDeeDisc* disc : {eye.ball.get(), eye.glint.get()})
            disc->setOneSided(true);
    }
}

/// The eyes lie flat on the wall, one either side of the letter's middle, each with its glint up and
/// toward the letter's front. They come only once the arm has become a head, and go before it is an arm
/// again.
void SingerEyes::onLetterUpdate(const BezierPath& path, double prog) {
    // At an opening of 0.425 the fraction is (0.425 - 0.25) / 0.35 = 0.5, before easing.
    const double size = curveScurve(fractionBetween(GROWN_FROM, GROWN_BY, prog));
    const PointAnglePair onOutline = path.getPointAndAngleAtFrac(_frac);
    const double sin = std::sin(onOutline.ang);
    const double cos = std::cos(onOutline.ang);
    // The outline's y becomes height with its sign turned. Its heading (cos, sin) therefore
    // becomes up, (cos, 0, -sin), and out is perpendicular to that in the same plane.
    const Point3d wall{onOutline.pt.x, 0, -onOutline.pt.y};
    const Vector3D out{sin, 0, cos};
    const Vector3D up{cos, 0, -sin};
    for (int k = 0; k < 2; ++k) {
        const Point3d centre = wall + Point3d{0, (k == 0 ? -1 : 1) * SPACING, 0};
        const double radius = RADIUS * size;
        Eye& eye = _eyes[k];
        eye.ball->setCoords(centre);
        eye.ball->setR(radius);
        // Offsets and size all scale with the radius, so the glint stays within the ball: its
        // centre lies about 0.47 radii out and its own radius is 0.36.
        eye.glint->setCoords(centre + up * (radius * GLINT_UP) + Point3d{0, -radius * GLINT_FORWARD, 0});
        eye.glint->setR(radius * GLINT_SIZE);
        for (ThreeDeeDisc* disc : {eye.ball.get(), eye.glint.get()})
            disc->setOrientData(-out);
    }
}

void SingerEyes::customRender(const ThreeDeeTransform& transform) {
    for (const Eye& eye : _eyes) {
        eye.ball->locateAndRender(transform);
        eye.glint->locateAndRender(transform);
    }
}

void SingerEyes::attachToLetter(DisplayLetter& letter, const DisplayLetterSection& section) {
    const auto& sides = section.getSides();
    const int samples = section.getPath()->getPointDistroHandler()->numPoints();
    Array<Ref<HasDepth>> covered;
    // The range is rounded outward: with 120 samples and a place at 0.5 it runs from 55 to 65,
    // eleven sides. Near the outline's start it can go below zero, hence the wrapping.
    const int first = int(std::floor((_frac - SPREAD) * samples));
    const int last = int(std::ceil((_frac + SPREAD) * samples));
    for (int i = first; i <= last; ++i)
        covered.push(sides[wrapIndex(i, sides.count())]);
    _depth = make<MultiDepthHandler>(std::move(covered), true);
    for (const Eye& eye : _eyes) {
        letter.addPart(eye.ball, _depth, 1);
        letter.addPart(eye.glint, _depth, 2);
    }
}

void SingerEyes::removeFromLetter(DisplayLetter& letter) {
    for (const Eye& eye : _eyes) {
        letter.removePart(*eye.ball);
        letter.removePart(*eye.glint);
    }
}

void SingerEyes::setVisible(bool visible) {
    for (const Eye& eye : _eyes) {
        eye.ball->setVisible(visible);
        eye.glint->setVisible(visible);
    }
}

} // namespace quillory::letter_y

/*
 * Shapes an eye from discs set along x, and places a glint by scaling a direction to the same
 * bulge and radius.
 */
#include "parts/stacked_disc_eye.h"

#include "threedee/tubes/curvable_sleeve_disc.h"

namespace quillory {

StackedDiscEye::StackedDiscEye(const Ref<ThreeDeePoint>& anchor, double radius, double bulge,
                               double glintRadius, int discCount, bool snapGlintToSurface)
    : ThreeDeePart(anchor), r(radius), l(bulge),
      _discStack(addBgClip(make<ThreeDeeCurvableSleeveDisc>(anchorPoint, discCount))),
      _glint(addFgClip(make<ThreeDeeDisc>(anchorPoint, glintRadius))),
      _snapGlintToSurface(snapGlintToSurface) {
    for (int i = 0; i < discCount; ++i) {
        // Runs from 0 at the base to 1 at the tip; the max avoids a division by zero for a single
        // disc. Of five discs, the middle one has frac 0.5, radius 0.707 r and position l / 2.
        const double frac = ratio(i, std::max(discCount - 1, 1));
        _discStack->setSegRad(i, r * std::cos(frac * HALF_PI));
        _discStack->setSegPos(i, l * frac, 0, 0);
    }
    // Starts the glint forward and up. The bulge divides here, so it must not be 0.
    setGlintOrient({r / l, 0, 1});
}

void StackedDiscEye::setColors(int eyeColor, int glintColor) {
    _discStack->setColor(eyeColor);
    _glint->setColor(glintColor);
}

void StackedDiscEye::setGlintOrient(Vector3D direction) {
    direction.normalize();
    // With r 5 and a glint radius of 3, the centre moves in to 4. The glint's radius must not
    // exceed r.
    const double across = _snapGlintToSurface ? std::sqrt(r * r - _glint->r * _glint->r) : r;
    _glint->setOrientData(direction);
    _glint->setCoords(l * direction.x, across * direction.y, across * direction.z);
}

Ref<ThreeDeeDisc> StackedDiscEye::getBaseForm() const {
    return _discStack->getDisc(0);
}

void StackedDiscEye::customRender(const ThreeDeeTransform& transform) {
    _discStack->locateAndRender(transform);
    _glint->locateAndRender(transform);
}

} // namespace quillory

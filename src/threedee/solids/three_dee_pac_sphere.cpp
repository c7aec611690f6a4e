/*
 * Draws a ball as two half balls that swing apart about the y axis through the anchor. Each half
 * pairs a dome with a half disc, and both are rendered with one rotated transform, so they stay
 * together as the jaw moves.
 */
#include "threedee/solids/three_dee_pac_sphere.h"

namespace quillory {

ThreeDeePacSphere::ThreeDeePacSphere(const Ref<ThreeDeePoint>& anchor, double radius, double cutRadius,
                                     int numArcPoints)
    : ThreeDeePart(anchor), _lower(addHalf(-1, numArcPoints)), _upper(addHalf(1, numArcPoints)) {
    setRadius(radius, cutRadius);
}

ThreeDeePacSphere::Half ThreeDeePacSphere::addHalf(int facing, int numArcPoints) {
    // The radius of 1 only lasts until the constructor calls setRadius, which also places the
    // wedge's points.
    return {addBgClip(make<ThreeDeeDome>(anchorPoint, 1, signedAxisZ(facing))),
            addFgClip(make<ThreeDeeShape>(anchorPoint, make<ThreeDeePointSet>(anchorPoint, numArcPoints)))};
}

void ThreeDeePacSphere::setRadius(double radius, double cutRadius) {
    r = radius;
    const PointArc lip{cutRadius, 0, PI, Vector3D::Y_AXIS, Vector3D::X_AXIS, ArcEnds::Both};
    for (const Half* half : {&_lower, &_upper}) {
        half->dome->setRadius(radius);
        for (int i = 0; i < half->wedge->numPoints(); ++i)
            lip.arrange(*half->wedge->getPoint(i), i, half->wedge->numPoints());
    }
}

void ThreeDeePacSphere::setColors(int shellColor, int insideColor) {
    _lower.dome->setColors(shellColor, shellColor);
    _upper.dome->setColors(shellColor, shellColor);
    // Both wedges are laid out alike, but the mouth is above the lower one and below the upper
    // one, so their colours are swapped.
    _lower.wedge->setColors(shellColor, insideColor);
    _upper.wedge->setColors(insideColor, shellColor);
}

void ThreeDeePacSphere::setOpenAngles(double lower, double upper) {
    _lower.openAngle = lower;
    _upper.openAngle = upper;
}

void ThreeDeePacSphere::customRender(const ThreeDeeTransform& transform) {
    for (const Half* half : {&_lower, &_upper}) {
        // Each half turns its own copy of the transform, so neither angle affects the other half.
        // Angles of -0.3 and 0.5 open the mouth by 0.8 radians.
        const ThreeDeeTransform opened =
            ThreeDeeTransform(transform).insertRotation(rote3dAboutY(half->openAngle));
        half->dome->locateAndRender(opened);
        half->wedge->locateAndRender(opened);
    }
}

} // namespace quillory

/*
 * Draws the hair as one upright cylinder as wide as the head, coloured separately from its
 * skin-coloured end to its lighter top.
 */
#include "parts/hair/hair_fade.h"

#include "display/color_tools.h"
#include "threedee/solids/three_dee_cylinder.h"

namespace quillory {
namespace {

constexpr double HEIGHT_IN_RADII = 1.25;
constexpr double TOP_LIGHT = 0.2;

} // namespace

HairFade::HairFade(const Ref<ThreeDeePoint>& anchor, const HairFit& fit) : Hair(anchor, fit) {
    const double height = HEIGHT_IN_RADII * fit.headRadius;
    _cylinder = make<ThreeDeeCylinder>(anchorPoint, fit.headRadius, height, Vector3D::Z_AXIS);
    // Raising the cylinder by half its height makes it stand on the anchor instead of being
    // centred there.
    _cylinder->setAZ(height / 2);
    _fgClips.push(_cylinder);
}

void HairFade::setColors(int hairColor, int skinColor) {
    // The top is blended a fifth of the way to white, which sets it apart from the side.
    _cylinder->setColors(skinColor, blendColors(hairColor, WHITE, TOP_LIGHT), hairColor);
}

void HairFade::customRender(const ThreeDeeTransform& transform) {
    _cylinder->locateAndRender(transform);
}

} // namespace quillory

/*
 * Shapes the bell from a row of discs along a profile curve and colours it by its light. Setting
 * the glow or the tint only stores a value; the next render compares it with what was last painted
 * and mixes new colours only if something changed. The discs are shaped and drawn before the mask,
 * which is built on the last of them.
 */
#include "letters/j/jellyfish/jellyfish_render_head.h"

#include "data/palette.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_path.h"
#include "timing/curves.h"

namespace quillory::letter_j {

namespace {

constexpr double MASK_LENGTH = 100;
constexpr double BASE_GLOW_SHARE = 1.0 / 3;

} // namespace

JellyfishRenderHead::JellyfishRenderHead(const Ref<ThreeDeePoint>& anchor, const Palette& palette)
    : StripedForm(anchor), tailMask(addFgClip(make<ThreeDeeCompoundDiscMask>(_segDiscs.last(), MASK_LENGTH))),
      _stripeColor(palette.getColor("stripe")), _baseColor(palette.getColor("base")),
      _glowColor(palette.getColor("glow")), _innerColor(palette.getColor("inner")) {
    tailMask->setCompoundMode(false);
    updateColors();
}

void JellyfishRenderHead::setTint(int color, double fraction) {
    _light.tintColor = color;
    _light.tint = fraction;
}

void JellyfishRenderHead::updateColors() {
    const auto lit = [&](int color, double glowShare) {
        // Glow pushes the tint back: a tint of 0.6 at a glow of 0.5 counts as 0.3, and at full
        // glow it is gone.
        const int glowing = blendColors(color, _glowColor, curveEaseOut(_light.glow) * glowShare);
        return blendColors(glowing, _light.tintColor, _light.tint * (1 - _light.glow));
    };
    setStripeColors(lit(_stripeColor, 1), lit(_baseColor, BASE_GLOW_SHARE));
    // The inside of the mouth takes the whole tint and no glow.
    _segDiscs.last()->setSideColor(0, blendColors(_innerColor, _light.tintColor, _light.tint));
    _paintedLight = _light;
}

void JellyfishRenderHead::render(const ThreeDeeTransform& transform, const BezierPath& profile) {
    if (_light != _paintedLight) updateColors();
    for (int i = 0; i < NUM_JELLYBALL_STRIPES; ++i)
        shapeDisc(i, profile.getNormalizedPointAtFrac(ratio(i, NUM_JELLYBALL_STRIPES - 1)));
    drawStripes(transform);
    tailMask->updateRender();

    // Each disc covers those behind it along the axis, however close together they lie.
    for (int i = 0; i < NUM_JELLYBALL_STRIPES; ++i)
        _segDiscs[i]->setDepth(_segDiscs[i]->getSideCheck() * i);
    updateDepths();
}

} // namespace quillory::letter_j

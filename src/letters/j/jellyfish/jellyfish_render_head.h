#pragma once

#include "letters/j/striped_form.h"
#include "threedee/holes/three_dee_compound_disc_mask.h"

namespace quillory {
class BezierPath;
class Palette;
} // namespace quillory

namespace quillory::letter_j {

/// A jellyfish's striped bell. It dims with distance, and glows while it is dragged.
class JellyfishRenderHead : public StripedForm {
public:
    JellyfishRenderHead(const Ref<ThreeDeePoint>& anchor, const Palette& palette);

    void setGlowProg(double prog) { _light.glow = prog; }
    /// Mixes into the bell's colours, so that a glow can shine through it.
    void setTint(int color, double fraction) override;
    void render(const ThreeDeeTransform& transform, const BezierPath& profile);

    /// The bell's mouth.
    const ThreeDeeDisc& getEndSegment() const { return *_segDiscs.last(); }
    bool bottomVisible() const { return getEndSegment().getSideCheck() == 1; }

    /// Covers what can be seen through the mouth.
    const Ref<ThreeDeeCompoundDiscMask> tailMask;

private:
    struct Light {
        double glow = 0;
        double tint = 0;
        int tintColor = 0;
        bool operator==(const Light&) const = default;
    };

    void updateColors();

    int _stripeColor = 0;
    int _baseColor = 0;
    int _glowColor = 0;
    int _innerColor = 0;
    Light _light;
    Light _paintedLight;
};

} // namespace quillory::letter_j

#pragma once

#include "parts/hair/hair_short.h"
#include "parts/hair/hair_sway.h"

namespace quillory {

class ThreeDeeCircle;
class ThreeDeeDome;

/// A braid: a dome above one ear, and a swaying string of balls that hangs from it.
class BraidDynamic : public ThreeDeePart {
public:
    /// The path is normalized, and hangs in +y. `side` is the sign of the braid's y.
    BraidDynamic(const Ref<ThreeDeePoint>& anchor, const BezierPath& path, const HairFit& fit, int side);

    /// Wholly in front of the head, or wholly behind it.
    double depth() const override;

    void customRender(const ThreeDeeTransform& transform) override;

private:
    Array<Ref<ThreeDeeCircle>> _balls;
    Ref<ThreeDeeDome> _base;
    HairSway _sway;
};

/// Short hair with a braid on both sides.
class HairBraidsDynamic : public HairShort {
public:
    HairBraidsDynamic(const Ref<ThreeDeePoint>& anchor, const HairFit& fit, const IntArray& sides = {-1, 1});

    void customRender(const ThreeDeeTransform& transform) override;

private:
    Array<Ref<BraidDynamic>> _braids;
};

/// The same with a single braid.
class HairBraidTop : public HairBraidsDynamic {
public:
    HairBraidTop(const Ref<ThreeDeePoint>& anchor, const HairFit& fit)
        : HairBraidsDynamic(anchor, fit, {1}) {}
};

} // namespace quillory

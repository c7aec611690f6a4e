#pragma once

#include "geometry/pairs.h"
#include "letters/k/knight/striped_band.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_k {

/// A striped fin along the top and the back of the helmet.
class KnightCrest : public ThreeDeePartAlias {
public:
    /// It stands on an upright ellipse, over a range of angles. The profile is a graph of its height.
    KnightCrest(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, Point2d radii, FloatPair angles);

    void updateHeight(double share);
    void setColors(int even, int odd);
    void customRender(const ThreeDeeTransform& transform) override;

    /// The parts before and behind the head. The owner stacks the two.
    const Ref<Shape> fore = make<Shape>();
    const Ref<Shape> aft = make<Shape>();

private:
    static constexpr int NUM_STRIPES = 32;

    ThreeDeePointSet _basePoints{anchorPoint, NUM_STRIPES + 1};
    ThreeDeePointList _topPoints; ///< Each hangs on its base point, and rests at the full height.
    StripedBand _band;
};

/// A six-sided skirt round the neck.
class KnightCollar : public ThreeDeePartAlias {
public:
    struct Ring {
        double z = 0;
        double radius = 0;
    };

    KnightCollar(const Ref<ThreeDeePoint>& anchor, Ring top, Ring bottom);

    void setColors(int outerEven, int outerOdd, int inner) { _band.setColors(outerEven, outerOdd, inner); }
    void customRender(const ThreeDeeTransform& transform) override;

    /// The parts before and behind the head. The owner stacks the two.
    const Ref<Shape> fore = make<Shape>();
    const Ref<Shape> aft = make<Shape>();

private:
    ThreeDeePointSet _topPoints;
    ThreeDeePointSet _bottomPoints;
    StripedBand _band{_bottomPoints, _topPoints, true};
};

/// Discs fixed to the helmet, the last on top.
class HelmetStuds : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;
    void customRender(const ThreeDeeTransform& transform) override;

protected:
    ThreeDeeDisc& addDisc(double radius, Vector3D inward);

    Array<Ref<ThreeDeeDisc>> _discs;
};

/// The pivot of the visors: a disc with a smaller one on it.
class KnightHinge : public HelmetStuds {
public:
    KnightHinge(const Ref<ThreeDeePoint>& anchor, double radius);
    void setColors(int outer, int inner);
};

/// A row of rivets from the hinge round to the back of the head.
class KnightDotStrip : public HelmetStuds {
public:
    KnightDotStrip(const Ref<ThreeDeePoint>& anchor, double dotRadius, double distance);
    void setColor(int color) override;
};

} // namespace quillory::letter_k

#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_j {

/// A round body banded in two colours, as the juggling balls and the jellyfish they turn into are: a row of
/// discs along x, with the band between each two filled in.
class StripedForm : public ThreeDeePart {
public:
    static constexpr int NUM_JELLYBALL_STRIPES = 16;

protected:
    explicit StripedForm(const Ref<ThreeDeePoint>& anchor);

    /// The profile's x runs along the axis, and its y is the radius there.
    void shapeDisc(int index, Point2d onProfile);
    void setStripeColors(int stripe, int base);
    void drawStripes(const ThreeDeeTransform& transform);

    Array<Ref<ThreeDeeDisc>> _segDiscs;

private:
    Ref<Shape> _traceLayer = addBgClip(make<Shape>());
};

} // namespace quillory::letter_j

#pragma once

#include "geometry/pairs.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
} // namespace quillory

namespace quillory::letter_q {

/// A hairline wedge along a guide path on the letter's face, widest where the path starts.
class QuakeCrack : public ThreeDeeLooseShape {
public:
    /// Builds the wedge's points on the anchor; `thresholds` delay the opening of cracks high on the letter.
    static Ref<QuakeCrack> make(const Ref<ThreeDeePoint>& anchor, Ref<BezierPath> guide,
                                FloatPair thresholds);

    QuakeCrack(SharedPoints points, Ref<BezierPath> guide, FloatPair thresholds);

    /// From shut at 0 to open as far as its threshold allows at 1.
    void setProg(double prog);
    void updateRender(const ThreeDeeTransform& transform);

private:
    Ref<BezierPath> _guidePath;
    ThreeDeePointList _leftPoints;
    ThreeDeePointList _rightPoints;
    double _facingDir = 0;
    FloatPair _activationThresh;
};

/// The cracks that open on the front of the letter as it trembles.
class QuakeCracks : public ThreeDeePart {
public:
    QuakeCracks(const Ref<ThreeDeePoint>& anchor, int color);

    void setProg(double prog);
    void customRender(const ThreeDeeTransform& transform) override;
    const Array<Ref<QuakeCrack>>& getCracks() const { return _cracks; }

private:
    Array<Ref<QuakeCrack>> _cracks;
};

} // namespace quillory::letter_q

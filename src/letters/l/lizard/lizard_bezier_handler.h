#pragma once

#include "geometry/morph/bezier_sequence.h"
#include "motion/springs/blended_values.h"
#include "runtime/hash.h"

namespace quillory::letter_l {

/// The lizard's side view, as a blend from the stretched-out letter (0) to the grown animal (1). The nose is
/// at +x and comes first in each path; y runs up. The y of the two width paths is half the body's width.
class LizardBezierHandler {
public:
    explicit LizardBezierHandler(double letterThickness);

    void setBlend(double prog);
    double getBlendProg() const { return _prog; }

    const BezierGroup& getBezierGroup() const { return *_outline; }
    Point2d getRegPoint(std::string_view label) const { return **_regPoints.find(label); }
    int numSpinePoints() const { return _outline->getPath("spine")->numPoints(); }

    /// How far the hips stand above their final height.
    double getHipOffset() const { return blendNumbers(LOWEST_HIP_OFFSET, 0, _prog); }

private:
    static constexpr double LOWEST_HIP_OFFSET = -100;

    Ref<BezierGroupBlended> _outline;
    Hash<Ref<BlendedVector>> _regPoints;
    double _prog = 0;
};

} // namespace quillory::letter_l

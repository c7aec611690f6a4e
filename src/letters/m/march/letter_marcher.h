#pragma once

#include "letters/m/march/letter_marcher_leg.h"
#include "threedee/three_dee_transform.h"

#include <array>

namespace quillory {
class BezierGroup;
class DisplayLetterSection;
} // namespace quillory

namespace quillory::letter_m {

struct MarcherColors {
    int face = 0;
    int side = 0;
    int heel = 0;
    int shadow = 0;
};

/// The marching M: the arch between its stems as a slab, and the stems as two legs. The left leg stands
/// behind the arch's face and the right one in front of it.
class LetterMarcher : public DepthContainer {
public:
    /// The group holds "bridge", the whole arch, and both stems, "leftLeg" and "rightLeg".
    LetterMarcher(const Ref<ThreeDeePoint>& anchor, const BezierGroup& shapes, const MarcherColors& colors);

    void setThickness(double thickness);

    /// The tumble's offset moves the whole letter along the march and up; its angle tips it.
    void updateAndRender(const ThreeDeeTransform& transform, const std::array<double, 2>& legAngles,
                         double lean, const PointAnglePair& tumble);

    void showFootShadows();
    double getLegLength() const { return legLength; }
    const LetterMarcherLeg& getLeg(int index) const { return *_legs[index]; }

private:
    void updateLegFormsAndBridge(const BezierGroup& shapes);

    Ref<ThreeDeePoint> marchAnchor;
    Ref<ThreeDeePoint> bridgeAnchor;
    Ref<DisplayLetterSection> bridge;
    Ref<BezierPath> _bridgePath;
    std::array<Ref<LetterMarcherLeg>, 2> _legs;
    Ref<DepthContainer> aftClip = make<DepthContainer>();
    Ref<DepthContainer> foreClip = make<DepthContainer>();
    double _thickness = 0;
    double hipLength = 0;
    double legLength = 0;
};

} // namespace quillory::letter_m

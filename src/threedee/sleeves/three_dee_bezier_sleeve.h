#pragma once

#include "runtime/invoker.h"
#include "threedee/sleeves/three_dee_quad_sleeve.h"

namespace quillory {

class BezierPathSequence;
class CurveHandler;

/// A rectangular tube that asks its owner where each ring goes. In place of `customRender`, the owner calls
/// `updateSpine` and then one of the two renders.
class ThreeDeeBezierSleeve : public ThreeDeeQuadSleeve {
public:
    /// Answers the ring's position, and may turn `ringTurn`, which comes as the identity.
    using PlaceRing = Invoker<Point3d(int ring, double fraction, double length, ThreeDeeTransform& ringTurn)>;

    using ThreeDeeQuadSleeve::ThreeDeeQuadSleeve;

    /// The rings' fractions run from this to 1.
    void setMinDistFrac(double fraction) { _minDistFrac = fraction; }
    void fillFracArrayForSpineUpdate(FloatArray& fractions) const;

    /// The transforms that are kept include the view.
    void updateSpine(const PlaceRing& placeRing, const ThreeDeeTransform& view);
    void updateRender() { drawShapes(); }

    /// Shades each quad from its own first colour to that of the next along the tube.
    void updateRenderWithBlending();

private:
    double fractionOf(int ring) const { return blendNumbers(_minDistFrac, 1, ratio(ring, numSegs())); }

    double _minDistFrac = 0;
};

/// A sleeve whose rings are sampled, once, from a sequence of cross-sections. Along the tube, the blend curve
/// gives the sequence's progress and the spine curve the share of the length. The axis is +x, +y or +z.
class ThreeDeeBlendedBezierSleeve : public ThreeDeeSleeve {
public:
    ThreeDeeBlendedBezierSleeve(const Ref<ThreeDeePoint>& anchor, Vector3D axis, BezierPathSequence& sections,
                                int numSides, int numSegs, const CurveHandler& blendCurve, double length,
                                const CurveHandler& spineCurve, SleeveFacets facets = SleeveFacets::Quads);
};

} // namespace quillory

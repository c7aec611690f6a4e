#pragma once

#include "threedee/sleeves/three_dee_sleeve.h"

namespace quillory {

class BezierChain;

/// A sleeve with rectangular rings, as wide along y and as deep along z as they are set to be.
/// Sides 0 to 3 look along +y, -z, -y and +z.
class ThreeDeeQuadSleeve : public ThreeDeeSleeve {
public:
    static constexpr int NUM_SIDES = 4;

    ThreeDeeQuadSleeve(const Ref<ThreeDeePoint>& anchor, int numSegs, double length,
                       SleeveFacets facets = SleeveFacets::Quads, bool keepSegTransforms = false,
                       OpenSides openSides = {});

    /// How the ring was last turned; null unless the transforms are kept.
    const ThreeDeeTransform* getSegmentTransform(int ring) const;

    // These set the rest pose too.
    void setSegmentWidth(int ring, double width);
    void setSegmentDepth(int ring, double depth);
    void setSegmentThickness(int ring, double width, double depth);
    void setThickness(double width, double depth);

    /// The path is a graph, along the tube, of HALF the width or depth.
    void setWidthFromBezierPathY(const BezierChain& path);
    void setDepthFromBezierPathY(const BezierChain& path);

    void setSegmentX(int ring, double x) { getSpinePoint(ring)->x = x; }

    /// Moves a ring, and turns it from its rest pose.
    void setPosAndApplyLocalTransformToSeg(int ring, Point3d position, const ThreeDeeTransform& turn);

protected:
    void recordSegmentTransform(int ring, const ThreeDeeTransform& transform);

private:
    Array<ThreeDeeTransform> _segTransforms;
};

} // namespace quillory

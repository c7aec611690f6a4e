#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A box centred on the anchor. Its sizes are HALF extents: width along x, depth along y and height along z.
/// Faces 0 to 5 look along +x, +z, +y, -x, -z and -y; those that look away are not drawn.
class ThreeDeeCubeSimple : public ThreeDeePart {
public:
    static constexpr int NUM_SIDES = 6;

    ThreeDeeCubeSimple(const Ref<ThreeDeePoint>& anchor, double halfWidth, double halfDepth,
                       double halfHeight);

    void setCubeSize(double halfWidth, double halfDepth, double halfHeight);
    void initSize(double halfWidth = 10, double halfDepth = 10, double halfHeight = 10) {
        setCubeSize(halfWidth, halfDepth, halfHeight);
    }

    const Ref<ThreeDeeLooseShape>& getSide(int index) const { return sides[index]; }
    void setColor(int color) override;
    void setSideColor(int index, int color) { sides[index]->setColor(color); }
    void setSideColors(const IntArray& colors);

    void customRender(const ThreeDeeTransform& transform) override;

    Array<Ref<ThreeDeeLooseShape>> sides;

    // As last given to `setCubeSize`. Writing them moves nothing.
    double cubeWidth = 0;
    double cubeDepth = 0;
    double cubeHeight = 0;

protected:
    ThreeDeePointSet _corners;
};

/// A box whose centre stands off its anchor, so that it swings about the anchor like a flap.
class ThreeDeeCubeHinged : public ThreeDeeCubeSimple {
public:
    ThreeDeeCubeHinged(const Ref<ThreeDeePoint>& anchor, double halfWidth, double halfDepth,
                       double halfHeight);

    void setHingeOffset(double x, double y, double z) { _hingePoint->setCoords(x, y, z); }
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeePoint> _hingePoint = make<ThreeDeePoint>(anchorPoint);
};

} // namespace quillory

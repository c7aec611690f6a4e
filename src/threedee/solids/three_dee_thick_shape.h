#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class PointSet;

/// A slab cut from an outline: two faces, and a side for each edge. Nothing is sorted and the faces lie over
/// the sides, so a side that would show through another must be knocked out.
class ThreeDeeThickShape : public ThreeDeePart {
public:
    /// The outline's x and y are laid along the first two axes. The front faces against the third.
    ThreeDeeThickShape(const Ref<ThreeDeePoint>& anchor, const PointSet& outline, double thickness,
                       Vector3D axisX, Vector3D axisY, Vector3D axisZ, int firstVertex = 0);

    void setThickness(double thickness);

    /// Takes an outline of as many points. The faces are triangulated from `firstVertex`.
    void updatePoints(const PointSet& outline, int firstVertex = 0);

    void setColors(int faceColor, int sideColor);

    /// 1, as at first, is for an outline that runs anticlockwise on screen as seen from the front.
    void setSideFlip(int flip);
    void setFacesSideFlip(int flip);

    /// From now on draws only the front (1), only the back (-1) or neither, whichever way they face.
    void setPermanentFaceVisible(int face);

    int numSides() const { return sides.count(); }
    const Ref<ThreeDeeLooseShape>& getSide(int index) const { return sides[index]; }
    void knockoutSide(int index) { _knockedOut[index] = true; }

    void customRender(const ThreeDeeTransform& transform) override;

    /// Renders into others' surfaces without clearing them. They stay the draw targets.
    void drawSidesToTarget(const ThreeDeeTransform& transform, Graphics& sideTarget, Graphics& frontTarget,
                           Graphics& backTarget);

    const Ref<ThreeDeePointSet> frontPoints;
    const Ref<ThreeDeePointSet> backPoints;
    const Ref<ThreeDeeLooseShape> front = make<ThreeDeeLooseShape>(frontPoints);
    const Ref<ThreeDeeLooseShape> back = make<ThreeDeeLooseShape>(backPoints);
    Array<Ref<ThreeDeeLooseShape>> sides;

private:
    void draw(const ThreeDeeTransform& transform, bool clearFirst);

    Vector3D _axisX;
    Vector3D _axisY;
    Vector3D _axisZ;
    double _thickness = 0;
    BoolArray _knockedOut;
    bool _hasPermanentFace = false;
};

} // namespace quillory

#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class BezierGroup;
class PointGroup;

/// A flat figure of several faces, drawn in the order they were added.
class ThreeDeeGroupShape : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;

    /// Takes the points' offsets as their rest pose.
    Ref<ThreeDeeLooseShape> addShape(SharedPoints points);
    const Ref<ThreeDeeLooseShape>& getShape(int index) const { return shapes[index]; }
    const ThreeDeePointList& getAllPoints() const { return _allPoints; }

    void setOneSided(bool oneSided);
    void setSideFlip(int flip);
    void setOrientData(Vector3D orientation);
    void customRender(const ThreeDeeTransform& transform) override;

    Array<Ref<ThreeDeeLooseShape>> shapes;

private:
    ThreeDeePointList _allPoints;
};

/// A face for each path of a drawing. With the default axes the drawing's y runs UP the screen.
class ThreeDeeBezierGroupShape : public ThreeDeeGroupShape {
public:
    ThreeDeeBezierGroupShape(const Ref<ThreeDeePoint>& anchor, const BezierGroup& group,
                             Vector3D axisA = Vector3D::X_AXIS, Vector3D axisB = Vector3D::Z_AXIS);
};

/// An upright drawing that bulges toward the viewer by `offset` plus a curve's y, read at its height plus
/// `shift`.
class ThreeDeeBezierGroupShapeCurved : public ThreeDeeBezierGroupShape {
public:
    ThreeDeeBezierGroupShapeCurved(const Ref<ThreeDeePoint>& anchor, const BezierGroup& group,
                                   const BezierPath& curve, double offset, double shift);
};

/// A face for each set of a point group.
class ThreeDeePointGroupShape : public ThreeDeeGroupShape {
public:
    ThreeDeePointGroupShape(const Ref<ThreeDeePoint>& anchor, const PointGroup& group,
                            Vector3D axisA = Vector3D::X_AXIS, Vector3D axisB = Vector3D::Z_AXIS);
};

} // namespace quillory

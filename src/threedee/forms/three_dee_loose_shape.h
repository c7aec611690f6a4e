#pragma once

#include "geometry/point_array.h"
#include "threedee/forms/three_dee_planar_point_form.h"

namespace quillory {

/// A polygon over points that belong to someone else, who hangs and places them. It has no anchor.
class ThreeDeeLooseShape : public ThreeDeePlanarPointForm {
public:
    explicit ThreeDeeLooseShape(SharedPoints points, Vector3D orientation = Vector3D::X_AXIS);

    static Ref<ThreeDeeLooseShape> makeWithNumPoints(const Ref<ThreeDeePoint>& anchor, int count);
    static Ref<ThreeDeeLooseShape> makeCircleShape(const Ref<ThreeDeePoint>& anchor, double radius, int count,
                                                   Vector3D axisA, Vector3D axisB);

    /// The outline's x is laid along axis A and its y along axis B.
    static Ref<ThreeDeeLooseShape> makeFromPoints(const Ref<ThreeDeePoint>& anchor, const PointArray& outline,
                                                  Vector3D axisA, Vector3D axisB);
    static void updateFromPoints(ThreeDeeLooseShape& shape, const PointArray& outline, Vector3D axisA,
                                 Vector3D axisB);

    void customLocatePoints(const ThreeDeeTransform& transform) {
        quillory::customLocatePoints(points(), transform);
    }
    void locatePoints() { quillory::locatePoints(points()); }
    void offsetPoints(double dx, double dy, double dz);

    /// Gives the shape an anchor point, which `arrange` keeps at the middle of its corners.
    void maintainVirtualAnchor(bool flag);
    void arrange(const ThreeDeeTransform& transform) override;

private:
    bool _maintainVirtualAnchor = false;
};

/// Several loose shapes drawn into one surface, in the order they were added.
class ThreeDeeLooseShapeSet : public Shape, public HasDepth {
public:
    Ref<ThreeDeeLooseShape> addShape(SharedPoints points);
    void addExistingShape(Ref<ThreeDeeLooseShape> shape);
    Array<Ref<ThreeDeeLooseShape>>& getShapes() { return _shapes; }
    void removeAllShapes() { _shapes.clear(); }

    /// Reaches the shapes that are in the set now. The surface must outlive their drawing.
    void setDrawTarget(Graphics& target);
    void clearDrawTarget() { setDrawTarget(graphics()); }

    void clear() { (_drawTarget ? *_drawTarget : graphics()).clear(); }
    void render();

    /// Draws without clearing first.
    void renderSeparately();

    void setColor(int color);
    double depth() const override;

private:
    Array<Ref<ThreeDeeLooseShape>> _shapes;
    Graphics* _drawTarget = nullptr;
};

} // namespace quillory

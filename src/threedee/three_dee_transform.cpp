/*
 * Combines, blends and inverts transforms, each held as a matrix of three axes. Pushing multiplies
 * on the right and inserting on the left, and since turns about different axes do not commute, the
 * order of calls matters. The changing methods work in place and return the transform, so that
 * calls can be chained.
 */
#include "threedee/three_dee_transform.h"

#include "threedee/quaternion.h"

namespace quillory {
namespace {

// A quarter turn about axis 2 makes the x axis (0, 1, 0) and the y axis (-1, 0, 0). An axis number
// other than 0 or 1 counts as 2.
Matrix3d rotationMatrix(Rote3d rotation) {
    const double c = std::cos(rotation.angle);
    const double s = std::sin(rotation.angle);
    switch (rotation.axis) {
    case 0: return {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    case 1: return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}};
    default: return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}};
    }
}

Point3d crossProduct(Point3d p, Point3d q) {
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

} // namespace

const ThreeDeeTransform& ThreeDeeTransform::nullTransform() {
    static constexpr ThreeDeeTransform IDENTITY;
    return IDENTITY;
}

void ThreeDeeTransform::reset(std::initializer_list<Rote3d> rotations) {
    reset();
    for (const Rote3d rotation : rotations)
        pushRotation(rotation);
}

ThreeDeeTransform& ThreeDeeTransform::pushRotation(Rote3d rotation) {
    return pushTransform(ThreeDeeTransform(rotationMatrix(rotation)));
}

ThreeDeeTransform& ThreeDeeTransform::insertRotation(Rote3d rotation) {
    return insertTransform(ThreeDeeTransform(rotationMatrix(rotation)));
}

ThreeDeeTransform& ThreeDeeTransform::pushTransform(const ThreeDeeTransform& other) {
    matrix = matrix * other.matrix;
    return *this;
}

ThreeDeeTransform& ThreeDeeTransform::insertTransform(const ThreeDeeTransform& other) {
    matrix = other.matrix * matrix;
    return *this;
}

// Scales the amount of turning and not the size: 0 gives the null transform and 1 keeps this one.
ThreeDeeTransform& ThreeDeeTransform::scale(double fraction) {
    blendBetween(nullTransform(), *this, *this, fraction);
    return *this;
}

ThreeDeeTransform& ThreeDeeTransform::blend(const ThreeDeeTransform& toward, double fraction) {
    blendBetween(*this, toward, *this, fraction);
    return *this;
}

ThreeDeeTransform& ThreeDeeTransform::reverse() {
    // The inverse is built from cross products of the axes, all taken before the matrix is
    // overwritten. If only the x axis is stretched, to (2, 0, 0), the determinant is 2 and the new
    // x axis is (0.5, 0, 0).
    const Point3d a = crossProduct(matrix.yAxis, matrix.zAxis);
    const Point3d b = crossProduct(matrix.zAxis, matrix.xAxis);
    const Point3d c = crossProduct(matrix.xAxis, matrix.yAxis);
    const double determinant = matrix.xAxis.x * a.x + matrix.xAxis.y * a.y + matrix.xAxis.z * a.z;
    // A transform that flattens space has no inverse, and is left as it was.
    if (determinant == 0) return *this;

    matrix = {Point3d{a.x, b.x, c.x} / determinant, Point3d{a.y, b.y, c.y} / determinant,
              Point3d{a.z, b.z, c.z} / determinant};
    return *this;
}

void ThreeDeeTransform::blendBetween(const ThreeDeeTransform& from, const ThreeDeeTransform& to,
                                     ThreeDeeTransform& target, double fraction) {
    // The blend is complete before it is assigned, so `target` may be the same object as `from` or
    // `to`, as it is in `scale` and `blend`.
    target.matrix = slerpTransformMatrices(from.matrix, to.matrix, fraction);
}

void ThreeDeeTransform::blendBetweenSimple(const ThreeDeeTransform& from, const ThreeDeeTransform& to,
                                           ThreeDeeTransform& target, double fraction) {
    target.matrix = lerpTransformMatrices(from.matrix, to.matrix, fraction);
}

} // namespace quillory

#pragma once

#include "runtime/points.h"

#include <initializer_list>

namespace quillory {

/// A linear map for row vectors: each member is where that unit axis ends up.
struct Matrix3d {
    Point3d xAxis{1, 0, 0};
    Point3d yAxis{0, 1, 0};
    Point3d zAxis{0, 0, 1};

    constexpr Point3d apply(Point3d p) const { return xAxis * p.x + yAxis * p.y + zAxis * p.z; }

    bool operator==(const Matrix3d&) const = default;
};

/// The map that applies `first` and then `second`.
constexpr Matrix3d operator*(const Matrix3d& first, const Matrix3d& second) {
    return {second.apply(first.xAxis), second.apply(first.yAxis), second.apply(first.zAxis)};
}

/// The orientation of a form: a plain value, so a scratch transform is a local copy.
///
/// Pushing a rotation applies it after the others, about the parent's axes. Inserting one applies it first,
/// about the form's own axes. A form turns itself with `ThreeDeeTransform(view).insertRotation(...)`.
class ThreeDeeTransform {
public:
    constexpr ThreeDeeTransform() = default;
    constexpr explicit ThreeDeeTransform(const Matrix3d& matrix) : matrix(matrix) {}

    /// The rotations are applied in the order listed.
    ThreeDeeTransform(std::initializer_list<Rote3d> rotations) { reset(rotations); }

    static const ThreeDeeTransform& nullTransform();

    /// Points the x axis along a direction, without rolling about it.
    static ThreeDeeTransform aimedAlong(Point3d direction) {
        return {rote3dAboutY(climbOf(direction)), rote3dAboutZ(headingOf(direction))};
    }

    void reset() { matrix = {}; }
    void reset(std::initializer_list<Rote3d> rotations);
    ThreeDeeTransform& matchTransform(const ThreeDeeTransform& other) { return *this = other; }

    ThreeDeeTransform& pushRotation(Rote3d rotation);
    ThreeDeeTransform& insertRotation(Rote3d rotation);
    ThreeDeeTransform& pushTransform(const ThreeDeeTransform& other);
    ThreeDeeTransform& insertTransform(const ThreeDeeTransform& other);

    /// Keeps a fraction of the turn, taken the short way round.
    ThreeDeeTransform& scale(double fraction);

    /// Turns a fraction of the short way toward another orientation.
    ThreeDeeTransform& blend(const ThreeDeeTransform& toward, double fraction);

    /// Inverts. A matrix that has no inverse stays as it is.
    ThreeDeeTransform& reverse();
    ThreeDeeTransform getReverseTransform() const { return ThreeDeeTransform(*this).reverse(); }

    static void blendBetween(const ThreeDeeTransform& from, const ThreeDeeTransform& to,
                             ThreeDeeTransform& target, double fraction);

    /// Blends entry by entry, which in general gives no pure rotation.
    static void blendBetweenSimple(const ThreeDeeTransform& from, const ThreeDeeTransform& to,
                                   ThreeDeeTransform& target, double fraction);

    Point3d getValues(double x, double y, double z) const { return matrix.apply({x, y, z}); }
    Point3d getValuesAsPoint(double x, double y, double z) const { return getValues(x, y, z); }
    Point3d getValuesFromPoint(Point3d point) const { return matrix.apply(point); }

    bool operator==(const ThreeDeeTransform&) const = default;

    Matrix3d matrix;
};

} // namespace quillory

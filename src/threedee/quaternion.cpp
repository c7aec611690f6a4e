/*
 * Rotations pass from matrix to quaternion, are blended there, and go back to a matrix that is
 * still a rotation. The conversion relies on matrices with perpendicular unit axes. The plain
 * matrix blend skips the quaternions and mixes the axes directly, so between its ends they can
 * shrink: halfway through a quarter turn, the turning axes are only about 0.71 long.
 */
#include "threedee/quaternion.h"

namespace quillory {
namespace {

/// Closer than this, the sine between two quaternions is too small to divide by.
constexpr double NEARLY_EQUAL = 0.001;

Quaternion operator*(Quaternion q, double factor) {
    return {q.w * factor, q.x * factor, q.y * factor, q.z * factor};
}

Quaternion operator+(Quaternion p, Quaternion q) {
    return {p.w + q.w, p.x + q.x, p.y + q.y, p.z + q.z};
}

double dot(Quaternion p, Quaternion q) {
    return p.w * q.w + p.x * q.x + p.y * q.y + p.z * q.z;
}

} // namespace

Quaternion quaternionFromMatrix(const Matrix3d& matrix) {
    const auto [m11, m12, m13] = matrix.xAxis;
    const auto [m21, m22, m23] = matrix.yAxis;
    const auto [m31, m32, m33] = matrix.zAxis;

    // Each branch divides by the largest component, which keeps it accurate.
    if (const double trace = m11 + m22 + m33; trace > 0) {
        const double pivot = 1 + trace;
        // The pivot is four times w squared, so the factor is 1 / (4w). The identity has a trace
        // of 3 and a pivot of 4, which gives w = 4 * 0.25 = 1.
        return Quaternion{pivot, m32 - m23, m13 - m31, m21 - m12} * (0.5 / std::sqrt(pivot));
    }
    // A half turn about x has a trace of -1, so w is 0 and cannot be divided by. Here its pivot is
    // 4 and x comes out as 1.
    if (m11 > m22 && m11 > m33) {
        const double pivot = 1 + m11 - m22 - m33;
        return Quaternion{m32 - m23, pivot, m21 + m12, m31 + m13} * (0.5 / std::sqrt(pivot));
    }
    if (m22 > m33) {
        const double pivot = 1 + m22 - m11 - m33;
        return Quaternion{m13 - m31, m21 + m12, pivot, m32 + m23} * (0.5 / std::sqrt(pivot));
    }
    const double pivot = 1 + m33 - m11 - m22;
    return Quaternion{m21 - m12, m31 + m13, m32 + m23, pivot} * (0.5 / std::sqrt(pivot));
}

Matrix3d matrixFromQuaternion(Quaternion q) {
    const auto [w, x, y, z] = q;
    return {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
            {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
            {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
}

Quaternion slerpQuaternions(Quaternion from, Quaternion to, double fraction) {
    // A quaternion and its negative are the same rotation. Flipping one leaves the cosine at 0 or
    // more, so the angle below is at most a quarter turn.
    if (dot(from, to) < 0) to = to * -1;
    const double cosine = dot(from, to);

    double toWeight = static_cast<float>(fraction);
    double fromWeight = 1 - toWeight;
    // Skipping near-equal pairs also keeps a cosine that rounding has pushed above 1 away from
    // `acos`.
    if (1 - cosine > NEARLY_EQUAL) {
        const double angle = std::acos(cosine);
        fromWeight = std::sin(fromWeight * angle) / std::sin(angle);
        toWeight = std::sin(toWeight * angle) / std::sin(angle);
    }
    const Quaternion blend = from * fromWeight + to * toWeight;
    // Plain weights cut across the arc and leave the blend slightly short, so its length is
    // restored to 1.
    return blend * (1 / std::sqrt(dot(blend, blend)));
}

Matrix3d slerpTransformMatrices(const Matrix3d& from, const Matrix3d& to, double fraction) {
    return matrixFromQuaternion(
        slerpQuaternions(quaternionFromMatrix(from), quaternionFromMatrix(to), fraction));
}

Matrix3d lerpTransformMatrices(const Matrix3d& from, const Matrix3d& to, double fraction) {
    return {blendPoint3d(from.xAxis, to.xAxis, fraction), blendPoint3d(from.yAxis, to.yAxis, fraction),
            blendPoint3d(from.zAxis, to.zAxis, fraction)};
}

} // namespace quillory

#pragma once

#include "threedee/three_dee_transform.h"

namespace quillory {

/// A rotation in the form that blends smoothly.
struct Quaternion {
    double w = 1;
    double x = 0;
    double y = 0;
    double z = 0;
};

Quaternion quaternionFromMatrix(const Matrix3d& matrix);
Matrix3d matrixFromQuaternion(Quaternion q);

/// Turns from one to the other at an even pace, the short way round.
Quaternion slerpQuaternions(Quaternion from, Quaternion to, double fraction);
Matrix3d slerpTransformMatrices(const Matrix3d& from, const Matrix3d& to, double fraction);
Matrix3d lerpTransformMatrices(const Matrix3d& from, const Matrix3d& to, double fraction);

} // namespace quillory

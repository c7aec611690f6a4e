#pragma once

#include "geometry/point_array.h"

#include <optional>

namespace quillory::PolygonIntersectionUtil {

/// Splits an outline, where it crosses itself, into loops that don't. Nothing when it is too tangled: more
/// than 199 crossings, or a loop of more than 997 points.
std::optional<Array<PointArray>> produceIntersectionData(const PointArray& outline);

} // namespace quillory::PolygonIntersectionUtil

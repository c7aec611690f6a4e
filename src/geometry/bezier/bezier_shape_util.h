#pragma once

#include "geometry/bezier/bezier_group.h"

#include <optional>

/// Where shapes touch the ground: the lowest point is the one with the largest y.
namespace quillory::BezierShapeUtil {

inline constexpr int DEFAULT_SAMPLES = 25;

/// The stretch of a path that runs forward from one labelled point to another.
struct LabelRange {
    std::string_view from;
    std::string_view to;
};

Point2d getLowestPoint(const BezierPath& path, std::optional<LabelRange> range = {},
                       int samples = DEFAULT_SAMPLES);
Point2d getLowestPointInGroup(const BezierGroup& group, int samples = DEFAULT_SAMPLES);

/// The distance along the path, which it normalizes, to its lowest sample.
double getLowestPerimeterDist(BezierPath& path, std::optional<LabelRange> range = {},
                              int samples = DEFAULT_SAMPLES);
Bounds getBezierGroupBounds(const BezierGroup& group, int samples = DEFAULT_SAMPLES);

} // namespace quillory::BezierShapeUtil

#pragma once

#include "geometry/bezier/bezier_group.h"

#include <string_view>

namespace quillory::letter_v {

/// A drawn profile as the scene builds with it: weighted, its y turned to point up, and scaled. On the
/// largest tablets it is sampled twice as densely.
Ref<BezierPath> loadProfile(std::string_view name, double scale);

/// A weighted group scaled so that the registration point `corner` lands on (1, 1).
Ref<BezierGroup> loadUnitPattern(std::string_view name, std::string_view corner);

} // namespace quillory::letter_v

#pragma once

#include "bundler/svg/outline.h"

namespace quillory::bundler {

/// Bends an outline's straight segments into a curve through its knots whose curvature changes evenly
/// (Hobby's spline). Knots listed as corners stay sharp. Segments that have handles or are listed as straight
/// stay as they are, and their neighbours join them without a kink.
void smooth(Outline& outline, const std::vector<int>& corners, const std::vector<int>& straights);

} // namespace quillory::bundler

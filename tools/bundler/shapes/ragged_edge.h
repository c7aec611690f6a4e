#pragma once

#include "bundler/shapes/shape.h"

namespace quillory::bundler {

/// The shape as if torn out of paper. Only its silhouette is torn: where pieces abut, and along seams, the
/// edges stay where they are. The same seed gives the same tear.
Shape withRaggedEdge(const Shape& shape, double roughness, std::string_view seed);

} // namespace quillory::bundler

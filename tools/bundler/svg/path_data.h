#pragma once

#include "bundler/svg/outline.h"

#include <string_view>

namespace quillory::bundler {

/// The value of a `d` attribute: an outline for each move of the pen. Throws a SyntaxError.
std::vector<Outline> parsePathData(std::string_view text);

} // namespace quillory::bundler

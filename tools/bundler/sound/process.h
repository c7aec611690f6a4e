#pragma once

#include "bundler/content.h"

namespace quillory::bundler {

using Words = std::vector<std::string>;

/// Runs a program in a folder, without a shell and out of reach of the user's settings, and answers what it
/// printed. Throws a std::runtime_error with that output when the program fails.
std::string runProgram(const Words& command, const Path& folder);

} // namespace quillory::bundler

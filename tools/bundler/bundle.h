#pragma once

#include "bundler/plan.h"
#include "bundler/svg/drawings.h"

namespace quillory::bundler {

/// Adds the data files that hold shapes, letters, placements and colours.
void planDataFiles(const Content& content, const Drawings& drawings, Plan& plan);

/// Brings a bundle up to date with its sources, and answers how many slow files had to be made anew.
/// Throws when the sources are at fault.
int makeBundle(const Path& contentFolder, const Path& bundle, const Path& cache);

} // namespace quillory::bundler

#pragma once

#include "bundler/content.h"

namespace quillory::bundler {

/// Brings a bundle up to date with its sources, and answers how many slow files had to be made anew.
/// Throws when the sources are at fault.
int makeBundle(const Path& contentFolder, const Path& bundle, const Path& cache);

/// A bundle without sounds or images, made in a moment: enough to read and draw the shapes.
void makeSketchBundle(const Path& contentFolder, const Path& bundle);

} // namespace quillory::bundler

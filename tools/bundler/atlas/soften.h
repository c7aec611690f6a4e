#pragma once

#include "platform/image.h"

namespace quillory::bundler {

/// Blurs a page's lettering by about half a pixel. On an ordinary screen one pixel spans two or three of the
/// page's, more than linear filtering reads, so sharp edges would come out in steps. Mipmaps would do the
/// same, at a cost to every launch and every frame.
Image withSoftLettering(const Image& page);

} // namespace quillory::bundler

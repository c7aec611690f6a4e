#pragma once

#include "runtime/system_config.h"

namespace quillory::letter_z {

/// Node spans in one stripe of the zebra. The zipper shapes are sampled in multiples of it, so that the
/// zipper Zs, their teeth and the zebra's stripes share one spacing.
inline int segsPerStripe() {
    return SystemConfig::iPadEquivalent < 6 ? 3 : 6;
}

} // namespace quillory::letter_z

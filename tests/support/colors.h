#pragma once

#include <cstdlib>
#include <initializer_list>

namespace quillory {

/// Whether a drawn pixel has this colour, give or take the paper's grain.
inline bool looksLike(int pixel, int color, int tolerance = 12) {
    for (const int shift : {0, 8, 16})
        if (std::abs((pixel >> shift & 0xFF) - (color >> shift & 0xFF)) > tolerance) return false;
    return true;
}

} // namespace quillory

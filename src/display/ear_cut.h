#pragma once

#include "runtime/array.h"

#include <array>

namespace quillory {

/// The triangles that a concave fill was cut into, as indices into its points. A fill keeps them from frame
/// to frame, so that an outline that only bends need not be cut again.
struct EarCut {
    using Triangle = std::array<int, 3>;

    void clear() {
        triangles.clear();
        seams.clear();
    }

    /// How many points the outline had; the triangles of one outline are always two fewer.
    int corners() const { return triangles.count() + seams.count() + 2; }

    Array<Triangle> triangles; ///< Those drawn.
    Array<Triangle> seams; ///< Flat ones that are left out, as along a seam, where they would show as specks.
};

} // namespace quillory

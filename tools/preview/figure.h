#pragma once

#include "geometry/bezier/bezier_group.h"
#include "geometry/vector_hash.h"

#include <vector>

namespace quillory::preview {

/// One drawing on the sheet, as the registry hands it out.
struct Figure {
    std::string caption;
    Ref<BezierGroup> group;
    Ref<VectorHash> regPoints;

    /// Drops the paths that are not listed; an empty list keeps them all.
    void keepPaths(const std::vector<std::string>& labels);
    Bounds bounds() const;
};

/// "H_hare", "H/form.default", "H/menu.ragged" or "places.I_kidA". Throws when there is no such drawing.
Figure figureNamed(const std::string& name);

/// The stages of a morph, with both ends.
std::vector<Figure> blendFigures(const Figure& from, const Figure& to, int steps, BlendStyle style);

} // namespace quillory::preview

#pragma once

#include "platform/image.h"
#include "preview/figure.h"

namespace quillory::preview {

struct SheetOptions {
    bool showsPoints = false;
    bool showsLabels = false;
    bool isSolid = false; ///< Every path in one opaque colour.
};

/// The figures side by side at one scale, drawn by the program's renderer.
Image drawSheet(const std::vector<Figure>& figures, const SheetOptions& options);

} // namespace quillory::preview

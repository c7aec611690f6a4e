#pragma once

#include "display/rectangle.h"

#include <array>
#include <span>
#include <string_view>

namespace quillory {

/// The part of a line that opens a link, measured from the line's place.
struct InfoLinkData {
    std::string_view code; ///< Empty for none.
    Rectangle box;
};

/// One line of the overlay: an atlas image, placed from the stage's centre and stretched to a size.
struct InfoLineData {
    std::string_view image;
    Point2d place;
    double width = 0;
    double height = 0;
    std::array<InfoLinkData, 2> links{};
};

/// The lines for this device, from top to bottom.
std::span<const InfoLineData> getInfoOverlayLines();

} // namespace quillory

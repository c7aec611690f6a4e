#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace quillory {

/// The side of an atlas page in page units. Its image has two pixels a unit.
inline constexpr int ATLAS_PAGE_UNITS = 1024;

/// The name of the one page of the set "main", and of its picture in the bundle.
inline constexpr const char* MAIN_ATLAS_PAGE = "main_0";

/// The bundle's list of the images that nobody has drawn yet, one name a line.
inline constexpr const char* UNDRAWN_IMAGES_FILE = "undrawnImages.txt";

/// The bottom-left corner of a page holds no entry. It is opaque paper, and textures every fill and line.
inline constexpr int ATLAS_PAPER_RIGHT = 420;
inline constexpr int ATLAS_PAPER_TOP = 750;

/// One named image on an atlas page.
struct AtlasEntry {
    /// Whether the image is opaque at a unit of its rectangle; always, without a hit map.
    bool getHitTest(int unitX, int unitY) const;

    std::string name;
    double imageScale = 1; ///< Page units a stage unit.
    int x = 0;             ///< The rectangle on the page, in page units from the top left.
    int y = 0;
    int w = 0;
    int h = 0;
    int cx = 0; ///< The registration point, from the middle of the rectangle.
    int cy = 0;
    std::string atlasName = "main"; ///< The set of pages.
    int setIndex = 0;               ///< The page within the set.
    int cols = 0;                   ///< The frame grid of an animated image.
    int totalFrames = 0;
    bool doHitTestMap = false;
    std::string fileName;                ///< The page's name, once the entry has joined its set.
    std::vector<std::uint8_t> alphaData; ///< The hit map, row by row.
};

/// Every image of the program. The bundler draws the pages from this table.
std::span<const AtlasEntry> getAtlasEntries();

} // namespace quillory

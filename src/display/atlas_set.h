#pragma once

#include "display/atlas_entry.h"

#include <deque>
#include <string_view>

namespace quillory {

struct Image;

/// One page of images. Its name is also that of its picture in the bundle.
struct Atlas {
    const AtlasEntry* getEntry(std::string_view imageName) const;

    /// Builds the hit maps of the entries that want one, from the page at one pixel a unit.
    void initializeAlphaMap(const Image& lowResolutionPage);
    bool wantsAlphaMap() const;
    void clearAlphaMap();

    std::string name;
    std::deque<AtlasEntry> entries; ///< Drawings point at these, so they must never move.
};

/// Pages that are loaded together.
struct AtlasSet {
    /// Adds pages until the entry's is there.
    void addEntry(AtlasEntry entry);

    const AtlasEntry* getEntry(std::string_view imageName) const;
    const Atlas* getAtlas(std::string_view pageName) const;

    std::string name;
    std::deque<Atlas> atlases;
};

} // namespace quillory

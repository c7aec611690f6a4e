#pragma once

#include "bundler/atlas/font.h"
#include "bundler/plan.h"
#include "bundler/svg/drawings.h"
#include "display/atlas_entry.h"

namespace quillory::bundler {

/// A mark on one image of the atlas, measured from the top left of the image's rectangle.
struct AtlasMark {
    const AtlasEntry* entry = nullptr;
    Mark mark;
    Place place;
};

using AtlasMarks = std::vector<AtlasMark>;

/// The table's entry; a name that it lacks is a fault at that place.
const AtlasEntry& atlasEntryNamed(std::string_view name, const Place& place);

void addGlyphs(AtlasMarks& marks);
void addScreenTexts(const Path& file, AtlasMarks& marks);
void addImages(const Drawings& drawings, AtlasMarks& marks);

/// Adds the atlas page, its low-resolution twin, and the list of the images that have no source.
void planAtlas(const Content& content, const Drawings& drawings, Plan& plan);

} // namespace quillory::bundler

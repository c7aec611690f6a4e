/*
 * Stores entries page by page, finds them by name with a linear search in which the first match
 * wins, and manages their hit maps. AtlasSet::addEntry creates pages as needed, and Atlas fills or
 * drops the maps of its own entries.
 */
#include "display/atlas_set.h"

#include "platform/image.h"

#include <algorithm>

namespace quillory {

const AtlasEntry* Atlas::getEntry(std::string_view imageName) const {
    const auto found = std::ranges::find(entries, imageName, &AtlasEntry::name);
    return found == entries.end() ? nullptr : &*found;
}

bool Atlas::wantsAlphaMap() const {
    return std::ranges::any_of(entries, &AtlasEntry::doHitTestMap);
}

void Atlas::initializeAlphaMap(const Image& lowResolutionPage) {
    const auto isOpaque = [&page = lowResolutionPage](int x, int y) {
        // A unit beyond the image counts as clear, so each map still gets its full w * h values,
        // as getHitTest expects.
        return x >= 0 && y >= 0 && x < page.width && y < page.height && page.at(x, y)[3] != 0;
    };
    clearAlphaMap();
    for (AtlasEntry& entry : entries) {
        if (!entry.doHitTestMap) continue;
        for (int y = entry.y; y < entry.y + entry.h; ++y)
            for (int x = entry.x; x < entry.x + entry.w; ++x)
                entry.alphaData.push_back(isOpaque(x, y));
    }
}

void Atlas::clearAlphaMap() {
    // Assigning a new vector releases the memory, which clear() would keep.
    for (AtlasEntry& entry : entries)
        entry.alphaData = std::vector<std::uint8_t>();
}

void AtlasSet::addEntry(AtlasEntry entry) {
    // In an empty set "main", an entry with setIndex 2 creates main_0, main_1 and main_2.
    while (std::ssize(atlases) <= entry.setIndex)
        atlases.push_back({name + '_' + std::to_string(atlases.size())});
    Atlas& page = atlases[entry.setIndex];
    entry.fileName = page.name;
    page.entries.push_back(std::move(entry));
}

const AtlasEntry* AtlasSet::getEntry(std::string_view imageName) const {
    for (const Atlas& page : atlases)
        if (const AtlasEntry* entry = page.getEntry(imageName)) return entry;
    return nullptr;
}

const Atlas* AtlasSet::getAtlas(std::string_view pageName) const {
    const auto found = std::ranges::find(atlases, pageName, &Atlas::name);
    return found == atlases.end() ? nullptr : &*found;
}

} // namespace quillory

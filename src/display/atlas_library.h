#pragma once

#include "display/atlas_entry.h"
#include "geometry/bounds.h"
#include "runtime/array.h"
#include "runtime/invoker.h"

#include <string_view>

namespace quillory {

/// Whoever turns atlas pages into textures.
class AtlasPageLoader {
public:
    virtual void initializeImage(std::string_view name, bool is32Bit, bool withMipmap) = 0;
    virtual void unloadImage(std::string_view name) = 0;

    /// The image that fills and lines are drawn from at the start of a frame.
    virtual void setDefaultImageName(std::string_view name) = 0;

protected:
    ~AtlasPageLoader() = default;
};

/// Finds images by name in the current set of atlas pages, which is "main" until another is chosen.
/// Entries keep their addresses for the whole run.
namespace AtlasLibrary {

void initialize(Watch<AtlasPageLoader> loader);

/// An unknown name leaves no current set.
void setCurrentAtlasSet(std::string_view setName, Invoker<void()> onLoaded = nullptr);

/// Hands the current set's pages to the loader, and builds the hit maps.
void doPendingLoad();
void clearCurrentSet();

/// Null, and reported missing, for an unknown name. An image that is blank for want of a source is reported
/// too.
const AtlasEntry* getAtlasEntryForName(std::string_view imageName);
bool atlasContainsImage(std::string_view pageName, std::string_view imageName);
Array<const AtlasEntry*> getOverlappingEntriesForEntryName(std::string_view imageName);

/// Adds an image to the current set, on the page after those last loaded.
void addAtlasEntryToCurrSet(std::string_view name, std::string_view setName, const Bounds& box,
                            Point2d center);

/// The same, one page further on; later additions follow it there.
void addAtlasEntryToNewSet(std::string_view name, std::string_view setName, const Bounds& box,
                           Point2d center);

} // namespace AtlasLibrary
} // namespace quillory

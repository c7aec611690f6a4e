/*
 * Keeps the sets of atlas pages in one shared Library and answers lookups by name from the current
 * set. The usual path is initialize, setCurrentAtlasSet, then doPendingLoad, which passes the
 * pages to the loader, builds hit maps and runs the callback. clearCurrentSet undoes the load and
 * has to run before another set is chosen, because it sees only the current one. Images added at
 * run time go on pages numbered from the count taken at the last load.
 */
#include "display/atlas_library.h"

#include "display/atlas_set.h"
#include "platform/files.h"
#include "platform/image.h"
#include "runtime/journal.h"
#include "runtime/strings.h"

namespace quillory::AtlasLibrary {
namespace {

struct Library {
    Library() {
        for (const AtlasEntry& entry : getAtlasEntries()) {
            // The first entry that names a set creates it, so a set found by name has at least one
            // page.
            AtlasSet* set = findSet(entry.atlasName);
            (set ? *set : sets.emplace_back(AtlasSet{entry.atlasName})).addEntry(entry);
        }
        current = findSet("main");
    }

    AtlasSet* findSet(std::string_view name) {
        const auto found = std::ranges::find(sets, name, &AtlasSet::name);
        return found == sets.end() ? nullptr : &*found;
    }

    // A deque, because current points at an element and must survive later additions at the end.
    std::deque<AtlasSet> sets;
    AtlasSet* current = nullptr;
    // May be empty, so each use tests it first.
    Watch<AtlasPageLoader> loader;
    Invoker<void()> onLoaded;
    Array<std::string> undrawnImages;
    // Both the number of pages at the last load and the page index for added images. After loading
    // main_0 alone it is 1, so additions go on main_1.
    int pageCount = 0;
    // Lowered only by setCurrentAtlasSet; while it is true, clearCurrentSet does nothing.
    bool isCleared = true;
};

Library& library() {
    static Library instance;
    return instance;
}

void loadPage(Atlas& page) {
    if (library().loader) library().loader->initializeImage(page.name, true, false);
    if (!page.wantsAlphaMap()) return;
    const std::string file = page.name + "_LO.png";
    if (const std::optional<Image> image = readImage(bundlePath(file)))
        page.initializeAlphaMap(*image);
    else
        reportMissing("image", file);
}

bool overlap(const AtlasEntry& a, const AtlasEntry& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one over x 0 to
    // 10 and one starting at 10 fail 10 < 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

} // namespace

void initialize(Watch<AtlasPageLoader> loader) {
    library().loader = std::move(loader);
    library().isCleared = true;
}

void setCurrentAtlasSet(std::string_view setName, Invoker<void()> onLoaded) {
    library().current = library().findSet(setName);
    library().onLoaded = std::move(onLoaded);
    library().isCleared = false;
}

void doPendingLoad() {
    Library& state = library();
    state.undrawnImages = splitString(readFile(bundlePath(UNDRAWN_IMAGES_FILE)).value_or(""), "\n");
    state.pageCount = state.current ? static_cast<int>(state.current->atlases.size()) : 0;
    for (int i = 0; i < state.pageCount; ++i)
        loadPage(state.current->atlases[i]);
    if (state.loader && state.current) state.loader->setDefaultImageName(state.current->atlases.front().name);
    // Runs last, when the pages and hit maps are ready. The callback is taken out before the call,
    // so it runs once and may itself store a new one.
    std::exchange(state.onLoaded, nullptr)();
}

void clearCurrentSet() {
    Library& state = library();
    // The flag goes up even when there is no current set, and a second call in a row returns here.
    if (std::exchange(state.isCleared, true) || !state.current) return;
    for (Atlas& page : state.current->atlases) {
        if (state.loader) state.loader->unloadImage(page.name);
        page.clearAlphaMap();
    }
}

const AtlasEntry* getAtlasEntryForName(std::string_view imageName) {
    const AtlasEntry* entry = library().current ? library().current->getEntry(imageName) : nullptr;
    // An undrawn image is reported but its entry is still returned.
    if (!entry || library().undrawnImages.contains(imageName)) reportMissing("image", imageName);
    return entry;
}

bool atlasContainsImage(std::string_view pageName, std::string_view imageName) {
    const Atlas* page = library().current ? library().current->getAtlas(pageName) : nullptr;
    return page && page->getEntry(imageName);
}

Array<const AtlasEntry*> getOverlappingEntriesForEntryName(std::string_view imageName) {
    Array<const AtlasEntry*> overlapping;
    const AtlasEntry* entry = getAtlasEntryForName(imageName);
    if (!entry) return overlapping;
    // A found entry implies a current set, and its setIndex is its page's place in that set.
    for (const AtlasEntry& other : library().current->atlases[entry->setIndex].entries)
        if (&other != entry && overlap(other, *entry)) overlapping.push(&other);
    return overlapping;
}

void addAtlasEntryToCurrSet(std::string_view name, std::string_view setName, const Bounds& box,
                            Point2d center) {
    if (!library().current) return;
    // setName is only recorded in the entry; the image joins the current set whatever the name
    // says. The scale stays 1.
    library().current->addEntry({.name = std::string(name),
                                 .x = truncateToInt(box.xMin),
                                 .y = truncateToInt(box.yMin),
                                 .w = truncateToInt(box.width()),
                                 .h = truncateToInt(box.height()),
                                 .cx = truncateToInt(center.x),
                                 .cy = truncateToInt(center.y),
                                 .atlasName = std::string(setName),
                                 .setIndex = library().pageCount});
}

void addAtlasEntryToNewSet(std::string_view name, std::string_view setName, const Bounds& box,
                           Point2d center) {
    ++library().pageCount;
    addAtlasEntryToCurrSet(name, setName, box, center);
}

} // namespace quillory::AtlasLibrary

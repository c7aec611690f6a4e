/*
 * Stores colours in a tree of palettes and finds, changes and blends them by dotted path. A lookup
 * walks down with `descend`, which leaves the path's last name for `indexOf` to find in the level
 * reached. Copying, listing and blending by path walk the whole tree through `forEachColor`
 * instead. Parallel blending pairs colours by position rather than by name, so the blended and
 * sequence palettes sort their sources first, then copy the first one's colours into themselves.
 */
#include "data/palette.h"

#include "display/color_tools.h"
#include "runtime/journal.h"
#include "runtime/numbers.h"

#include <utility>

namespace quillory {
namespace {

/// Takes the first name off a path of several.
std::string_view takeFirstName(std::string_view& path) {
    // The path must hold a dot: "letter.face" gives "letter" and leaves "face". Without one,
    // `name` would be the whole path and the prefix to remove one longer than it, which is
    // undefined.
    const std::string_view name = path.substr(0, path.find('.'));
    path.remove_prefix(name.size() + 1);
    return name;
}

bool hasSeveralNames(std::string_view path) {
    return path.find('.') != path.npos;
}

int mix(int a, int b, double t, bool hsb) {
    return hsb ? blendColorsHSB(a, b, t) : blendColors(a, b, t);
}

/// Calls `visit(path, color)` for every colour, depth first. `path` is the walk's own scratch.
template <class Visit>
void forEachColor(const Palette& palette, std::string& path, const Visit& visit) {
    // The recursion appends to this same string, so cutting it back after each entry readies it
    // for the next one and hands it back to the caller at its starting length.
    const size_t prefixLength = path.size();
    for (int i = 0; i < palette.getNumChildren(); ++i) {
        const PaletteEntry& entry = palette.getEntryAtIndex(i);
        path += entry.name;
        if (entry.palette)
            forEachColor(*entry.palette, path += '.', visit);
        else
            visit(std::as_const(path), entry.color);
        path.resize(prefixLength);
    }
}

/// Every colour as an entry named by its whole path.
Array<PaletteEntry> flatten(const Palette& palette) {
    Array<PaletteEntry> colors;
    std::string scratch;
    forEachColor(palette, scratch, [&](const std::string& path, int color) { colors.push({path, color}); });
    return colors;
}

// Compares character codes, so "Z" comes before "a".
bool isBeforeByName(const PaletteEntry& a, const PaletteEntry& b) {
    return a.name < b.name;
}

} // namespace

Ref<Palette> Palette::copy() const {
    auto palette = make<Palette>();
    palette->addColorsOf(*this);
    palette->_isStandIn = _isStandIn;
    return palette;
}

void Palette::addColorsOf(const Palette& source) {
    // `addColor` builds the children again from the whole paths. A child without colours yields no
    // path, and so is not made.
    for (const PaletteEntry& entry : flatten(source))
        addColor(entry.name, source.getColor(entry.name));
}

int Palette::indexOf(std::string_view name) const {
    for (int i = 0; i < _contents.count(); ++i)
        if (_contents[i].name == name) return i;
    return -1;
}

Palette* Palette::findChild(std::string_view name) const {
    const int index = indexOf(name);
    // Null for a missing name and also for a colour, whose entry holds no palette.
    return index < 0 ? nullptr : _contents[index].palette.get();
}

Palette* Palette::descend(std::string_view& path) {
    return const_cast<Palette*>(std::as_const(*this).descend(path));
}

const Palette* Palette::descend(std::string_view& path) const {
    const Palette* level = this;
    // Ends with null at the first name that is missing or is a colour. The path has been cut by
    // then, so a caller that needs it whole must keep a copy.
    while (level && hasSeveralNames(path))
        level = level->findChild(takeFirstName(path));
    return level;
}

PaletteEntry* Palette::getColorEntry(std::string_view path) {
    return const_cast<PaletteEntry*>(std::as_const(*this).getColorEntry(path));
}

const PaletteEntry* Palette::getColorEntry(std::string_view path) const {
    const Palette* level = descend(path);
    const int index = level ? level->indexOf(path) : -1;
    return index < 0 ? nullptr : &level->_contents[index];
}

int Palette::getColor(std::string_view path) const {
    const PaletteEntry* entry = getColorEntry(path);
    if (entry && !entry->palette) return entry->color;
    if (_isStandIn) return 0x000000;
    reportMissing("colour", path);
    // `getColorEntry` cut its own copy, so `path` is still whole. For "letter.face", a level found
    // here means that "letter" exists and the fault lies with "face". A plain name ends at this
    // palette, and so reads green.
    return descend(path) ? MISSING_COLOR : 0x000000;
}

Ref<Palette> Palette::getPalette(std::string_view path) const {
    const PaletteEntry* entry = getColorEntry(path);
    if (entry && entry->palette) return entry->palette;
    if (!_isStandIn) reportMissing("palette", path);
    auto standIn = make<Palette>();
    standIn->_isStandIn = true;
    return standIn;
}

bool Palette::isEntry(std::string_view name) const {
    const int index = indexOf(name);
    return index >= 0 && !_contents[index].palette;
}

void Palette::addColor(std::string_view path, int color) {
    Palette* level = this;
    while (hasSeveralNames(path)) {
        const std::string_view name = takeFirstName(path);
        Palette* child = level->findChild(name);
        // `level` points to the palette itself, not to its entry, so it stays valid when an array
        // of entries grows and moves.
        level = child ? child : level->_contents.push({std::string(name), 0, make<Palette>()}).palette.get();
    }
    level->_contents.push({std::string(path), color});
}

void Palette::removeColor(std::string_view path) {
    replaceColor(path, NO_COLOR);
}

void Palette::replaceColor(std::string_view path, int color) {
    Palette* level = descend(path);
    if (!level) return;
    Array<PaletteEntry>& entries = level->_contents;
    // The first entry of that name is taken, be it a colour or a child palette, and the new one
    // goes to the end: replacing `a` in a, b, c leaves b, c, a.
    const int index = level->indexOf(path);

    // The old entry's name is used again, so that a scene may do this every frame without allocating.
    std::string name = index < 0 ? std::string(path) : std::move(entries[index].name);
    if (index >= 0) entries.remove(index);
    if (color != NO_COLOR) entries.push({std::move(name), color});
}

void Palette::addPalette(std::string_view name, Ref<Palette> palette) {
    // Relies on `set` accepting the index one past the last entry, which makes this an append.
    addPaletteAtIndex(name, std::move(palette), _contents.count());
}

void Palette::addPaletteAtIndex(std::string_view name, Ref<Palette> palette, int index) {
    if (palette) _contents.set(index, {std::string(name), 0, std::move(palette)});
}

void Palette::removePalette(const Palette& palette) {
    // Matches by identity, not by name. It must stop at the removal, which shifts the later
    // indexes and may free the very palette that the parameter refers to.
    for (int i = 0; i < _contents.count(); ++i)
        if (_contents[i].palette.get() == &palette) return _contents.remove(i);
}

Array<std::string> Palette::getAllKeys() const {
    Array<std::string> keys;
    for (const PaletteEntry& entry : _contents)
        keys.push(entry.name);
    return keys;
}

Array<Ref<Palette>> Palette::getChildPalettes() const {
    Array<Ref<Palette>> children;
    for (const PaletteEntry& entry : _contents)
        if (entry.palette) children.push(entry.palette);
    return children;
}

Array<std::string> Palette::getAllPathsWithin() const {
    Array<std::string> paths;
    for (PaletteEntry& entry : flatten(*this))
        paths.push(std::move(entry.name));
    return paths;
}

IntArray Palette::getAllColorsWithin(bool sorted) const {
    Array<PaletteEntry> entries = flatten(*this);
    // Sorts the flattened list, so the palette keeps its own order.
    if (sorted) entries.sortWithFunction(isBeforeByName);
    IntArray colors;
    for (const PaletteEntry& entry : entries)
        colors.push(entry.color);
    return colors;
}

void Palette::sortContents() {
    _contents.sortWithFunction(isBeforeByName);
    for (const PaletteEntry& entry : _contents)
        if (entry.palette) entry.palette->sortContents();
}

IntArray Palette::sortSpectrum(const Palette& palette) {
    IntArray colors;
    for (const PaletteEntry& entry : palette._contents)
        if (!entry.palette) colors.push(entry.color);
    return colors;
}

void Palette::blendPalettes(const Palette& a, const Palette& b, Palette& target, double t, bool hsb) {
    // The paths are listed first, because the target may be `a`. Their storage serves again at every call.
    static Array<std::string> paths;
    static std::string scratch;
    // The loop below runs to `count`, as `paths` may still hold names from an earlier, larger
    // call.
    int count = 0;
    forEachColor(a, scratch, [&](const std::string& path, int) {
        if (count == paths.count()) paths.push({});
        paths[count++] = path;
    });
    for (int i = 0; i < count; ++i) {
        // Both colours are read before the target changes. A path that `b` lacks blends towards
        // the missing colour it reads as.
        const int color = mix(a.getColor(paths[i]), b.getColor(paths[i]), t, hsb);
        if (target.getColorEntry(paths[i]))
            target.replaceColor(paths[i], color);
        else
            target.addColor(paths[i], color);
    }
}

void Palette::blendParallelPalettes(const Palette& a, const Palette& b, Palette& target, double t, bool hsb) {
    // Entries beyond the shortest palette, and places where a colour meets a palette, keep what
    // the target had. Colours are written straight into their entries, so the order that pairs
    // them up stays as it was.
    const int count = std::min({a.getNumChildren(), b.getNumChildren(), target.getNumChildren()});
    for (int i = 0; i < count; ++i) {
        const PaletteEntry& from = a._contents[i];
        const PaletteEntry& to = b._contents[i];
        PaletteEntry& entry = target._contents[i];
        if (entry.palette && from.palette && to.palette)
            blendParallelPalettes(*from.palette, *to.palette, *entry.palette, t, hsb);
        else if (!entry.palette && !from.palette && !to.palette)
            entry.color = mix(from.color, to.color, t, hsb);
    }
}

PaletteBlended::PaletteBlended(Ref<Palette> a, Ref<Palette> b) : _palA(std::move(a)), _palB(std::move(b)) {
    // Sorting comes before the copy, so that one index means one name in all three. A source that
    // is reordered later would pair up the wrong colours.
    _palA->sortContents();
    _palB->sortContents();
    addColorsOf(*_palA);
}

PaletteSequence::PaletteSequence(Array<Ref<Palette>> palettes) : _palettes(std::move(palettes)) {
    for (const Ref<Palette>& palette : _palettes)
        palette->sortContents();
    addColorsOf(*_palettes.first());
}

void PaletteSequence::setBlend(double t) {
    const double place = (_palettes.count() - 1) * clampToUnit(t);
    // With three palettes, t = 0.75 gives place 1.5: halfway from palette 1 to palette 2. At t = 1
    // the place is 2, and the cap keeps the index at 1, so the blend runs its full length instead
    // of reaching past the end.
    const int index = std::min(floorToInt(place), _palettes.count() - 2);
    blendParallelPalettes(*_palettes[index], *_palettes[index + 1], *this, place - index);
}

} // namespace quillory

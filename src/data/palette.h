#pragma once

#include "runtime/array.h"
#include "runtime/object.h"

#include <string>
#include <string_view>

namespace quillory {

class Palette;

/// A named colour or, when `palette` is set, a named child palette.
struct PaletteEntry {
    std::string name;
    int color = 0;
    Ref<Palette> palette;
};

/// A tree of named colours, addressed by dotted paths such as "letter.face". Names need not be unique: a
/// lookup takes the first. Lookups of what is there allocate nothing.
class Palette : public Object {
public:
    /// What a missing colour reads as, so that it shows.
    static constexpr int MISSING_COLOR = 0x00FF00;

    /// Given to `replaceColor`, removes the colour.
    static constexpr int NO_COLOR = -1;

    /// A palette of one's own with every colour of this one. Children that hold no colour are left out. A
    /// copy of a stand-in is one too.
    Ref<Palette> copy() const;

    /// A missing colour is reported and reads green, or black when a palette on the way to it is missing.
    int getColor(std::string_view path) const;

    /// A missing palette is reported, and reads as an empty stand-in whose colours and palettes all read as
    /// the missing ones under it do: black, and reported no further.
    Ref<Palette> getPalette(std::string_view path) const;

    /// The entry of either kind, or null. This is the way to ask whether a path exists: nothing is reported.
    /// Valid until its palette gains, loses or reorders entries.
    PaletteEntry* getColorEntry(std::string_view path);
    const PaletteEntry* getColorEntry(std::string_view path) const;

    /// Whether the first direct entry of that name is a colour.
    bool isEntry(std::string_view name) const;

    /// Appends, making the palettes on the way. An existing colour of that name stays first, and keeps
    /// winning.
    void addColor(std::string_view path, int color);
    void removeColor(std::string_view path);

    /// Removes the colour and appends it anew. Does nothing under a palette that is missing.
    void replaceColor(std::string_view path, int color);

    void addPalette(std::string_view name, Ref<Palette> palette);

    /// Takes the place of the entry at the index.
    void addPaletteAtIndex(std::string_view name, Ref<Palette> palette, int index);
    void removePalette(const Palette& palette);

    /// These count and index the direct entries of both kinds.
    int getNumChildren() const { return _contents.count(); }
    PaletteEntry& getEntryAtIndex(int index) { return _contents[index]; }
    const PaletteEntry& getEntryAtIndex(int index) const { return _contents[index]; }
    const Ref<Palette>& getPaletteByIndex(int index) const { return _contents[index].palette; }
    const std::string& getLabelByIndex(int index) const { return _contents[index].name; }
    Array<std::string> getAllKeys() const;
    Array<Ref<Palette>> getChildPalettes() const;

    /// The path of every colour in the tree, depth first.
    Array<std::string> getAllPathsWithin() const;

    /// Every colour in the tree, depth first or in the order of their paths.
    IntArray getAllColorsWithin(bool sorted = false) const;

    /// Sorts every level by name.
    void sortContents();

    /// The colours of the direct entries.
    static IntArray sortSpectrum(const Palette& palette);

    /// Blends every colour of `a` with `b`'s of the same path, and puts it into the target.
    static void blendPalettes(const Palette& a, const Palette& b, Palette& target, double t,
                              bool hsb = false);

    /// Blends three palettes of one shape by position, in place.
    static void blendParallelPalettes(const Palette& a, const Palette& b, Palette& target, double t,
                                      bool hsb = false);

protected:
    void addColorsOf(const Palette& source);

private:
    int indexOf(std::string_view name) const;
    Palette* findChild(std::string_view name) const;

    /// The palette that holds a path's last name, or null. Cuts the path down to that name.
    const Palette* descend(std::string_view& path) const;
    Palette* descend(std::string_view& path);

    Array<PaletteEntry> _contents;
    bool _isStandIn = false;
};

/// A palette between two others with the same names and nesting. Making one sorts both of them, in place.
class PaletteBlended : public Palette {
public:
    PaletteBlended(Ref<Palette> a, Ref<Palette> b);

    void setBlend(double t) { blendParallelPalettes(*_palA, *_palB, *this, t); }
    const Ref<Palette>& getSourcePalette(bool second) const { return second ? _palB : _palA; }

private:
    Ref<Palette> _palA;
    Ref<Palette> _palB;
};

/// A palette that passes through two or more others in turn. Making one sorts them all, in place.
class PaletteSequence : public Palette {
public:
    explicit PaletteSequence(Array<Ref<Palette>> palettes);

    void setBlend(double t);
    const Ref<Palette>& getSourcePalette(int index) const { return _palettes[index]; }
    void setSourcePalette(int index, Ref<Palette> palette) { _palettes[index] = std::move(palette); }

private:
    Array<Ref<Palette>> _palettes;
};

} // namespace quillory

/*
 * Gathers the palette.xml of each module that has one into a single document, with a palette
 * element for each such module. Nested entries become dotted paths and are written as they are
 * met, while claims of likeness wait until the whole file is read, because a model may come after
 * its copy. A copier serves one module only, so the same path may occur in several modules.
 */
#include "bundler/data_files.h"
#include "bundler/text.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// Copies a module's colours as one list of dotted paths, however they are nested.
class PaletteCopier {
public:
    PaletteCopier(const Path& file, pugi::xml_node target) : _source(file), _target(target) {}

    void copy() {
        copyLevel(_source.root(), "");
        for (const auto& [element, prefix] : _alike)
            checkLikeness(element, prefix);
    }

private:
    // An entry with a color ends a path; one without it is a level, whose name and a dot go before
    // the names inside. An entry "ink" within "text" becomes "text.ink".
    void copyLevel(pugi::xml_node level, const std::string& prefix) {
        for (const pugi::xml_node entry : level.children()) {
            _source.checkAttributes(entry, {"name", "color", "like"});
            if (!*entry.attribute("name").value()) _source.fail(entry, "an entry needs a name");
            const std::string path = prefix + entry.attribute("name").value();
            if (entry.attribute("like")) _alike.emplace_back(entry, prefix);
            if (entry.attribute("color"))
                copyColor(entry, path);
            else
                copyLevel(entry, path + ".");
        }
    }

    void copyColor(pugi::xml_node entry, const std::string& path) {
        const char* color = entry.attribute("color").value();
        // The parsed value serves as a check only; the text is copied as it was written.
        if (!parseColor(color))
            _source.fail(entry, fmt::format("{}: \"{}\" is not six hex digits", path, color));
        // A path may be neither repeated nor both a colour and a level. The added dots make whole
        // names count: "ink" clashes with "ink.dark", but not with "inkwell".
        for (const std::string& other : _paths)
            if ((other + ".").starts_with(path + ".") || path.starts_with(other + "."))
                _source.fail(entry, fmt::format("{}: the name is taken by {}", path, other));
        _paths.insert(path);

        pugi::xml_node copied = _target.append_child("color");
        copied.append_attribute("name") = path.c_str();
        copied.append_attribute("color") = color;
    }

    // The names keep their leading dot, so "day.ink" under "day" gives ".ink". Being a set, the
    // result takes no account of order.
    std::set<std::string> namesUnder(const std::string& palette) const {
        std::set<std::string> names;
        for (const std::string& path : _paths)
            if (path.starts_with(palette + ".")) names.insert(path.substr(palette.size()));
        return names;
    }

    /// The model is a neighbour, or else has its whole path given.
    void checkLikeness(pugi::xml_node palette, const std::string& prefix) const {
        const std::string path = prefix + palette.attribute("name").value();
        const std::string model = palette.attribute("like").value();
        // The model is tried below the same prefix and then as a full path; one match is enough.
        // Within "room.", a model "day" may thus mean "room.day" or "day".
        if (namesUnder(path) != namesUnder(prefix + model) && namesUnder(path) != namesUnder(model))
            _source.fail(palette, fmt::format("{}: it is like {}, but has other names", path, model));
    }

    XmlSource _source;
    pugi::xml_node _target;
    std::set<std::string> _paths;
    std::vector<std::pair<pugi::xml_node, std::string>> _alike;
};

} // namespace

std::string palettesXml(const Content& content) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("palettes");
    for (const Module& module : content.modules) {
        const Path file = module.folder / "palette.xml";
        if (!exists(file)) continue;
        pugi::xml_node palette = root.append_child("palette");
        palette.append_attribute("name") = module.key.c_str();
        // A pugixml node is a handle, so the copier's own copy of it still writes into this
        // document.
        PaletteCopier(file, palette).copy();
    }
    return xmlText(document);
}

} // namespace quillory::bundler

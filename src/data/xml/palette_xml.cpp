/*
 * Builds a tree of palettes from nested XML elements, where a "color" attribute marks a colour and
 * its absence a child palette.
 */
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"

#include <charconv>

namespace quillory {
namespace {

int parseColor(pugi::xml_node entry) {
    std::string_view text = entry.attribute("color").value();
    // `from_chars` takes no "0x" in base 16: it would read the 0 and stop at the x.
    if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
    unsigned color = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), color, 16);
    // The end is tested as well, since "FF88zz" parses without an error but stops at the z. Empty
    // text and numbers too large for `unsigned` set the error.
    if (error != std::errc() || end != text.end()) XmlUtil::reject(entry, "is no hexadecimal colour");
    return static_cast<int>(color);
}

/// Palettes go three deep; a damaged file could go deep enough to overflow the stack.
constexpr int DEEPEST = 32;

Ref<Palette> parseLevel(pugi::xml_node level, int depth) {
    // The root is at depth 0, so depth 32 still passes and 33 is rejected.
    if (depth > DEEPEST) XmlUtil::reject(level, "holds palettes too deep");
    auto palette = make<Palette>();
    for (const pugi::xml_node entry : XmlUtil::getItems(level)) {
        const std::string name = stringAttribute("name", entry);
        if (entry.attribute("color"))
            palette->addColor(name, parseColor(entry));
        else
            palette->addPalette(name, parseLevel(entry, depth + 1));
    }
    return palette;
}

} // namespace

Ref<Palette> PaletteXmlUtil::parsePalettes(pugi::xml_node level) {
    return parseLevel(level, 0);
}

} // namespace quillory

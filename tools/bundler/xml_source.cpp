/*
 * Loads an XML file, reports faults in it by line and helps to write XML out. The constructor
 * reads and parses the whole file, and throws a ContentError if that fails or a second top-level
 * element follows. The text is kept afterwards so that an element's offset can be turned into a
 * line number, which fail() and the attribute checks built on it use.
 */
#include "bundler/xml_source.h"

#include "bundler/text.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace quillory::bundler {

// Members are initialised in the order of their declaration, _file before _text, so the path is in
// place when readFile() needs it.
XmlSource::XmlSource(Path file) : _file(std::move(file)), _text(readFile(_file)) {
    // load_buffer() parses a copy, which leaves _text unchanged for counting lines.
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) throw ContentError(placeAt(result.offset), result.description());
    // pugixml reads on past the first element; whatever follows it would be left out without a word.
    const pugi::xml_node root = _document.document_element();
    // Comments may still follow the root; only another element fails.
    for (pugi::xml_node next = root.next_sibling(); next; next = next.next_sibling())
        if (next.type() == pugi::node_element)
            fail(next, fmt::format("<{}> follows the end of <{}>: a file holds one element", next.name(),
                                   root.name()));
}

void XmlSource::fail(pugi::xml_node element, std::string_view message) const {
    throw ContentError(placeOf(element), message);
}

void XmlSource::checkAttributes(pugi::xml_node element, std::initializer_list<std::string_view> known,
                                std::string_view prefix) const {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // The default empty prefix matches every name, so all attributes are then checked.
        if (name.starts_with(prefix) && std::ranges::find(known, name) == known.end())
            fail(element, fmt::format("<{}> takes no attribute \"{}\"", element.name(), name));
    }
}

double XmlSource::number(pugi::xml_node element, const char* name, double fallback) const {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    const std::optional<double> value = parseNumber(attribute.value());
    // An attribute that is present but empty fails too; the fallback is only for a missing one.
    if (!value) fail(element, fmt::format("{}=\"{}\" is not a number", name, attribute.value()));
    return *value;
}

Place XmlSource::placeAt(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return {_file, 1 + static_cast<int>(std::count(_text.begin(), end, '\n'))};
}

void setNumber(pugi::xml_node element, const char* name, double value) {
    // Adds the attribute without looking for one of the same name, so a second call would leave
    // two. pugixml copies the temporary text.
    element.append_attribute(name) = numberText(value).c_str();
}

pugi::xml_node appendLabelled(pugi::xml_node parent, const char* tag, const std::string& label) {
    pugi::xml_node child = parent.append_child(tag);
    if (!label.empty()) child.append_attribute("label") = label.c_str();
    return child;
}

std::string xmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    // Indents by one space for each level.
    document.save(text, " ");
    return text.str();
}

} // namespace quillory::bundler

/*
 * Reads typed attributes and child elements, and rejects elements that lack what they need. An
 * absent attribute reads as empty text and goes through the same conversion as a present one, so
 * the attribute readers report nothing themselves. The required lookups do report, by way of
 * `reject`, which throws.
 */
#include "data/xml/xml_util.h"

#include "data/data_error.h"
#include "runtime/strings.h"

#include <fmt/format.h>

namespace quillory {
namespace {

std::string deviceColumn(const char* name, pugi::xml_node element, int column) {
    const Array<std::string> columns = splitString(element.attribute(name).value(), ":");
    // A short list repeats its last value: "0.8:1" at column 4 gives 1.
    return columns[std::min(column, columns.count() - 1)];
}

} // namespace

double floatAttribute(const char* name, pugi::xml_node element) {
    return stringToFloat(element.attribute(name).value());
}

int intAttribute(const char* name, pugi::xml_node element) {
    return stringToInt(element.attribute(name).value());
}

std::string stringAttribute(const char* name, pugi::xml_node element) {
    return element.attribute(name).value();
}

bool flagAttribute(const char* name, pugi::xml_node element) {
    // Anything but "1" is false, "true" included.
    return stringAttribute(name, element) == "1";
}

double deviceFloatAttribute(const char* name, pugi::xml_node element, int column) {
    return stringToFloat(deviceColumn(name, element, column));
}

int deviceIntAttribute(const char* name, pugi::xml_node element, int column) {
    return stringToInt(deviceColumn(name, element, column));
}

IntArray intListAttribute(const char* name, pugi::xml_node element) {
    IntArray numbers;
    // An absent attribute gives an empty list, which callers can tell from one with numbers.
    if (const pugi::xml_attribute list = element.attribute(name))
        for (const std::string& piece : splitString(list.value(), ","))
            numbers.push(stringToInt(piece));
    return numbers;
}

Array<pugi::xml_node> XmlUtil::getItems(pugi::xml_node element) {
    Array<pugi::xml_node> items;
    for (const pugi::xml_node child : element.children())
        if (child.type() == pugi::node_element) items.push(child);
    return items;
}

int XmlUtil::getNumItems(pugi::xml_node element) {
    return getItems(element).count();
}

pugi::xml_node XmlUtil::getItemXML(pugi::xml_node element, int index) {
    // Collects the children anew at each call, so a loop over all of them does better with
    // `getItems`.
    const Array<pugi::xml_node> items = getItems(element);
    return items.hasIndex(index) ? items[index] : pugi::xml_node();
}

pugi::xml_node XmlUtil::getItemXMLByLabel(pugi::xml_node element, const char* label) {
    return element.find_child_by_attribute("items", label);
}

void XmlUtil::reject(pugi::xml_node element, std::string_view fault) {
    Array<std::string> keys;
    // Walks up to the root and puts each key in front, so that a fault in pose "wide" of letter
    // "A" reads "A/wide". Elements without a label or name add nothing.
    for (; element; element = element.parent())
        for (const char* naming : {"label", "name"})
            if (element.attribute(naming)) keys.insert(0, oneLine(stringAttribute(naming, element)));
    throw DataError(fmt::format("\"{}\" {}", joinArray(keys, "/"), fault));
}

pugi::xml_node XmlUtil::requiredChild(pugi::xml_node element, const char* name) {
    const pugi::xml_node child = element.child(name);
    // Throws, so what is returned below is a real node.
    if (!child) reject(element, fmt::format("has no <{}>", name));
    return child;
}

pugi::xml_node XmlUtil::requiredList(pugi::xml_node element, const char* name) {
    const pugi::xml_node list = requiredChild(element, name);
    // Counts elements alone: a list that holds just a comment is still empty.
    if (getNumItems(list) == 0) reject(element, fmt::format("has nothing in <{}>", name));
    return list;
}

} // namespace quillory

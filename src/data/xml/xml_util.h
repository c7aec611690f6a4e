#pragma once

#include "runtime/hash.h"

#include <pugixml.hpp>

namespace quillory {

/// An absent attribute reads as 0, or empty. Fractions carry single precision.
double floatAttribute(const char* name, pugi::xml_node element);
int intAttribute(const char* name, pugi::xml_node element);
std::string stringAttribute(const char* name, pugi::xml_node element);
bool flagAttribute(const char* name, pugi::xml_node element);

/// One column of a per-device list such as "40:32:30". A list that is too short repeats its last value.
double deviceFloatAttribute(const char* name, pugi::xml_node element, int column);
int deviceIntAttribute(const char* name, pugi::xml_node element, int column);

/// A list such as "6,4,4".
IntArray intListAttribute(const char* name, pugi::xml_node element);

namespace XmlUtil {

/// The child elements, without any text that lies between them.
Array<pugi::xml_node> getItems(pugi::xml_node element);
int getNumItems(pugi::xml_node element);

/// Both answer a null node when there is no such child.
pugi::xml_node getItemXML(pugi::xml_node element, int index);
pugi::xml_node getItemXMLByLabel(pugi::xml_node element, const char* label);

/// Throws a DataError that gives the keys on the way to the element.
[[noreturn]] void reject(pugi::xml_node element, std::string_view fault);

/// These reject an element that lacks the child, or whose child is empty.
pugi::xml_node requiredChild(pugi::xml_node element, const char* name);
pugi::xml_node requiredList(pugi::xml_node element, const char* name);

/// What `read` makes of each child, under the child's label.
template <class Read>
auto readByLabel(pugi::xml_node parent, Read read) {
    Hash<decltype(read(parent))> table;
    for (const pugi::xml_node child : getItems(parent))
        table.addObject(stringAttribute("label", child), read(child));
    return table;
}

} // namespace XmlUtil
} // namespace quillory

#pragma once

#include "bundler/content.h"

#include <initializer_list>
#include <pugixml.hpp>

namespace quillory::bundler {

/// A parsed XML or SVG source that can tell on which line each element stands.
class XmlSource {
public:
    explicit XmlSource(Path file);

    pugi::xml_node root() const { return _document.document_element(); }
    Place placeOf(pugi::xml_node element) const { return placeAt(element.offset_debug()); }

    [[noreturn]] void fail(pugi::xml_node element, std::string_view message) const;

    /// Fails on an attribute that is not listed, which is most likely misspelt. Only those that start with
    /// the prefix are looked at.
    void checkAttributes(pugi::xml_node element, std::initializer_list<std::string_view> known,
                         std::string_view prefix = "") const;

    /// Fails when the attribute is there but is not a number.
    double number(pugi::xml_node element, const char* name, double fallback = 0) const;

private:
    Place placeAt(std::ptrdiff_t offset) const;

    Path _file;
    std::string _text;
    pugi::xml_document _document;
};

void setNumber(pugi::xml_node element, const char* name, double value);

/// An empty label is left out.
pugi::xml_node appendLabelled(pugi::xml_node parent, const char* tag, const std::string& label);

std::string xmlText(const pugi::xml_document& document);

} // namespace quillory::bundler

#pragma once

#include "bundler/svg/outline.h"
#include "bundler/xml_source.h"

namespace quillory::bundler {

struct Drawing;

/// One thing within a drawing, with all that the groups and `use` elements on the way to it add.
struct Element {
    const Drawing* drawing = nullptr;
    pugi::xml_node node;
    Matrix2d transform;

    /// The `use` elements that copy it, and the groups around it, outermost first.
    std::vector<pugi::xml_node> uses;
    std::vector<pugi::xml_node> groups;

    /// Set when it is a `use` of another drawing.
    const Drawing* used = nullptr;

    /// An attribute of a `use` that copies it, else its own.
    pugi::xml_attribute attribute(const char* name) const;

    /// The same, else that of the nearest group that has one.
    pugi::xml_attribute inherited(const char* name) const;

    /// Its own attribute, as a number.
    double number(const char* name, double fallback = 0) const;
    double inheritedNumber(const char* name, double fallback) const;

    /// The numbers of an attribute such as "0 5", each of which must be below the limit.
    std::vector<int> indices(const char* name, int limit) const;

    /// The entries of an attribute such as "0:left 5:right"; the same holds for the numbers.
    std::vector<std::pair<int, std::string>> indexedWords(const char* name, int limit) const;

    bool is(std::string_view tag) const { return node.name() == tag; }
    bool hasClass(std::string_view name) const { return attribute("class").value() == name; }
    std::string label() const;

    /// The curves of a shape element, smoothed, split, reversed and transformed as it asks.
    std::vector<Outline> outlines() const;

    Place place() const;
    [[noreturn]] void fail(std::string_view message) const;
};

} // namespace quillory::bundler

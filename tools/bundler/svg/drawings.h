#pragma once

#include "bundler/svg/element.h"

#include <deque>

namespace quillory::bundler {

/// A named group of an SVG file.
struct Drawing {
    enum class Kind { Group, Form, MenuForm, Places, Image };

    Kind kind = Kind::Group;
    std::string id;   ///< As written: "form.default".
    std::string name; ///< Without its kind: "default".
    const Module* module = nullptr;
    const XmlSource* source = nullptr;
    pugi::xml_node node;

    bool belongsToLetter() const { return kind == Kind::Form || kind == Kind::MenuForm; }
    bool isShape() const { return kind == Kind::Group || belongsToLetter(); }

    /// The group itself, for its attributes and for reporting faults.
    Element whole() const { return {this, node}; }
};

/// Every drawing of the content, which must outlive it.
class Drawings {
public:
    explicit Drawings(const Content& content);

    const std::deque<Drawing>& all() const { return _drawings; }

    /// The drawing that an id means within a module, or null.
    const Drawing* find(const Module& module, std::string_view id) const;

    /// The drawing that an element names; it fails when there is none.
    const Drawing& named(const Element& asker, std::string_view id) const;

    /// What a drawing holds, in order, with its groups opened and its copies made. Placements are not copies,
    /// so in a set of them a `use` stays as it is.
    std::vector<Element> elementsOf(const Drawing& drawing) const;

private:
    void collect(const Module& module, const XmlSource& source, pugi::xml_node parent);
    void open(Element element, std::vector<Element>& found) const;
    void openUse(Element use, std::vector<Element>& found) const;

    std::deque<XmlSource> _sources;
    std::deque<Drawing> _drawings;
};

} // namespace quillory::bundler

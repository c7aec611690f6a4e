/*
 * Builds the two letter files, one for scenes and one for the menu, with a set in each for every
 * module that has a default form. For each letter, LetterSets first takes in the shared letter.xml
 * and then the letter's own, checking attributes and filling in values for phones. Then it adds
 * the drawn forms and makes the menu forms that nobody drew. Order matters: later poses replace or
 * build on earlier ones.
 */
#include "bundler/data_files.h"
#include "bundler/shapes/ragged_edge.h"
#include "bundler/text.h"

#include <algorithm>
#include <fmt/format.h>

namespace quillory::bundler {
namespace {

/// A phone's stage is this much of a tablet's in height.
constexpr double PHONE_SCALE = 577.0 / 768;

// These may hold a column for each kind of device, split by colons.
bool isPerDevice(std::string_view name) {
    return name == "zoom" || name == "offX" || name == "offY" || name == "x" || name == "y" || name == "size";
}

// Copied as they are, without a check for numbers.
bool isText(std::string_view name) {
    return name == "label" || name == "paletteName" || name == "text" || name == "spacing";
}

bool isNumber(std::string_view text) {
    return parseNumber(text).has_value();
}

// A single capital passes, as do hyphens after it; an empty text does not.
bool isWord(std::string_view text) {
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", 1) == text.npos;
}

/// The checked value of a pose's or label's attribute, with the phones' columns filled in.
std::string bundledValue(const XmlSource& source, pugi::xml_node element, pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    if (isText(name)) return attribute.value();
    const std::vector<std::string> columns = splitWords(attribute.value(), ":");
    // Columns written by hand are kept if each is a number. Anything else goes on to the check for
    // a single number.
    if (isPerDevice(name) && columns.size() > 1 && std::ranges::all_of(columns, isNumber))
        return attribute.value();

    const double value = source.number(element, attribute.name());
    if (!isPerDevice(name)) return attribute.value();
    // A size of 100 comes to 75.13 and is rounded, giving "100:75:75". An x of 768 gives
    // "768:577:577".
    const double onPhones = name == "size" ? std::round(value * PHONE_SCALE) : value * PHONE_SCALE;
    return fmt::format("{0}:{1}:{1}", attribute.value(), numberText(onPhones));
}

void copyAttributes(const XmlSource& source, pugi::xml_node from, pugi::xml_node to) {
    for (const pugi::xml_attribute attribute : from.attributes()) {
        // Only tells addPose which pose to start from, and has no place in the bundle.
        if (attribute.name() == std::string_view("from")) continue;
        // A pose copied from another already has most attributes, and appending alone would leave
        // two of the same name.
        to.remove_attribute(attribute.name());
        to.append_attribute(attribute.name()) = bundledValue(source, from, attribute).c_str();
    }
}

void addPose(const XmlSource& source, pugi::xml_node pose, pugi::xml_node poses) {
    source.checkAttributes(pose, {"label", "from", "zoom", "offX", "offY", "xShift", "yShift", "zShift",
                                  "xRote", "zRote", "thickness", "paletteName"});
    const char* label = pose.attribute("label").value();
    const pugi::xml_attribute from = pose.attribute("from");
    const pugi::xml_node base = poses.find_child_by_attribute("label", from.value());
    if (from && !base)
        source.fail(pose, fmt::format("{}: there is no pose \"{}\" before it", label, from.value()));

    // Looked up before the new pose is added, whose label could match too, and removed only after
    // the copy is made. So a pose may build on the very one that it replaces, and a label stays
    // unique within its set.
    const pugi::xml_node replaced = poses.find_child_by_attribute("label", label);
    const pugi::xml_node added = from ? poses.append_copy(base) : poses.append_child("pose");
    copyAttributes(source, pose, added);
    poses.remove_child(replaced);

    // The zoom and yShift are looked for in the finished pose, so inherited ones count. The label
    // must be the pose's own.
    const bool isOfScene = pose.parent().name() == std::string_view("poses");
    if (!*label || !added.attribute("zoom") || (isOfScene && !added.attribute("yShift")))
        source.fail(pose, fmt::format("{}: a pose needs a label, a zoom and, in a scene, a yShift", label));
}

// Labels are not matched against earlier ones as poses are: those of the shared file and of the
// letter's own add up.
void addLabel(const XmlSource& source, pugi::xml_node label, pugi::xml_node labels) {
    source.checkAttributes(label, {"text", "x", "y", "size", "spacing"});
    const char* text = label.attribute("text").value();
    if (!isWord(text))
        source.fail(label, fmt::format("\"{}\" is not a capital followed by small letters", text));
    if (!label.attribute("size")) source.fail(label, fmt::format("{}: a label needs a size", text));
    copyAttributes(source, label, labels.append_child("label"));
}

/// A letter's two entries in the bundle.
class LetterSets {
public:
    // The sets are appended while the members are initialised, and appendSet reads _letter, so
    // _letter must stay declared first.
    LetterSets(const Module& letter, pugi::xml_node letters, pugi::xml_node menuLetters)
        : _letter(letter), _scene(appendSet(letters)), _menu(appendSet(menuLetters)) {}

    /// What the file gives takes the place of what earlier ones gave.
    void addFragment(const Path& file) {
        const XmlSource source(file);
        for (const pugi::xml_node section : source.root().children()) {
            const std::string_view name = section.name();
            if (name == "rootPoint")
                setRootPoint({source.number(section, "x"), source.number(section, "y")});
            else if (name != "poses" && name != "menuPoses" && name != "labels")
                source.fail(section, fmt::format("a letter has no <{}>", name));
            for (const pugi::xml_node entry : section.children()) {
                // Labels go to the scene's set alone; the menu's section for them stays empty.
                if (name == "labels")
                    addLabel(source, entry, _scene.child("labels"));
                else
                    addPose(source, entry, (name == "poses" ? _scene : _menu).child("poses"));
            }
        }
    }

    void addForms(const Drawings& drawings, const ShapeLibrary& shapes) {
        // Modules are compared by address, so the letter must be the very object that the drawings
        // point to, not a copy.
        for (const Drawing& form : drawings.all())
            if (form.belongsToLetter() && form.module == &_letter)
                addForm(form.kind == Drawing::Kind::Form ? _scene : _menu, form.name, shapes.shapeOf(form));

        const Drawing* drawnForMenu = drawings.find(_letter, "menu.default");
        // The scene's form serves the menu when none is drawn for it. It is dereferenced without a
        // test because lettersXml skips modules that lack it.
        const Shape& neat =
            shapes.shapeOf(drawnForMenu ? *drawnForMenu : *drawings.find(_letter, "form.default"));
        if (!drawnForMenu) addForm(_menu, "default", neat);
        // Roughened from the same neat shape, so a drawn menu form also shapes its ragged one.
        if (!drawings.find(_letter, "menu.ragged"))
            addForm(_menu, "ragged", withRaggedEdge(neat, 1, _letter.key));
    }

private:
    pugi::xml_node appendSet(pugi::xml_node root) const {
        pugi::xml_node set = appendLabelled(root, "set", _letter.key);
        // Made up front, so that later lookups by name find a section to fill, and a set has all
        // four even when some stay empty.
        for (const char* section : {"rootPoint", "poses", "labels", "items"})
            set.append_child(section);
        return set;
    }

    void setRootPoint(Point2d point) {
        for (pugi::xml_node element : {_scene.child("rootPoint"), _menu.child("rootPoint")}) {
            // Clears the point of an earlier file, so that the letter's own takes the place of the
            // shared one.
            element.remove_attributes();
            setNumber(element, "x", point.x);
            setNumber(element, "y", point.y);
        }
    }

    static void addForm(pugi::xml_node set, const std::string& name, const Shape& shape) {
        shape.writeInto(appendLabelled(set.child("items"), "item", name));
    }

    const Module& _letter;
    // Handles into documents that lettersXml owns, which must outlive this object.
    pugi::xml_node _scene;
    pugi::xml_node _menu;
};

} // namespace

LetterFiles lettersXml(const Content& content, const Drawings& drawings, const ShapeLibrary& shapes) {
    pugi::xml_document letters;
    pugi::xml_document menuLetters;
    const pugi::xml_node sceneRoot = letters.append_child("letters");
    const pugi::xml_node menuRoot = menuLetters.append_child("letters");
    for (const Module& module : content.modules) {
        // Folders without a default form, such as one for a title, are not letters.
        if (!drawings.find(module, "form.default")) continue;
        LetterSets sets(module, sceneRoot, menuRoot);
        // The shared file goes first, so that a letter's own can override its poses or name them
        // in "from".
        sets.addFragment(content.root / "letter.xml");
        if (const Path own = module.folder / "letter.xml"; exists(own)) sets.addFragment(own);
        sets.addForms(drawings, shapes);
    }
    return {xmlText(letters), xmlText(menuLetters)};
}

} // namespace quillory::bundler

/*
 * Builds the letters from their XML, each with its poses, forms, labels and root point. Poses,
 * forms and the root point are required and their absence is rejected, while labels may be left
 * out. The device column is handed down from `parseLetters` to the poses and labels, where it
 * picks one value from a list; forms and the root point are the same for all columns.
 */
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/strings.h"

namespace quillory {
namespace {

// Zoom and offsets are lists by device: with column 1, "1.0:1.2" gives 1.2, and a lone "1.0"
// serves every column. The shifts, rotations and thickness are single numbers.
Ref<LetterPose> parsePose(pugi::xml_node pose, int column) {
    return make<LetterPose>(LetterPose{.label = stringAttribute("label", pose),
                                       .zoom = deviceFloatAttribute("zoom", pose, column),
                                       .offX = deviceFloatAttribute("offX", pose, column),
                                       .offY = deviceFloatAttribute("offY", pose, column),
                                       .xShift = floatAttribute("xShift", pose),
                                       .yShift = floatAttribute("yShift", pose),
                                       .zShift = floatAttribute("zShift", pose),
                                       .xRote = floatAttribute("xRote", pose),
                                       .zRote = floatAttribute("zRote", pose),
                                       .thickness = floatAttribute("thickness", pose),
                                       .paletteName = stringAttribute("paletteName", pose)});
}

Hash<Ref<LetterLabelData>> parseLabels(pugi::xml_node set, int column) {
    Hash<Ref<LetterLabelData>> labels;
    // Without a "labels" element there is nothing to walk, and the hash stays empty.
    for (const pugi::xml_node element : XmlUtil::getItems(set.child("labels"))) {
        auto label =
            make<LetterLabelData>(LetterLabelData{.text = stringAttribute("text", element),
                                                  .x = deviceFloatAttribute("x", element, column),
                                                  .y = deviceFloatAttribute("y", element, column),
                                                  .size = deviceIntAttribute("size", element, column)});
        for (const int gap : intListAttribute("spacing", element))
            label->spacing.push(gap);
        // The key is in lower case, so lookups must use lower case too; the label's own text keeps
        // its capitals.
        labels.addObject(lowerCase(label->text), label);
    }
    return labels;
}

Ref<BezierGroup> parseForm(pugi::xml_node item) {
    Ref<BezierGroup> form = BezierXmlUtil::parseGroupXml(item);
    // Turned on for letter forms here, since the shared group reader does not set it.
    form->setDoWeighting(true);
    return form;
}

Ref<LetterData> parseLetter(pugi::xml_node set, int column, std::string_view requiredPose) {
    auto poses = XmlUtil::readByLabel(XmlUtil::requiredList(set, "poses"),
                                      [column](pugi::xml_node pose) { return parsePose(pose, column); });
    // An empty name asks for no particular pose. The test runs while loading, so a missing pose is
    // reported with its letter's label instead of surfacing at first use.
    if (!requiredPose.empty() && !poses.containsKey(requiredPose))
        XmlUtil::reject(set, concatStrings("has no pose ", requiredPose));

    auto forms = XmlUtil::readByLabel(XmlUtil::requiredList(set, "items"), parseForm);
    // Having some form is not enough: one must carry this label.
    if (!forms.containsKey("default")) XmlUtil::reject(set, "has no form default");

    const pugi::xml_node root = XmlUtil::requiredChild(set, "rootPoint");
    return make<LetterData>(stringAttribute("label", set), std::move(forms), std::move(poses),
                            parseLabels(set, column),
                            Point2d{floatAttribute("x", root), floatAttribute("y", root)});
}

} // namespace

LetterDataSet LetterXmlUtil::parseLetters(pugi::xml_node root, int column, std::string_view requiredPose) {
    return LetterDataSet(XmlUtil::readByLabel(
        root, [&](pugi::xml_node set) { return parseLetter(set, column, requiredPose); }));
}

} // namespace quillory

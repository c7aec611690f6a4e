/*
 * Reads a group's placements from XML into a set, in file order and with repeated labels kept. A
 * group whose "objects" list is missing or empty is rejected.
 */
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"

namespace quillory {

Ref<ObjPosSet> ObjectPositionXmlUtil::parseGroupXml(pugi::xml_node group) {
    auto set = make<ObjPosSet>();
    // Single attributes are not checked: an absent number is converted from empty text, and an
    // absent label or type stays empty. Numbers are read plainly here, without a device column, so
    // one placement serves all devices.
    for (const pugi::xml_node object : XmlUtil::getItems(XmlUtil::requiredList(group, "objects")))
        set->addObject(make<ObjPosData>(ObjPosData{.x = floatAttribute("x", object),
                                                   .y = floatAttribute("y", object),
                                                   .width = floatAttribute("width", object),
                                                   .height = floatAttribute("height", object),
                                                   .scaleX = floatAttribute("scaleX", object),
                                                   .scaleY = floatAttribute("scaleY", object),
                                                   .rote = floatAttribute("rote", object),
                                                   .depth = floatAttribute("depth", object),
                                                   .label = stringAttribute("label", object),
                                                   .type = stringAttribute("type", object)}));
    return set;
}

} // namespace quillory

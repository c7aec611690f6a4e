/*
 * Writes the shape of each group drawing under its name, in the order in which the drawings are
 * listed, and passes over the other kinds.
 */
#include "bundler/data_files.h"

namespace quillory::bundler {

std::string beziersXml(const Drawings& drawings, const ShapeLibrary& shapes) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("groups");
    for (const Drawing& drawing : drawings.all())
        if (drawing.kind == Drawing::Kind::Group)
            shapes.shapeOf(drawing).writeInto(appendLabelled(root, "group", drawing.name));
    return xmlText(document);
}

} // namespace quillory::bundler

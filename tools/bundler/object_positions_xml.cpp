/*
 * Writes every set of placements as a group of objects, turning each placement's matrix into a
 * position, two scales and a rotation. Sets are flattened recursively, since one may use another;
 * a set's own elements override by label what a used set brought in, and take over its type and
 * depth where they give none. Before a set is written, its labels are compared with those of the
 * set it claims to be like, and a set without placements fails.
 */
#include "bundler/data_files.h"
#include "bundler/shapes/labelled_list.h"

#include <fmt/format.h>

namespace quillory::bundler {
namespace {

// A recursion deeper than this is taken for a cycle, so a chain of uses may reach 32 sets below
// the first.
constexpr int LONGEST_DERIVATION = 32;

struct Placement {
    std::string label;
    std::string type;
    Point2d size;
    double depth = 0;

    /// From the thing's own centre and axes to the set's.
    Matrix2d transform;
};

Placement readPlacement(const Element& element) {
    Point2d size{element.number("width"), element.number("height")};
    Point2d centre;
    if (element.is("rect")) {
        // A rect is given by its corner: at (10, 20) and 40 by 60 in size, its centre is (30, 50).
        centre = Point2d{element.number("x"), element.number("y")} + size / 2;
    } else if (element.is("circle") || element.is("ellipse")) {
        centre = {element.number("cx"), element.number("cy")};
        // Radii become full width and height. A circle has only r, which stands in for both rx and
        // ry.
        size =
            Point2d{element.number("rx", element.number("r")), element.number("ry", element.number("r"))} * 2;
    } else if (!element.is("use")) {
        element.fail("a placement is a rect, circle, ellipse or use");
    }
    // The centre is applied before the element's own transform, so the matrix takes the thing's
    // centre as its origin. UNSET marks a depth that may still come from an overridden placement
    // or from the order in the list.
    return {element.label(), element.inherited("data-type").value(), size,
            element.inheritedNumber("data-depth", UNSET),
            Matrix2d{1, 0, 0, 1, centre.x, centre.y}.followedBy(element.transform)};
}

std::vector<Placement> placementsOf(const Drawings& drawings, const Drawing& set, int derivations = 0) {
    if (derivations > LONGEST_DERIVATION) set.whole().fail("it is derived from itself");
    LabelledList<Placement> list;
    for (Element element : drawings.elementsOf(set)) {
        if (element.used && element.used->kind == Drawing::Kind::Places) {
            for (Placement placement : placementsOf(drawings, *element.used, derivations + 1)) {
                // The use's transform comes after the placement's own, which carries it on from
                // the used set into this one.
                placement.transform.concat(element.transform);
                list.add(placement, element);
            }
            continue;
        }
        // A use of anything but a set counts as this set's own element. LabelledList goes by this
        // pointer: left in place, the element could not override a label and would itself be
        // marked as brought in.
        element.used = nullptr;
        const std::optional<Placement> overridden = list.add(readPlacement(element), element);
        if (!overridden) continue;
        // The list handed back the old placement and holds the new one in its stead, so that one
        // is looked up to fill its gaps.
        Placement& own = *std::ranges::find(list.items(), overridden->label, &Placement::label);
        if (own.type.empty()) own.type = overridden->type;
        if (own.depth == UNSET) own.depth = overridden->depth;
    }
    return std::move(list.items());
}

// Only the labels must agree, in whatever order they come; positions, sizes, types and depths may
// differ.
void checkLikeness(const Drawings& drawings, const Drawing& set) {
    const pugi::xml_attribute like = set.node.attribute("data-like");
    if (!like) return;
    const std::vector<Placement> model = placementsOf(drawings, drawings.named(set.whole(), like.value()));
    if (!std::ranges::is_permutation(placementsOf(drawings, set), model, {}, &Placement::label,
                                     &Placement::label))
        set.whole().fail(fmt::format("it is like {}, but has other labels", like.value()));
}

/// A mirror image is put down to whichever axis leaves the smaller rotation.
void appendPlacement(pugi::xml_node parent, const Placement& placement, int index) {
    const Matrix2d& matrix = placement.transform;
    const Point2d xAxis{matrix.a, matrix.b};
    const Point2d yAxis{matrix.c, matrix.d};
    const bool isMirrored = cross(xAxis, yAxis) < 0;
    // With a = -1 and d = 1 the sign is -1, giving scaleX -1, scaleY 1 and no rotation. With a = 1
    // and d = -1 it stays 1, and scaleY takes the minus instead.
    const double xSign = isMirrored && matrix.a < 0 ? -1 : 1;

    pugi::xml_node object = appendLabelled(parent, "object", placement.label);
    if (!placement.type.empty()) object.append_attribute("type") = placement.type.c_str();
    setNumber(object, "x", matrix.tx);
    setNumber(object, "y", matrix.ty);
    setNumber(object, "width", placement.size.x);
    setNumber(object, "height", placement.size.y);
    setNumber(object, "scaleX", pointLength(xAxis) * xSign);
    setNumber(object, "scaleY", pointLength(yAxis) * (isMirrored ? -xSign : 1));
    setNumber(object, "rote", vectorAngle(xAxis * xSign));
    // Without a depth of its own, a placement is stacked by its position in the list, counted from
    // 0 in each group.
    setNumber(object, "depth", placement.depth == UNSET ? index : placement.depth);
}

} // namespace

std::string objectPositionsXml(const Drawings& drawings) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("groups");
    for (const Drawing& set : drawings.all()) {
        if (set.kind != Drawing::Kind::Places) continue;
        checkLikeness(drawings, set);
        const std::vector<Placement> placements = placementsOf(drawings, set);
        if (placements.empty()) set.whole().fail("it places nothing");
        const pugi::xml_node objects = appendLabelled(root, "group", set.name).append_child("objects");
        for (int i = 0; i < std::ssize(placements); ++i)
            appendPlacement(objects, placements[i], i);
    }
    return xmlText(document);
}

} // namespace quillory::bundler

/*
 * Turns XML elements into groups of bezier paths, and into labelled points. A group reads its
 * paths one by one, and each path reads its points first, because their number decides how many
 * sample counts it needs. The counts are checked before the path is built, so a damaged file ends
 * in an error rather than in a huge path.
 */
#include "data/xml/readers.h"
#include "data/xml/xml_util.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/vector_hash.h"

namespace quillory {
namespace {

/// More samples than this in one path can only come from a damaged file.
constexpr double MOST_SAMPLES = 100'000;

Point2d positionOf(pugi::xml_node point) {
    return {floatAttribute("x", point), floatAttribute("y", point)};
}

Ref<BezierPathPoint> parsePoint(pugi::xml_node element) {
    auto point = make<BezierPathPoint>(positionOf(element));
    point->label = stringAttribute("label", element);
    // Handles are set just for points flagged "1"; the others keep what the constructor gave them.
    if (flagAttribute("isBez", element)) {
        point->setHandleLengths(floatAttribute("lengthA", element), floatAttribute("lengthB", element));
        point->setHandleAngles(floatAttribute("angA", element), floatAttribute("angB", element));
    }
    return point;
}

/// One count for each point: an open path's last, which begins no segment, gets 1.
IntArray parseDistro(pugi::xml_node path, int numPoints, bool isLoop) {
    // Four points make four segments in a loop but three in an open path, where "5,5,5" becomes 5,
    // 5, 5, 1. Surplus counts are cut off, and a path without the list is not rejected.
    const int numSegments = isLoop ? numPoints : numPoints - 1;
    IntArray distro = intListAttribute("distro", path);
    if (!distro.isEmpty() && distro.count() < numSegments) XmlUtil::reject(path, "has too few sample counts");
    distro.setLength(numSegments);
    if (!isLoop) distro.push(1);
    return distro;
}

void checkSampleCounts(pugi::xml_node path, const IntArray& distro, int density) {
    // A double, so that large counts cannot overflow. A negative count makes the total infinite,
    // which fails the test below, while counts 10, 20, 1 at density 5 give 155 and pass.
    double total = 0;
    for (const int count : distro)
        total += count < 0 ? INF : count;
    if (density < 0 || std::max(total, 1.0) * std::max(density, 1) > MOST_SAMPLES)
        XmlUtil::reject(path, "has impossible sample counts");
}

Ref<BezierPath> parsePath(pugi::xml_node element) {
    BezierPathPoints points;
    for (const pugi::xml_node point : XmlUtil::getItems(XmlUtil::requiredList(element, "points")))
        points.push(parsePoint(point));
    const bool isLoop = flagAttribute("isLoop", element);
    const IntArray distro = parseDistro(element, points.count(), isLoop);
    const int density = intAttribute("density", element);
    checkSampleCounts(element, distro, density);

    auto path = make<BezierPath>(std::move(points), isLoop, distro, density);
    path->initialVertexFrac = floatAttribute("initialVertex", element);
    path->label = stringAttribute("label", element);
    return path;
}

} // namespace

Ref<BezierGroup> BezierXmlUtil::parseGroupXml(pugi::xml_node element) {
    auto group = make<BezierGroup>();
    group->label = stringAttribute("label", element);
    // The element must be there but may be empty, unlike a path's "points".
    for (const pugi::xml_node path : XmlUtil::getItems(XmlUtil::requiredChild(element, "paths")))
        group->addPath(parsePath(path));
    return group;
}

Ref<VectorHash> BezierXmlUtil::parseRegPointsXml(pugi::xml_node group) {
    auto points = make<VectorHash>();
    // A missing "regPoints" is a null node without children, and gives an empty hash.
    for (const pugi::xml_node point : XmlUtil::getItems(group.child("regPoints")))
        points->addObject(stringAttribute("label", point), make<Vector2d>(positionOf(point)));
    return points;
}

} // namespace quillory

/*
 * Draws a zipper's slider and the pull tab hinged to it, from weighted bezier outlines laid out
 * along X and Z. The constructors scale and sample the outlines once; customRender() on the outer
 * part then places both pieces with the plain transform and draws them with copies turned by their
 * own angles. The tab draws into its own graphics and into `aftLayer`, which sit above and below
 * the slider in the child list. Locating comes before drawing, since the tab's line width reads
 * its anchor's depth.
 */
#include "letters/z/zipper/zipper_tab.h"

#include "data/data_manager.h"
#include "display/color_tools.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "runtime/system_config.h"
#include "threedee/three_dee_util.h"

namespace quillory::letter_z {

namespace {

constexpr double OUTLINE_WIDTH = 3;
/// The slot through the grip, a shade of the tab's own colour, so that the tab reads as a zipper's pull.
constexpr double SLOT_SHADE = 0.45;

// Scaling changes the path it is called on, so it works on a clone and leaves the data manager's
// outline as it was.
Ref<BezierPath> headPath(std::string_view name, double scale) {
    Ref<BezierPath> path = DataManager::getWeightedBezierPath("Z_zipperHead", name)->clone();
    path->scalePoints(scale);
    if (SystemConfig::iPadEquivalentAtLeast(4)) path->roundDistroToScale(2);
    return path;
}

const Vector3D DOWN_Z{0, 0, -1};

} // namespace

ZipperTab::ZipperTab(const Ref<ThreeDeePoint>& anchor, double length, double scale, int fillColor)
    : ThreeDeePart(anchor), _length(length), _formAnchor(make<ThreeDeePoint>(anchorPoint)),
      _fillColor(fillColor) {
    for (const char* name : {"headUpper", "headLower"}) {
        const Ref<PointSet> sampled = PointSet::makeFromWeightedBezierPath(*headPath(name, scale));
        const PointArray& outline = sampled->getPoints();
        // The letter at index 4 sorts the outlines: 'U' in `headUpper` sends it to the tab's own
        // graphics, 'L' in `headLower` to `aftLayer`. The same points are then laid out across +Z
        // and across -Z, which mirrors them about the X axis.
        Array<Ref<ThreeDeeLooseShape>>& halves = name[4] == 'U' ? formHalvesTop : formHalvesBase;
        Graphics& target = name[4] == 'U' ? graphics() : aftLayer->graphics();
        for (const Vector3D& across : {Vector3D::Z_AXIS, DOWN_Z}) {
            auto half = ThreeDeeLooseShape::makeFromPoints(_formAnchor, outline, Vector3D::X_AXIS, across);
            half->setColor(fillColor);
            half->setDrawTarget(target);
            halves.push(std::move(half));
        }
    }
    formHalvesTop.first()->setSideCheckIndices(1, 2, 3);
    const Ref<PointSet> slot = PointSet::makeFromWeightedBezierPath(*headPath("slot", scale));
    _slot = ThreeDeeLooseShape::makeFromPoints(_formAnchor, slot->getPoints(), Vector3D::X_AXIS,
                                               Vector3D::Z_AXIS);
    _slot->setColor(blendColors(fillColor, 0x000000, SLOT_SHADE));
    _slot->setDrawTarget(graphics());
}

void ZipperTab::customRender(const ThreeDeeTransform& transform, double turn) {
    graphics().clear();
    aftLayer->graphics().clear();
    const double width = OUTLINE_WIDTH * anchorPoint->depth();
    graphics().lineStyle(width, _fillColor);
    aftLayer->graphics().lineStyle(width, _fillColor);
    ThreeDeeTransform local = transform;
    local.insertRotation(rote3dAboutY(turn));
    // At turn 0 the offset is zero, at a quarter turn it is (_length, 0, _length), and the already
    // turned `local` then places it. The outlines hang from this anchor, so it is located before
    // their points.
    _formAnchor->setCoords(_length * (1 - std::cos(turn)), 0, _length * std::sin(turn));
    _formAnchor->customLocate(local);
    for (const auto& half : formHalvesTop) {
        half->customLocatePoints(local);
        half->drawShape(false);
    }
    for (const auto& half : formHalvesBase) {
        half->customLocatePoints(local);
        half->drawShape(false);
    }
    // It goes through the tab: seen from either side, and without the tab's edge, which would close it up.
    graphics().lineStyle();
    _slot->customLocatePoints(local);
    _slot->drawShape(false);
}

// Measures in global units from the hinge as last projected, so the reach does not shrink with the
// tab; a point exactly GRAB_RADIUS away misses.
bool ZipperTab::hitTestPoint(double x, double y, bool) const {
    const Point2d hinge = localToGlobal({anchorPoint->vx, anchorPoint->vy});
    return pointDistance(hinge, {x, y}) < GRAB_RADIUS;
}

ZipperTabAndSlider::ZipperTabAndSlider(const Ref<ThreeDeePoint>& anchor, double headLength, double scale,
                                       int lightColor, int darkColor)
    : ThreeDeePart(anchor), _zipperHead(make<ZipperTab>(anchorPoint, headLength, scale, lightColor)),
      _zipperBase(make<ThreeDeeShape>(anchorPoint)) {
    Ref<BezierPath> binding = DataManager::getWeightedBezierPath("Z_zipperHead", "binding")->clone();
    binding->scalePoints(scale);
    _zipperBase->setPoints(ThreeDeeUtil::getShapePointsFromWeightedBezierPath(
        _zipperBase->anchorPoint, *binding, Vector3D::X_AXIS, Vector3D::Z_AXIS));
    _zipperBase->setColor(darkColor);
    addChild(_zipperHead->aftLayer);
    addChild(_zipperBase);
    addChild(_zipperHead);
}

void ZipperTabAndSlider::customRender(Point2d headPos, Point2d zipBasePos, double headOffsetY,
                                      double baseAngle, double headAngle, double flapAngle, double headTurn,
                                      int zipDirection, const ThreeDeeTransform& transform) {
    // A height y in the zipper's flat coordinates becomes -z here: (40, 25) lands at x 40, z -25.
    // The offset lifts the tab alone.
    _zipperHead->setCoords(headPos.x, headOffsetY, -headPos.y);
    _zipperBase->setAX(zipBasePos.x);
    _zipperBase->setAZ(-zipBasePos.y);

    ThreeDeeTransform turned = transform;
    turned.insertRotation(rote3dAboutY(-baseAngle));
    // Located with the plain transform but drawn with the turned one, so the angle swings the
    // slider about its anchor without moving the anchor itself.
    _zipperBase->customLocate(transform);
    _zipperBase->customRender(turned);

    turned = transform;
    turned.insertRotation(rote3dAboutY(-headAngle));
    // A negative flap lifts the tip towards the viewer, so the tab leans back down to its hinge.
    turned.insertRotation(rote3dAboutZ(-flapAngle));
    _zipperHead->customLocate(transform);
    // The further the tab flaps up, the less it turns sideways: a turn of 0.4 with direction 1
    // passes on 0.2 at a flap of 60 degrees and nothing at 90.
    _zipperHead->customRender(turned, std::cos(flapAngle) * headTurn * zipDirection);
}

} // namespace quillory::letter_z

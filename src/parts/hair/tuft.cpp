/*
 * Holds the two tuft shapes, both built once as points and stroked again at each draw. A bun is a
 * stack of eight-cornered rings, filled and outlined. A sprout is three curves whose bends and
 * tips are anchored to a shared root, so moving the root carries them along. The caller locates
 * the tuft itself first; draw then locates the points that belong to it.
 */
#include "parts/hair/tuft.h"

namespace quillory {
namespace {

constexpr int BUN_CORNERS = 8;
constexpr double TIER_SPACING = 2.0 / 3; ///< In outline thicknesses.

constexpr double STRAND_THICKNESS = 4;
constexpr double STRAND_LENGTH = 30;
constexpr double STRAND_SPREAD = PI / 12;
constexpr double STRAND_DROOP = PI / 16;
constexpr Point2d ROOT_OFFSET{2, 4};

} // namespace

HairBun::HairBun(const Ref<ThreeDeePoint>& anchor, const Build& build) : Tuft(anchor, build.thickness) {
    for (int i = 0; i < build.tiers; ++i) {
        const double radius =
            blendNumbers(build.firstRadius, build.lastRadius, ratio(i, std::max(build.tiers - 1, 1)));
        ThreeDeePointSet& ring = _tiers.push({anchorPoint, PointArc{.radius = radius}, BUN_CORNERS});
        // The offset comes before the rotation so that the stack rises along the tilted axis.
        // Tiers lie closer than one outline thickness, 6 apart for a thickness of 9, so their
        // outlines overlap.
        ring.setY(build.thickness * TIER_SPACING * i);
        ring.rotatePointCoords(rote3dAboutX(build.tilt));
    }
}

void HairBun::draw(const ThreeDeeTransform& transform, Graphics& graphics, int color, double drawScale) {
    for (ThreeDeePointSet& ring : _tiers) {
        ring.customLocate(transform);
        graphics.beginFill(color);
        // Round joints keep the ring plump when it is seen edge on.
        graphics.lineStyle(strokeWidth(drawScale), color, 1, CapsStyle::ROUND, JointStyle::ROUND);
        // Starting at the last corner makes the loop draw the closing edge too.
        graphics.moveTo(ring.last()->vPoint() * drawScale);
        for (const Ref<ThreeDeePoint>& corner : ring)
            graphics.lineTo(corner->vPoint() * drawScale);
        graphics.endFill();
        graphics.endLine();
    }
}

HairSprout::HairSprout(const Ref<ThreeDeePoint>& anchor, double scale, double direction)
    : Tuft(anchor, STRAND_THICKNESS * scale) {
    _root->setCoords(Point3d{ROOT_OFFSET.x * std::sin(direction), 0, ROOT_OFFSET.y * std::cos(direction)} *
                     scale);
    for (const int strand : {-1, 0, 1}) {
        const double angle = direction + strand * STRAND_SPREAD;
        const Point2d bend = polarToPoint(STRAND_LENGTH * scale / 2, angle);
        // The bend lies halfway along the strand's starting angle, while the tip is turned a
        // further 11.25 degrees, which gives the strand its curve.
        const Point2d tip = polarToPoint(STRAND_LENGTH * scale, angle + STRAND_DROOP);
        _bends.addPoint(bend.x, 0, bend.y);
        _tips.addPoint(tip.x, 0, tip.y);
    }
    // Strands are added in the order -1, 0, 1, so index 1 is the middle one.
    setDepthPoint(_tips[1]);
}

void HairSprout::twistPoints(double angle) {
    const Rote3d twist = rote3dAboutZ(angle);
    // The bends and tips are relative to the root, so all three need the same turn: the root about
    // its anchor, and the others about the root.
    ThreeDeePoint::rotatePointCoords(*_root, twist);
    _bends.rotatePointCoords(twist);
    _tips.rotatePointCoords(twist);
}

void HairSprout::draw(const ThreeDeeTransform& transform, Graphics& graphics, int color, double drawScale) {
    // The root is located first because the other points are placed from it.
    _root->customLocate(transform);
    _bends.customLocate(transform);
    _tips.customLocate(transform);
    for (int i = 0; i < _tips.count(); ++i) {
        graphics.lineStyle(strokeWidth(drawScale), color);
        graphics.moveTo(_root->vPoint() * drawScale);
        graphics.curveTo(_bends[i]->vPoint() * drawScale, _tips[i]->vPoint() * drawScale);
    }
}

} // namespace quillory

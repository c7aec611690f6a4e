/*
 * Draws a limb as a tube through three circles, in two shapes. `customRender` works out where the
 * joint must be from the root and the end, puts the joint and the end on the screen and traces the
 * outline. The mask and the shadow are traced from those same circles, so they need a
 * `customRender` first. The root belongs to the body, which has to place it.
 */
#include "letters/i/toss/ball_tosser_limb.h"

#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "motion/walks/limb_util.h"
#include "threedee/drawing/three_dee_bridge_util.h"

namespace quillory::letter_i {

namespace {

constexpr double BEND_SHARPNESS = 0.5;

/// The shadow is stretched from a point this many of the root's radii under its centre.
constexpr double SHADOW_ORIGIN_DROP = 0.667;
constexpr double SHADOW_STRETCH = 1.25;
constexpr int SHADOW_CAP_POINTS = 8;

} // namespace

BallTosserLimb::BallTosserLimb(const Ref<ThreeDeePoint>& anchor, Ref<ThreeDeeCircle> root, const Build& build)
    : end(make<ThreeDeeCircle>(anchor, build.endRadius)), _root(std::move(root)),
      _joint(make<ThreeDeeCircle>(anchor, build.jointRadius)), _segLength(build.segLength),
      _bendSide(build.bendSide) {}

void BallTosserLimb::setColors(int limbColor, int endColor) {
    _color = limbColor;
    end->setColor(endColor);
}

void BallTosserLimb::customRender(const ThreeDeeTransform& transform) {
    const Point2d bend = LimbUtil::getKneeCoords2D(sideViewOf(_root->getCoords()),
                                                   sideViewOf(end->getCoords()), _segLength, _bendSide);
    // The bend is solved in the side view alone. The joint then takes the depth of the hand or
    // foot, so the lower half stays at one depth and only the upper half crosses over from the
    // root's.
    _joint->setCoords(standUpright(bend, end->aY()));
    _joint->customLocate(transform);
    end->locateAndRender(transform);

    upperShape->graphics().clear();
    lowerShape->graphics().clear();
    trace(upperShape->graphics(), lowerShape->graphics(), &lowerShape->graphics(), _color);
}

void BallTosserLimb::trace(Graphics& upper, Graphics& lower, Graphics* joint, int color) const {
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(
        upper, lower, joint, color, *_root, *_joint, *end, BEND_SHARPNESS, BEND_SHARPNESS);
}

void BallTosserLimb::renderMask(Graphics& graphics, int color) const {
    trace(graphics, graphics, nullptr, color);
}

void BallTosserLimb::renderShadow(Shape& shape, int color) const {
    const CircleForm root = *_root;
    const CircleForm tip = *end;
    const Point2d origin = root.center + Point2d{0, SHADOW_ORIGIN_DROP * root.radius};
    // Only the height is stretched: what lies 4 under the origin is shown 5 under it. The outline
    // below is drawn in unstretched places, and the shape's own scale does the rest.
    ShortCuts::scaleDisplayObjectXYFromPoint(shape, origin, 1, SHADOW_STRETCH);

    Graphics& graphics = shape.graphics();
    graphics.clear();
    renderMask(graphics, color);
    graphics.beginFill(color);
    const double heading = angleBetweenPoints(tip.center, _joint->anchorPoint->vPoint());
    DrawUtil::drawArc(graphics, heading - HALF_PI, PI, SHADOW_CAP_POINTS, tip.radius, tip.center);
}

} // namespace quillory::letter_i

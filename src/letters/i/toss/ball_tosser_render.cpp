// How a kid is drawn.
#include "letters/i/toss/ball_tosser.h"

#include "display/display_short_cuts.h"
#include "parts/kid_head.h"
#include "threedee/drawing/three_dee_bridge_util.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/solids/three_dee_dome.h"
#include "timing/curves.h"

namespace quillory::letter_i {

namespace {

constexpr double HEAD_LEAN = PI / 12;
constexpr double HUG_HEAD_TWIST = -PI / 8;

constexpr int MASK_COLOR = 0x000000;
constexpr double RIGHT_ARM_SHADOW_SHIFT = 0.2;
constexpr double HEAD_SHADOW_SQUASH = 0.5;
/// In radii of the head.
constexpr double HEAD_SHADOW_DROP = 0.75;

/// Turns +x from a place in the world toward the eye.
ThreeDeeTransform getTurnToViewer(Point3d place) {
    return {rote3dAboutZ(headingOf(-place)), rote3dAboutX(-climbOf(-place))};
}

} // namespace

// The body's circles get their places on the screen in `renderBody`, and both shadows are traced
// from them, so the shadows come last.
void BallTosser::customRender(const ThreeDeeTransform& transform) {
    _floorShadow->locateAndRender(transform);
    _bodyAnchor->customLocate(transform);
    _head->customLocate(transform);
    _head->customRender(getHeadTransform(transform));
    renderBody(transform);
    renderArmShadow();
    renderHeadShadow();
}

ThreeDeeTransform BallTosser::getHeadTransform(const ThreeDeeTransform& transform) const {
    // The right kid faces left by a half turn. The turn to the viewer holds a second one, so at
    // full pivot the two cancel and both kids face the viewer, while at 0 only the one outside the
    // blend counts.
    const Rote3d aboutTurn = rote3dAboutZ(_dir == 1 ? PI : 0);
    return ThreeDeeTransform(transform)
        .blend(getTurnToViewer(anchorPoint->pPoint()).insertRotation(aboutTurn), curveScurve(_pivotProg))
        .insertRotation(aboutTurn)
        .insertRotation(rote3dAboutY(HEAD_LEAN * (1 - _stance.alertness)))
        .insertRotation(rote3dAboutX(HUG_HEAD_TWIST * _inflateProg * _dir));
}

void BallTosser::renderBody(const ThreeDeeTransform& transform) {
    _torso->locateAndRender(transform);
    _pelvis->locateAndRender(transform);
    _waist->locateAndRender(transform);
    // Placed but not drawn, as the outline needs it only as a control. The torso and the pelvis
    // must be placed before the outline and the limbs that start from them.
    _belly->customLocate(transform);

    Graphics& outline = _bellyForm->graphics().clearAndFill(_top.light);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(outline, *_torso, *_belly, *_belly, *_pelvis);

    for (const Side side : {FAR, NEAR}) {
        _arms[side].customRender(transform);
        _legs[side].customRender(transform);
    }
}

void BallTosser::renderArmShadow() {
    Graphics& shaded = _armShadowFill->graphics();
    shaded.clear();
    _pelvis->customRenderToClip(shaded, _top.shade);
    shaded.beginFill(_top.shade);
    ThreeDeeBridgeUtil::bridgeCircleToCircleWithControls(shaded, *_pelvis, *_belly, *_belly, *_torso);
    _legs[NEAR].renderMask(shaded, _top.shade);

    _arms[NEAR].renderShadow(*_armShadowMask, MASK_COLOR);
    // Set outright and not added, so that the shift does not grow from frame to frame.
    if (_dir == 1) _armShadowMask->setX(RIGHT_ARM_SHADOW_SHIFT);
}

void BallTosser::renderHeadShadow() {
    const Point2d center = _head->anchorPoint->vPoint();
    const double radius = getRadius("head") * _head->depth();
    Graphics& shadow = _headShadow->graphics().clearAndFill(_top.shade);
    shadow.drawCircle(center.x, center.y, radius);
    ShortCuts::scaleDisplayObjectXYFromPoint(*_headShadow, center, 1, HEAD_SHADOW_SQUASH);
    // A head of radius 10 gives a shadow 20 wide and 10 high, with its centre 7.5 below the
    // head's. The drop is added to the y that the scaling leaves, so it has to follow it.
    _headShadow->setY(_headShadow->y() + HEAD_SHADOW_DROP * radius);

    _headShadowMask->graphics().clear();
    _torso->customRenderToClip(_headShadowMask->graphics(), MASK_COLOR);
}

} // namespace quillory::letter_i

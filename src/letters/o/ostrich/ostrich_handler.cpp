/*
 * Ties the rolling orange, the ostrich and the sliding view into one scene. Each step moves the
 * orange first, then the ostrich that reacts to it, then the tracker that follows the orange.
 * Rendering turns the tracker's position into the offset of one shared point, to which the orange,
 * its shadow, the ostrich and the specks are anchored, so that they slide together. The ostrich's
 * head and body go back to the orange's handler as collision circles.
 */
#include "letters/o/ostrich/ostrich_handler.h"

#include "display/depth_container.h"
#include "geometry/bezier/bezier_display_data.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/o/orange/orange.h"
#include "letters/o/ostrich/ostrich_model.h"
#include "letters/o/ostrich/ostrich_render.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/input/plane_translators.h"
#include "threedee/scenery/floor_speckles.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

#include <cmath>

namespace quillory::letter_o {
namespace {

constexpr double LETTER_RAD = 200;
/// On a phone the orange hangs this far above the finger, so that it shows.
constexpr double PHONE_DRAG_OFFSET = 60;
constexpr OstrichBuild BUILD{
    .scale = 3, .headScale = 0.75, .bodyCenterZOffset = 0.21 * LETTER_RAD, .startOffset = -1800};
constexpr double BODY_WIDTH_SHARE = 0.35;
constexpr double BODY_SCALE = 0.7;
constexpr double SPECK_RADIUS = 6;
constexpr double SPECK_RANGE = 800;
constexpr double CAMERA_LAG = 400;
constexpr double CAMERA_X = 100;
constexpr double CAMERA_HEIGHT = 200;
/// The orange is heard fully within this of the camera, and not at all beyond twice it.
constexpr double HEARING = 600;
constexpr double FAR_DAMPING = 0.85;
constexpr double SHADOW_SIZE = 2.0 / 3.0;
constexpr double SHADOW_FADE_HEIGHT = 600;
constexpr double SPECK_SPEED_GAIN = 0.2;

// Works on a clone, so the letter in the setup keeps its place.
Ref<BezierDisplayData> centered(const BezierDisplayData& letter) {
    Ref<BezierDisplayData> copy = letter.clone();
    copy->shift(0, LETTER_RAD);
    return copy;
}

} // namespace

// The base class is built before the members, so contentClip.get() is read while the argument
// still holds the container; only later is it moved into _contentClip.
OstrichHandler::OstrichHandler(Ref<ThreeDeePoint> root, Ref<DepthContainer> contentClip, Ref<Orange> orange,
                               Point2d startPos, double radius, const OstrichSetup& setup)
    : OrangeRollHandler(std::move(orange), OrangeRollSetup{.anchor = root,
                                                           .dragPlaneDepth = 0,
                                                           .dragSpace = contentClip.get(),
                                                           .startPos = startPos,
                                                           .radius = radius,
                                                           .floorY = 0,
                                                           .shadowColor = setup.shadowColor,
                                                           .touchName = "ostrichBall"}),
      _aPt(root), _contentClip(std::move(contentClip)) {
    if (SystemConfig::isPhoneOrPod) _rollModel.setDragOffsetY(PHONE_DRAG_OFFSET);
    _trackingSlidePoint = make<ThreeDeePoint>(root);
    // The base class placed these under the root. All three must move to the sliding point, or the
    // orange, its shadow and its drag plane would part as the view scrolls.
    for (const Ref<ThreeDeePoint>& point : {_orange->anchorPoint, _orangeShadow->anchorPoint, _dragAnchor})
        point->setAnchor(_trackingSlidePoint);

    const double letterWidth = setup.letter->bezierGroup->getBounds().width();
    const Ref<BezierDisplayData> body = centered(*setup.letter);
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(_trackingSlidePoint);

    OstrichBuild build = BUILD;
    // The body radius depends on the letter's width, so it is filled in on a copy of the constant
    // build.
    build.bodyRadius = letterWidth * BODY_WIDTH_SHARE;
    // The model comes before the renderer that reads it, and touch is set up last because it needs
    // the renderer's body and head.
    _ostrichModel = make<OstrichModel>(build, _rollModel);
    _ostrichRender = make<OstrichRender3d>(_trackingSlidePoint, *_ostrichModel, *body, _touchTranslator,
                                           BODY_SCALE, setup.letterThickness);
    _ostrichRender->setPalette(*setup.palette, setup.shadowColor);
    _ostrichModel->configTouch(_touchTranslator, _ostrichRender->getBody(), _ostrichRender->getHead());

    for (const Ref<DisplayObject>& part : _ostrichRender->getDepthParts())
        _contentClip->addPart(part);
    for (const Ref<DisplayObject>& part : _ostrichRender->getBgParts())
        _contentClip->addBgClip(part);
    for (const Ref<DisplayObject>& part : _ostrichRender->getFgParts())
        _contentClip->addFgClip(part);

    _floorSpeckles =
        make<ThreeDeeFloorSpecklesSlideXY>(_trackingSlidePoint, SPECK_RADIUS, SPECK_RANGE, setup.shadowColor);
    _contentClip->addBgClip(_floorSpeckles, 0);
    _scroller = OneDeeTracker(CAMERA_LAG);
    // Two entries must exist from the start, since getCollisionPoints writes to them by index.
    _collisions = {CollisionCircle{}, CollisionCircle{}};
}

// Defined here, where the types that the header only declares are complete.
OstrichHandler::~OstrichHandler() = default;

void OstrichHandler::stepOstrichHandler(const ThreeDeeTransform& transform) {
    const double ballX = _rollModel.getPos().x;
    // An orange that runs far from the view is heard less, and rolls more quietly.
    const double far = clampToUnit(std::abs(ballX - _scroller.getPos()) / HEARING - 1);
    step(transform, 0.5 * (1 - FAR_DAMPING * far), 1 - FAR_DAMPING * far);
    _touchTranslator->updateTransform(transform);
    // The orange has already moved in this frame, so the ostrich reacts to its new position. The
    // result tells whether a footstep is due.
    const bool stepped = _ostrichModel->step();
    _ostrichRender->step();
    _scroller.step(_rollModel.getPos().x, !_rollModel.isDragging());
    _touchTranslator->setSeedX(_rollModel.getPos().x);
    // Only the footstep sound may follow this return; work needed in each frame belongs above it.
    if (!stepped) return;
    const double volume =
        1 - clampToUnit(std::abs(_ostrichModel->getBodyCenter().x - _scroller.getPos()) / HEARING - 1);
    if (volume > 0) fireSoundAtVolume("ostrich.step", volume);
}

void OstrichHandler::customRender(const ThreeDeeTransform& transform) {
    // Puts the tracked position at CAMERA_X: with the tracker at 500 the offset is -400, and a
    // point at 500 lands at 100. It has to be located before the things anchored to it.
    _trackingSlidePoint->x = CAMERA_X - _scroller.getPos();
    _trackingSlidePoint->customLocate(transform);
    OrangeRollHandler::customRender(transform);
    _ostrichRender->customLocate(transform);
    _ostrichRender->customRender(transform);
    // Depths are sorted once the orange and the ostrich have been placed for this frame.
    _contentClip->updateDepths();

    // Subtracting the root's position leaves only the slide of the view, so moving the whole scene
    // doesn't shift the specks.
    const Point3d camera{_trackingSlidePoint->px - _aPt->px,
                         _trackingSlidePoint->py - CAMERA_HEIGHT - _aPt->py, 0};
    _floorSpeckles->step(camera);
    _floorSpeckles->updateRender(transform);
    // Specks fade in with forward scrolling: a velocity of 2.5 gives 0.5 before easing, 5 or more
    // gives 1, and a negative velocity clamps to 0.
    _floorSpeckles->setAlpha(Curves::easeOut(clampToUnit(SPECK_SPEED_GAIN * _scroller.getVel())));
}

// The touch is compared in the container's own space, and the reach of twice the radius is scaled
// by depth: a radius of 50 at depth 0.8 gives 80. The shape flag is ignored.
bool OstrichHandler::hitTestOrange(double x, double y, bool) {
    const Point2d local = _contentClip->globalToLocal({x, y});
    const ThreeDeePoint& center = *_orange->anchorPoint;
    return pointDistance(local, center.vPoint()) < 2 * _orange->getHRad() * center.depth();
}

double OstrichHandler::getShadowRad() const {
    const double full = _orange->getHRad() * SHADOW_SIZE;
    if (_rollModel.didBounceOnce()) return full;
    // Until the first bounce the shadow grows as the orange comes down. With a full size of 40 it
    // is 0 at height 600 or more, 20 at 300 and 40 on the ground.
    return full * clampToUnit(1 - _rollModel.getAltitude() / SHADOW_FADE_HEIGHT);
}

void OstrichHandler::setViz(bool visible) {
    OrangeRollHandler::setViz(visible);
    _contentClip->setVisible(visible);
}

// The tail is switched through the renderer, apart from the touch that the model handles, so both
// calls are needed.
void OstrichHandler::setTouchActive(bool active) {
    OrangeRollHandler::setTouchActive(active);
    _ostrichModel->setTouchActive(active);
    _ostrichRender->setTailTouchActive(active);
}

void OstrichHandler::followBall() {
    _ostrichModel->followBall();
}

void OstrichHandler::allowPoke() {
    _ostrichModel->allowPoke();
}

// Both circles are worked out anew on each call into one shared array, so the returned reference
// shows the latest call's values. The head's circle depends on where the orange is now.
const Array<CollisionCircle>& OstrichHandler::getCollisionPoints() const {
    _collisions[0] = _ostrichModel->getHeadCollisionPointAndVelWithBall(_rollModel.getPos());
    _collisions[1] = _ostrichModel->getBodyCollisionPoint();
    return _collisions;
}

} // namespace quillory::letter_o

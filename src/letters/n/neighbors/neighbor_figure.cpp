/*
 * Slides a head and body out of a window, moves them between clipping layers on the way and lets
 * the head be tugged once fully out. setEmerge() sets position, layer, tint and touch state from
 * one progress value; step() then advances the tug and the swell, and customRender() projects the
 * parts and turns the head. Head and body both hang on _slidePoint, so moving that point carries
 * them together. The tug is a flat offset on the drawn head, which getHeadCoords() adds back for
 * those who need its place.
 */
#include "letters/n/neighbors/neighbor_figure.h"

#include "display/display_short_cuts.h"
#include "display/draw_util.h"
#include "parts/kid_head.h"
#include "runtime/numbers.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_n {
namespace {

constexpr double HEAD_RADIUS = 24.2;
constexpr double HAIR_RADIUS = 26.4;
constexpr double HEAD_OFFSET = 8.8;
constexpr double BODY_RADIUS = 27.5;
constexpr double BODY_LENGTH = 44;
constexpr int BODY_COLOR = 0x999999;

/// How far in a figure waits, and how far it comes out.
constexpr double FACE_START_Z = -11;
constexpr double TOP_START_Y = 11;
constexpr double FACE_FULCRUM = -27.5;
constexpr double TOP_FULCRUM = -16.5;
constexpr double SCALE = 1.1;

/// Past this share of its emergence a figure leaves the window's inside.
constexpr double FACE_OUT = 0.65;
constexpr double TOP_OUT = 0.3;

constexpr double GRAB_RADIUS = 40;
constexpr double MAX_TUG = 30;
// A drag of 200 units reaches the full tug of 30, and a longer one pulls no further.
constexpr double TUG_PER_UNIT = 0.005;
// Three quarters of a degree for each unit of tug, so a full tug along one axis turns the head by
// 22.5 degrees.
constexpr double TUG_TURN = PI / 240;
constexpr double HEAD_TILT = 0.33667481938672716;
constexpr double LOOK_UP_EASE = PI / 8;
constexpr double LOOK_UP_TIP = 1.5;

} // namespace

void ThreeDeeNeighborBody::buildShape(int color) {
    Graphics& body = graphics();
    body.clearAndFill(color);
    DrawUtil::drawArc(body, -PI / 2, PI, 36, ACTUAL_SHAPE_RADIUS);
    body.endFill();
}

// The three layers are only watched, not owned, and are dereferenced later by placeInLayers(), so
// they must outlive the figure's use.
NeighborFigure::NeighborFigure(const Ref<ThreeDeePoint>& anchor, Vector3D orientation,
                               DepthContainer& innerLayer, DepthContainer& outerClip,
                               DepthContainer& outsideLayer, Invoker<void(bool)> onHeadDrag)
    : ThreeDeePart(anchor), _emergeIsVertical(orientation == Vector3D::Z_AXIS), _innerClip(&innerLayer),
      _outerClip(&outerClip), _externalClip(&outsideLayer), _onHeadDrag(std::move(onHeadDrag)) {
    _slidePoint = make<ThreeDeePoint>(anchorPoint);
    if (_emergeIsVertical)
        _slidePoint->setRestPose({0, TOP_START_Y, 0});
    else
        _slidePoint->setRestPose({0, 0, FACE_START_Z});
    _headFulcrum = make<ThreeDeePoint>(_slidePoint, 0, _emergeIsVertical ? TOP_FULCRUM : FACE_FULCRUM, 0);

    _headShell = make<KidHead>(_headFulcrum, HEAD_RADIUS, HAIR_RADIUS, 0);
    _headShell->setCoords(HEAD_OFFSET, 0, HEAD_OFFSET);
    if (_emergeIsVertical)
        _body = make<ThreeDeeOval>(_slidePoint, BODY_RADIUS, BODY_LENGTH, Vector3D{0, -0.1, 1});
    else
        _body = make<ThreeDeeNeighborBody>(_slidePoint, BODY_RADIUS, BODY_LENGTH, Vector3D{0, -0.5, 1});
    _body->setCoords(0, 5.5, -49.5);
    _body->setColor(BODY_COLOR);

    innerLayer.addBgClip(_body);
    innerLayer.addFgClip(_headShell);

    _headTouchHandler =
        make<TouchHandler>(outsideLayer,
                           TouchInterface(bind(&NeighborFigure::headHitTest), TouchDepthHandler::displayDepth,
                                          _headShell->getHeadBase()),
                           bind(&NeighborFigure::onHeadTouch), bind(&NeighborFigure::onHeadRelease));
    _headTouchHandler->setReserve(false);
}

void NeighborFigure::setEmerge(double prog) {
    const double eased = curveEaseOut(prog);
    _isVisible = eased > 0;
    _headShell->setVisible(_isVisible);
    _body->setVisible(_isVisible);
    if (!_isVisible) return;

    // A bob that runs through three half waves on the way out.
    const double bob = std::sin(3 * PI * std::fmod((eased + prog) / 2, 1.0 / 3));
    if (_emergeIsVertical) {
        // Apart from the bob, the height runs from -82.5 up to (100 - 75) * 1.1 = 27.5.
        _slidePoint->z = (100 * eased + 5 * bob - 75) * SCALE;
        _slidePoint->y = -5 * eased;
    } else {
        _slidePoint->y = 82.5 - 60.5 * eased;
        _slidePoint->z = (_slidePoint->iz + 5 * bob) * SCALE;
    }
    placeInLayers(eased);

    // Half tinted deep inside, with the tint gone when fully out.
    const double tint = 0.5 - 0.5 * eased;
    tintBy(*_headShell, _tintColor, tint);
    tintBy(*_body, _tintColor, tint);

    // Only in the frame in which the head comes free does it take a finger that slides onto it.
    const bool wasActive = _headTouchHandler->isActive();
    _headTouchHandler->setPickup(!wasActive);
    _headTouchHandler->setActive(eased == 1, !wasActive);
}

// At 0.8 a vertical figure has body and head in the outer clip, while a face figure has only its
// head there and its body stays inside. The head reaches the open layer at exactly 1. Sinking back
// to the threshold ends any touch still held.
void NeighborFigure::placeInLayers(double eased) {
    if (eased > (_emergeIsVertical ? TOP_OUT : FACE_OUT)) {
        if (_emergeIsVertical) swapClip(_body, *_outerClip);
        swapClip(_headShell, eased == 1 ? *_externalClip : *_outerClip);
        return;
    }
    if (_emergeIsVertical) swapClip(_body, *_innerClip);
    swapClip(_headShell, *_innerClip);
    if (_headTouchHandler->isEngaged()) _headTouchHandler->endAllTouchInteractions(false);
}

void NeighborFigure::swapClip(const Ref<DisplayObject>& object, DepthContainer& container) {
    // Called on every emergence update, so a part already in the right layer is left where it is.
    if (object->parent() != &container) container.addPart(object);
}

void NeighborFigure::step() {
    if (_headTouchHandler->isEngaged()) {
        const Point2d drag = _headTouchHandler->getCurrTracker()->getRelativeCoords();
        const double reach = curveEaseOut(std::min(pointLength(drag) * TUG_PER_UNIT, 1.0));
        _headTugOffset.setPos(scalePointToLength(drag, MAX_TUG * reach));
    } else {
        // Once let go, the tug springs on from wherever the drag last set it.
        _headTugOffset.step();
    }
    _headSwellCounter.stepToTarget(_headTouchHandler->isEngaged() ? 1 : 0);
    setHeadScale(1 + _headSwellCounter.getProg());
}

/// The head swells about its own middle, and is carried by the tug.
void NeighborFigure::setHeadScale(double scale) {
    const Point2d tug = _headTugOffset.getPos();
    const Point2d centre = _headShell->anchorPoint->vPoint();
    _headShell->setScaleXY(scale);
    // Scaling moves the centre away from the origin, and this shift takes that back. A centre at
    // 100 scaled by 1.5 lands at 150, so the head moves by -50 before the tug is added.
    _headShell->setPosition({tug.x - centre.x * (scale - 1), tug.y - centre.y * (scale - 1)});
}

// A plain circle around the head's centre in global units, whatever the hair or the swell. The
// centre goes through localToGlobal(), so it follows the tug.
bool NeighborFigure::headHitTest(double x, double y, bool) {
    const Point2d centre = _headShell->localToGlobal(_headShell->anchorPoint->vPoint());
    return pointDistance(centre, {x, y}) < GRAB_RADIUS;
}

void NeighborFigure::onHeadTouch(const Ref<TouchTracker>& tracker) {
    _onHeadDrag(true);
    const Point2d tug = _headTugOffset.getPos();
    // A head caught while still springing back hands its remaining tug to the tracker, so that the
    // new drag starts from there.
    tracker->setOffset(tug.x, tug.y);
    fireSound("neighbor.touch");
}

void NeighborFigure::onHeadRelease(const Ref<TouchTracker>&) {
    _onHeadDrag(false);
    fireSound("neighbor.release");
}

Point3d NeighborFigure::getHeadCoords() const {
    const Point2d tug = _headTugOffset.getPos();
    const ThreeDeePoint& head = *_headShell->anchorPoint;
    return {head.px + tug.x, head.py, head.pz - tug.y};
}

Point2d NeighborFigure::getHeadVizCoords() const {
    return _headShell->anchorPoint->vPoint();
}

double NeighborFigure::getHeadX() const {
    return _headShell->aX();
}

double NeighborFigure::getHeadZ() const {
    return _headShell->aZ();
}

void NeighborFigure::setColors(int skin, int hair, int body) {
    _headShell->setColors(skin, hair);
    _body->setColor(body);
}

void NeighborFigure::setHairType(int type) {
    _headShell->setHairType(type);
}

void NeighborFigure::customRender(const ThreeDeeTransform& transform, double lookH, double lookV) {
    if (!_isVisible) return;
    // The slide point has to be located first, because the body and the head's fulcrum hang on it.
    _slidePoint->customLocate(transform);

    // The window's transform places the fulcrum but does not enter _headTrans, so the head's turn
    // comes from the look angles, the fixed tilt and the tug alone.
    _headTrans.reset();
    _headTrans.insertRotation(rote3dAboutZ(lookH));
    _headTrans.insertRotation(rote3dAboutY(lookV + HEAD_TILT));
    const Point2d tug = _headTugOffset.getPos();
    if (pointLength(tug) > 0.1) {
        _headTrans.pushRotation(rote3dAboutZ(tug.x * TUG_TURN));
        _headTrans.pushRotation(rote3dAboutX(tug.y * TUG_TURN));
    }
    // Looking up steeply tips the head further back.
    _headTrans.insertRotation(
        rote3dAboutX(LOOK_UP_TIP * std::max(angleDifference(lookV, LOOK_UP_EASE), 0.0)));

    _body->customLocate(transform);
    _body->customRender(transform);
    _headFulcrum->customLocate(transform);
    _headShell->customLocate(_headTrans);
    _headShell->customRender(_headTrans);
    _headShell->updateDepths();
}

} // namespace quillory::letter_n

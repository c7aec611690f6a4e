/*
 * Draws an opening as two flat quads, a rim and a hole inset in it, with a hinged lid and a masked
 * layer for whatever comes out. A call to updateRender places the quads and the lid for the
 * current view and only then decides what stands in front, because that choice reads which way the
 * placed shapes face. The mask is redrawn separately by updateMask, which reads the hole's
 * projected corners and so belongs after updateRender. Parts of the opening live in the container
 * passed in, so cleanUpOpeningFromContainer has to be called to take them out.
 */
#include "letters/l/log/letter_hatch.h"

#include "display/mask_bridge.h"

namespace quillory::letter_l {
namespace {

/// Which way each corner lies from the opening's middle.
constexpr Point2d CORNERS[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};

constexpr int LID_FAR_FACE = 2;
constexpr int MASK_COLOR = 0xFF0000;
constexpr double MAX_MASKED_WIDTH = 999999;

} // namespace

FlexibleOpeningWithFlapAndYTilt::FlexibleOpeningWithFlapAndYTilt(const Ref<ThreeDeePoint>& anchor,
                                                                 DepthContainer& container,
                                                                 const Style& style)
    : _container(container),
      _lid(make<ThreeDeeCubeHinged>(anchor, 0, style.letterThickness / 2, style.lidThickness / 2)) {
    ThreeDeePointList outer;
    ThreeDeePointList inner;
    for (const Point2d corner : CORNERS) {
        // Only y is settled here, half the letter's thickness to either side; x and z wait for
        // renderOpening.
        outer.push(make<ThreeDeePoint>(anchor, 0, corner.y * style.letterThickness / 2, 0));
        // A hole point hangs on its rim point, so it follows the rim without being set again. With
        // an inset of (5, 3), the corner (-1, 1) gets the offset (5, -3), toward the middle.
        inner.push(
            make<ThreeDeePoint>(outer.last(), -corner.x * style.inset.x, -corner.y * style.inset.y, 0));
    }
    _rim = addFgClip(make<ThreeDeeLooseShape>(std::move(outer)));
    _hole = addFgClip(make<ThreeDeeLooseShape>(std::move(inner)));
    _rim->setColor(style.rimColor);
    _hole->setColor(style.innerColor);
    MaskBridge::setTextureMask(*_maskedClip, *addFgClip(_mask));
    buildLid(style);
}

/// The lid is built upside down: the turn that lays it along the opening rights it.
void FlexibleOpeningWithFlapAndYTilt::buildLid(const Style& style) {
    _lid->setHingeOffset(0, -style.letterThickness / 2, -style.lidThickness / 2);
    _lid->setAY(style.letterThickness / 2);
    _lid->setSideColors({style.sideColor, style.darkColor, style.faceColor, style.sideColor, style.sideColor,
                         style.faceColor});
}

void FlexibleOpeningWithFlapAndYTilt::updateRender(Point2d left, Point2d right,
                                                   const ThreeDeeTransform& view) {
    renderOpening(left, right, view);
    renderLid(left, right, view);
    stackInContainer();
}

void FlexibleOpeningWithFlapAndYTilt::renderOpening(Point2d left, Point2d right,
                                                    const ThreeDeeTransform& view) {
    // Corners 0 and 3 have a negative x and take the left end; 1 and 2 take the right one.
    for (int i = 0; i < _rim->numPoints(); ++i)
        _rim->getPoint(i)->setPlanarCoords(CORNERS[i].x < 0 ? left : right, Vector3D::X_AXIS,
                                           Vector3D::Z_AXIS);
    // The rim has to be located before the hole, whose points are anchored to the rim's.
    for (ThreeDeeLooseShape* quad : {_rim.get(), _hole.get()}) {
        quad->customLocatePoints(view);
        quad->drawShape();
    }
    const bool facesViewer = _hole->getSideCheck() == 1;
    _rim->setVisible(facesViewer);
    _hole->setVisible(facesViewer);
}

void FlexibleOpeningWithFlapAndYTilt::renderLid(Point2d left, Point2d right, const ThreeDeeTransform& view) {
    const Point2d middle = (left + right) / 2;
    // Half the distance between the ends is passed, so ends at (0, 0) and (60, 80) give 50. The
    // other two sizes are handed back unchanged.
    _lid->setCubeSize(pointDistance(left, right) / 2, _lid->cubeDepth, _lid->cubeHeight);
    _lid->setCoords(standUpright(middle, _lid->aY()));
    _lid->customLocate(view);
    _lid->customRender(ThreeDeeTransform(view)
                           .insertRotation(rote3dAboutY(angleBetweenPoints(left, right)))
                           .insertRotation(rote3dAboutX(_flapAngle)));
}

/// What comes out of an opening seen from below is behind the letter, and so is a lid that has swung over.
void FlexibleOpeningWithFlapAndYTilt::stackInContainer() {
    const int holeSide = _hole->getSideCheck();
    // The membership tests keep the layer from being added again in a frame that changes nothing.
    // A side check that is neither 1 nor -1 leaves it where it is.
    if (holeSide == 1 && !isFgClip(*_maskedClip)) addFgClip(_maskedClip);
    if (holeSide == -1 && !_container.isBgClip(*_maskedClip)) _container.addBgClip(_maskedClip, 0);

    const int lidSide = _lid->getSide(LID_FAR_FACE)->getSideCheck();
    if (lidSide == -1 && !_container.isFgClip(*_lid)) _container.addFgClip(_lid);
    if (lidSide == 1 && !_container.isBgClip(*_lid)) _container.addBgClip(_lid, 0);
}

void FlexibleOpeningWithFlapAndYTilt::updateMask() {
    Graphics& mask = _mask->graphics();
    mask.clear();
    const double width = _maskedClip->width();
    // Returning after the clear leaves the mask empty. The negated test also catches a width that
    // is not a number.
    if (!(width > 0 && width < MAX_MASKED_WIDTH)) return;

    const Bounds content = boundsFromRect(_maskedClip->getBounds(_maskedClip->parent()));
    const Point2d farRight = _hole->getPoint(1)->vPoint();
    const Point2d nearRight = _hole->getPoint(2)->vPoint();
    const Point2d nearLeft = _hole->getPoint(3)->vPoint();
    // The mask is widened to the content, so that what leans out past the ends of the opening is
    // not cut off sideways.
    const double left = std::min(nearLeft.x, content.xMin);
    const double right = std::max(farRight.x, content.xMax);
    mask.beginFill(MASK_COLOR);
    // Runs along the near edges and then up around the content. The minimum keeps the sides from
    // reaching below the hole's corners: with the near left corner at y 40 and content from -100
    // to 60, the left side runs from 40 up to -100. Content from 50 to 60 gives 40 twice, so
    // nothing is shown beyond that corner.
    mask.tracePolygon({farRight,
                       nearRight,
                       nearLeft,
                       {left, std::min(nearLeft.y, content.yMax)},
                       {left, std::min(nearLeft.y, content.yMin)},
                       {right, std::min(farRight.y, content.yMin)},
                       {right, std::min(farRight.y, content.yMax)}});
    mask.endFill();
}

void FlexibleOpeningWithFlapAndYTilt::cleanUpOpeningFromContainer() {
    _container.removePart(*_maskedClip);
    _container.removePart(*_lid);
}

} // namespace quillory::letter_l

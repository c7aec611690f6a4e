/*
 * Converts points and boxes between display objects and frame space, going through stage
 * coordinates on the way. The static `width`, `height` and `stageRef` are shared by these calls,
 * and the size must be set before the on-screen tests mean anything.
 */
#include "display/frame_bounds.h"

namespace quillory {

Bounds FrameBounds::getStageBounds() {
    return {0, 0, width, height};
}

Point2d FrameBounds::frameSpaceToLocal(const DisplayObject& object, Point2d point) {
    return object.globalToLocal(stageRef ? stageRef->localToGlobal(point) : point);
}

Point2d FrameBounds::localToFrameSpace(const DisplayObject& object, Point2d point) {
    const Point2d onStage = object.localToGlobal(point);
    return stageRef ? stageRef->globalToLocal(onStage) : onStage;
}

Bounds FrameBounds::translateScreenBoundsToLocalSpace(const DisplayObject& object) {
    return Bounds::cleared()
        .integratePoint(frameSpaceToLocal(object, {0, 0}))
        .integratePoint(frameSpaceToLocal(object, {width, height}));
}

Rectangle FrameBounds::getDisplayObjectRect(const DisplayObject& object) {
    // Stands in for the stage while `stageRef` is null.
    static const DisplayObject stage;
    return object.getBounds(stageRef ? stageRef.get() : &stage);
}

Bounds FrameBounds::getDisplayObjectBounds(const DisplayObject& object) {
    return boundsFromRect(getDisplayObjectRect(object));
}

bool FrameBounds::displayObjectIsOnscreen(const DisplayObject& object) {
    const Bounds box = getDisplayObjectBounds(object);
    // A box that only touches an edge, such as one whose `xMax` is 0, counts as off.
    return box.xMin < width && box.yMin < height && box.xMax > 0 && box.yMax > 0;
}

bool FrameBounds::coordsAreOnscreenWithMargin(Point2d point, double margin) {
    return point.x > -margin && point.x < width + margin && point.y > -margin && point.y < height + margin;
}

Point2d StageObjectUtil::getShadowOffset(Point2d place) {
    constexpr double SIDEWAYS_AT_EDGE = 4;
    constexpr double DROP = 1.5;
    const double middle = FrameBounds::width / 2;
    // With a width of 1024, x = 0 gives 4, x = 512 gives 0 and x = 1024 gives -4.
    return {-SIDEWAYS_AT_EDGE * (place.x - middle) / middle, DROP};
}

} // namespace quillory

/*
 * Small helpers that build filled circle shapes, carry boxes between spaces, copy a placement and
 * scale about a fixed point. They work through the public setters and conversions of display
 * objects.
 */
#include "display/display_short_cuts.h"

#include "runtime/random.h"

namespace quillory {

void setRandomTextureAlignId(Graphics& graphics) {
    constexpr int ALIGN_IDS = 9999;
    graphics.setTextureAlignID(sceneRandom().index(ALIGN_IDS));
}

Ref<Shape> makeCircleShape(int color, double radius) {
    auto shape = make<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawCircle(radius);
    return shape;
}

Ref<Shape> makeSemiCircleShape(int color, double radius) {
    auto shape = make<Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawSemiCircle(0, 0, radius);
    return shape;
}

Bounds translateBetweenSpaces(const Bounds& bounds, const DisplayObject& source,
                              const DisplayObject& target) {
    // Only two corners are carried, so a mirrored target swaps them: an x range of 0 to 10 seen
    // from a target with scaleX -1 becomes 0 to -10.
    const Point2d low = target.globalToLocal(source.localToGlobal({bounds.xMin, bounds.yMin}));
    const Point2d high = target.globalToLocal(source.localToGlobal({bounds.xMax, bounds.yMax}));
    return {low.x, low.y, high.x, high.y};
}

void ShortCuts::matchClips(DisplayObject& target, const DisplayObject& source) {
    target.setPosition(source.position());
    target.setScaleX(source.scaleX());
    target.setScaleY(source.scaleY());
    target.setRotation(source.rotation());
}

void ShortCuts::scaleDisplayObjectFromPoint(DisplayObject& object, Point2d point, double scale) {
    scaleDisplayObjectXYFromPoint(object, point, scale, scale);
}

void ShortCuts::scaleDisplayObjectXYFromPoint(DisplayObject& object, Point2d point, double scaleX,
                                              double scaleY) {
    object.setScaleX(scaleX);
    object.setScaleY(scaleY);
    // Replaces the old position so that the point maps to itself, for an object without rotation
    // or centre offset. Scaling by 2 about x = 10 sets x to -10, and 10 * 2 - 10 is 10 again.
    object.setPosition({(1 - scaleX) * point.x, (1 - scaleY) * point.y});
}

} // namespace quillory

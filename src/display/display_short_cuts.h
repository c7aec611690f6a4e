#pragma once

#include "display/color_tools.h"
#include "display/shape.h"

namespace quillory {

inline void tintFully(DisplayObject& object, int color) {
    object.setTint(color, 1);
}
inline void tintBy(DisplayObject& object, int color, double amount) {
    object.setTint(color, amount);
}
inline void clearTintOf(DisplayObject& object) {
    object.clearTint();
}
inline void setTextureAlignId(Graphics& graphics, int id) {
    graphics.setTextureAlignID(id);
}
void setRandomTextureAlignId(Graphics& graphics);

Ref<Shape> makeCircleShape(int color, double radius);
Ref<Shape> makeSemiCircleShape(int color, double radius);

/// Carries a box's two corners from one object's space to another's, without re-ordering them.
Bounds translateBetweenSpaces(const Bounds& bounds, const DisplayObject& source, const DisplayObject& target);

namespace ShortCuts {

/// The target takes the source's position, scale and rotation.
void matchClips(DisplayObject& target, const DisplayObject& source);

/// Scales the object about a point of its parent.
void scaleDisplayObjectFromPoint(DisplayObject& object, Point2d point, double scale);
void scaleDisplayObjectXYFromPoint(DisplayObject& object, Point2d point, double scaleX, double scaleY);

} // namespace ShortCuts
} // namespace quillory

#pragma once

#include "display/display_object.h"

namespace quillory {

/// The size of the stage, and frame space: the space of the module that is on it, or the stage's own while
/// there is none.
class FrameBounds {
public:
    static inline double width = 0;
    static inline double height = 0;
    static inline double horizontalOverflowFactor = 0; ///< The width over 1024, and at least 1.
    static inline Watch<DisplayObject> stageRef;

    static Bounds getStageBounds();
    static Point2d center() { return {width / 2, height / 2}; }
    static Point2d frameSpaceToLocal(const DisplayObject& object, Point2d point);
    static Point2d localToFrameSpace(const DisplayObject& object, Point2d point);

    /// The box of two opposite corners of the frame, in the object's space.
    static Bounds translateScreenBoundsToLocalSpace(const DisplayObject& object);

    static Rectangle getDisplayObjectRect(const DisplayObject& object);
    static Bounds getDisplayObjectBounds(const DisplayObject& object);
    static bool displayObjectIsOnscreen(const DisplayObject& object);
    static bool coordsAreOnscreen(Point2d point) { return coordsAreOnscreenWithMargin(point, 0); }
    static bool coordsAreOnscreenWithMargin(Point2d point, double margin);
};

namespace StageObjectUtil {

/// Where the soft shadow of something at this place falls: down, and toward the middle of the stage.
Point2d getShadowOffset(Point2d place);

} // namespace StageObjectUtil

/// A remembered placement.
struct DisplayObjProps {
    double x = 0;
    double y = 0;
    double scaleX = 0;
    double scaleY = 0;
    double width = 0;
    double height = 0;
    double rote = 0;
};

} // namespace quillory

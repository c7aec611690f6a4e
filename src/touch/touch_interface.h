#pragma once

#include "runtime/array.h"
#include "runtime/invoker.h"

namespace quillory {

class DisplayObject;
class HitTestGroup;

/// Where a target stands in the order in which a new touch tries them; the highest depth is tried first.
enum class TouchDepthHandler {
    zeroDepth,
    maxDepth,     ///< Above everything.
    minDepth,     ///< Below everything.
    displayDepth, ///< By the place of a display object in the display list.
};

/// What makes a touch target: a hit test and a depth. It is a value, and does not keep a single display
/// object alive; a set's members it does, so never put the handler's owner into one.
class TouchInterface {
public:
    /// Takes a stage point and whether to test the shape itself or only its box.
    using HitTest = Invoker<bool(double x, double y, bool shapeFlag)>;
    using DisplayObjects = Array<Ref<DisplayObject>>;

    TouchInterface(HitTest hitTest, TouchDepthHandler depthHandler);
    TouchInterface(HitTest hitTest, TouchDepthHandler depthHandler, DisplayObject& depthArgument);

    static TouchInterface fromDispObj(DisplayObject& object);
    static TouchInterface makeFromDispObjWithTopDepth(DisplayObject& object);
    static TouchInterface makeFromDispObjWithBtmDepth(DisplayObject& object);
    static TouchInterface fromDisplayObjectSet(DisplayObjects objects, DisplayObject& depthObject);
    static TouchInterface makeFromDispObjSetWithTopDepth(DisplayObjects objects);

    /// For a set whose members change: the caller may keep the group, or the list that it shares.
    static TouchInterface fromHitTestGroup(Ref<HitTestGroup> group, TouchDepthHandler depthHandler);

    /// Takes a touch anywhere, above or below all other targets.
    static TouchInterface makeGlobalYes(bool onTop);

    bool hitTest(double x, double y, bool shapeFlag) const { return _hitTest(x, y, shapeFlag); }
    double getDepth() const;

    TouchDepthHandler getDepthHandler() const { return _depthHandler; }
    DisplayObject* getDepthHandlerArg() const { return _depthArgument.get(); }
    void setDepthHandler(TouchDepthHandler handler);
    void setDepthHandler(TouchDepthHandler handler, DisplayObject& argument);

private:
    HitTest _hitTest;
    TouchDepthHandler _depthHandler = TouchDepthHandler::zeroDepth;
    Watch<DisplayObject> _depthArgument;
    Ref<HitTestGroup> _group;
};

} // namespace quillory

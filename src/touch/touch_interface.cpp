/*
 * Builds touch targets by pairing a hit test with a rule for depth. The factories differ in what
 * they test, one object, a group or everything, and in whether the depth is fixed at an extreme or
 * worked out from a display object. Depth is computed afresh at each request, so a displayDepth
 * target follows changes in the display list.
 */
#include "touch/touch_interface.h"

#include "display/hit_test_group.h"
#include "touch/touch_manager.h"

namespace quillory {

using enum TouchDepthHandler;

TouchInterface::TouchInterface(HitTest hitTest, TouchDepthHandler depthHandler)
    : _hitTest(std::move(hitTest)), _depthHandler(depthHandler) {}

TouchInterface::TouchInterface(HitTest hitTest, TouchDepthHandler depthHandler, DisplayObject& depthArgument)
    : _hitTest(std::move(hitTest)), _depthHandler(depthHandler), _depthArgument(&depthArgument) {}

TouchInterface TouchInterface::fromDispObj(DisplayObject& object) {
    return {object.bind(&DisplayObject::hitTestPoint), displayDepth, object};
}

TouchInterface TouchInterface::makeFromDispObjWithTopDepth(DisplayObject& object) {
    return {object.bind(&DisplayObject::hitTestPoint), maxDepth};
}

TouchInterface TouchInterface::makeFromDispObjWithBtmDepth(DisplayObject& object) {
    return {object.bind(&DisplayObject::hitTestPoint), minDepth};
}

TouchInterface TouchInterface::fromDisplayObjectSet(DisplayObjects objects, DisplayObject& depthObject) {
    TouchInterface target = makeFromDispObjSetWithTopDepth(std::move(objects));
    // Replaces the top depth that the set was built with; the hit test and the group stay.
    target.setDepthHandler(displayDepth, depthObject);
    return target;
}

TouchInterface TouchInterface::makeFromDispObjSetWithTopDepth(DisplayObjects objects) {
    return fromHitTestGroup(make<HitTestGroup>(std::move(objects)), maxDepth);
}

TouchInterface TouchInterface::fromHitTestGroup(Ref<HitTestGroup> group, TouchDepthHandler depthHandler) {
    TouchInterface target(group->bind(&HitTestGroup::hitTestPoint), depthHandler);
    // The group is moved only after its hit test is bound, since the pointer is empty afterwards.
    // Storing it here keeps it alive when the caller holds no reference.
    target._group = std::move(group);
    return target;
}

TouchInterface TouchInterface::makeGlobalYes(bool onTop) {
    return {TouchManager::alwaysTrue, onTop ? maxDepth : minDepth};
}

double TouchInterface::getDepth() const {
    switch (_depthHandler) {
    case maxDepth: return TouchManager::highestPossibleDepth;
    case minDepth: return TouchManager::lowestPossibleDepth;
    case displayDepth:
        // A null argument gives 0, which lies between the two infinite extremes.
        return _depthArgument ? TouchManager::getDisplayObjectStackingDepth(*_depthArgument) : 0;
    case zeroDepth: break;
    }
    return 0;
}

void TouchInterface::setDepthHandler(TouchDepthHandler handler) {
    _depthHandler = handler;
    // Cleared so that no object from an earlier rule is left to be used or reported.
    _depthArgument = nullptr;
}

void TouchInterface::setDepthHandler(TouchDepthHandler handler, DisplayObject& argument) {
    _depthHandler = handler;
    _depthArgument = &argument;
}

} // namespace quillory

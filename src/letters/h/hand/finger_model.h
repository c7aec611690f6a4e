#pragma once

#include "display/display_object.h"
#include "geometry/bezier/bezier_path.h"
#include "motion/chains/in_kin_chain.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroup;
} // namespace quillory

namespace quillory::letter_h {

/// A weightless chain through a path's points, which springs back to that shape and swings after a drag.
Ref<InKinChain> makeHandChain(const BezierPath& path, double springFactor, double motionDrag);

/// One digit: a springy chain rooted on the palm, and the skin that is wrapped round it. It is dragged by a
/// touch of its own, or by its tip on behalf of the head that it carries.
class FingerModel : public Object {
public:
    static constexpr int NUM_SKIN_POINTS = 150;

    /// `name` ends the labels of its three paths in the drawing. `wristJoint` is where that joint rests.
    FingerModel(const BezierGroup& drawing, std::string name, Point2d wristJoint, DisplayObject& touchSpace,
                Invoker<void()> onPress);

    /// Follows the palm, and answers how far the first joint is strained from its rest.
    double step(Point2d wristJoint, double palmTurn);

    /// Bends the rest shape toward the one that carries a head.
    void setHeadGrowth(double growth);

    void setHitForm(DisplayObject& form);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void endTouch() { _spine->endDrag(); }

    void initProxyDrag(Point2d target);
    void updateProxyDrag(Point2d target) { _proxyDragPos = target; }
    void endProxyDrag();
    bool isDragging() const { return _isProxyDrag || _touchHandler->isEngaged(); }

    double getMotion() const { return _spine->getTotalAngleMotion(); }
    double getMaxBend() const;

    /// The centre line as it is bent now.
    BezierPath& getBezierSpine() const { return *_centerLine; }

    /// The outline of the straight finger: x along it, y across.
    const PointArray& getBezierSkinPoints() const { return _skinPoints; }

    /// A place on the bent outline, and the finger's direction there. The tip is at 0.5.
    PointAnglePair getSkinPositionAndAngle(double frac) const;

private:
    void beginTouch(const Ref<TouchTracker>& touch);
    int getHitIndex(Point2d touch) const;

    std::string _name;
    Ref<InKinChain> _spine;
    Ref<BezierPath> _centerLine;
    Ref<BezierPath> _skinPath;
    PointArray _skinPoints;
    FloatArray _baseBendAngles;
    FloatArray _growthBendAngles;
    double _rootBend = 0;
    Point2d _palmOffsetPos; ///< From the wrist joint to the root, with the palm at rest.

    Ref<TouchHandler> _touchHandler;
    Watch<DisplayObject> _touchSpace;
    Invoker<void()> _onPress;
    Point2d _proxyDragPos;
    bool _isProxyDrag = false;
};

} // namespace quillory::letter_h

#pragma once

#include "letters/h/hand/finger_model.h"

namespace quillory::letter_h {

/// The physics of the hand: a wrist chain whose second span is the palm, and five fingers rooted on that.
/// Palm space has its origin at the wrist joint and its x axis along the palm.
class HandModel : public Object {
public:
    /// `onFingerPress` is given the digit, counted from the thumb.
    HandModel(const BezierGroup& drawing, DisplayObject& touchSpace, Invoker<void(int)> onFingerPress);

    void step();
    void setTouchActive(bool active);

    /// The drawn wrist takes a touch as the palm does.
    void setWristForm(DisplayObject& form) { _wristHitForm = &form; }

    /// Whether a stage point is on the palm or the wrist.
    bool hitTestPoint(double x, double y, bool shapeFlag) const;

    const Array<Ref<FingerModel>>& getFingerModels() const { return _fingerModels; }
    const BezierPath& getPalmPath() const { return *_currPalmPath; }
    Point2d getWristBase() const { return *_wristSpine->baseCoords(); }

    /// The wrist joint and the palm's direction, now.
    const PointAnglePair& getPalm() const { return _palm; }

    /// A copy of a path that was drawn on the hand at rest.
    Ref<BezierPath> toPalmSpace(const BezierPath& path) const;

private:
    PointAnglePair measurePalm() const;
    void stepFingers();
    void placePalmPath();
    void sustainRustle() const;
    void beginTouch(const Ref<TouchTracker>& touch);
    void endTouch();

    Ref<InKinChain> _wristSpine;
    PointAnglePair _restPalm;
    PointAnglePair _palm;
    Ref<BezierPath> _palmPath; ///< In palm space.
    Ref<BezierPath> _currPalmPath;
    Array<Ref<FingerModel>> _fingerModels;
    Ref<TouchHandler> _touchHandler;
    Watch<DisplayObject> _wristHitForm;
};

} // namespace quillory::letter_h

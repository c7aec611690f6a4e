#pragma once

#include "letters/h/hand/hand_render.h"

namespace quillory::letter_h {

/// The stitched hand. It stays at its parent's origin, so the heads beside it share its coordinates.
/// Fingers are counted from the thumb.
class Hand : public Sprite {
public:
    /// Enlarges the drawing by `scale`, in place.
    Hand(BezierGroup& drawing, double scale, const Palette& palette, Invoker<void(int)> onFingerPress);

    void step() { _model->step(); }
    void updateRender() { _render->update(); }
    void setIntro(double prog) { _render->setStitchesFade(prog); }
    void drawWrist(bool draw) { _render->drawWrist(draw); }
    void setTouchActive(bool active) { _model->setTouchActive(active); }

    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override {
        return _model->hitTestPoint(x, y, shapeFlag);
    }

    /// A fraction above 1 lies past the tip.
    PointAnglePair getFingerSpinePositionAndAngle(int finger, double frac) const {
        return fingerAt(finger).getBezierSpine().getPointAndAngleAtFrac(frac);
    }
    PointAnglePair getFingerSkinPositionAndAngle(int finger, double frac) const {
        return fingerAt(finger).getSkinPositionAndAngle(frac);
    }

    // How a head moves the finger that carries it.
    void setHeadGrowth(int finger, double growth) { fingerAt(finger).setHeadGrowth(growth); }
    void initFingerDrag(int finger, Point2d to) { fingerAt(finger).initProxyDrag(tipPulled(finger, to)); }
    void dragFingerTo(int finger, Point2d to) { fingerAt(finger).updateProxyDrag(tipPulled(finger, to)); }
    void endFingerDrag(int finger) { fingerAt(finger).endProxyDrag(); }

private:
    FingerModel& fingerAt(int index) const { return *_model->getFingerModels()[index]; }
    Point2d tipPulled(int finger, Point2d toward) const;

    Ref<HandModel> _model;
    Ref<HandRender> _render;
};

} // namespace quillory::letter_h

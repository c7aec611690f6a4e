#pragma once

#include "display/shape.h"
#include "letters/z/zebra/zebra_part.h"
#include "motion/springs/simple_angle_oscillator.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierPath;
class ThreeDeeBezierShape;
} // namespace quillory

namespace quillory::letter_z {

/// An ear on a springy hinge: it rests along the head, swings as the head turns, twitches, and can be
/// dragged round by a finger. How hard a finger pulls it from its rest is passed on to the zebra.
class ZebraEar : public ZebraPart {
public:
    /// The near ear has an inner colour, which also shades the hollow down its back; the far one, seen from
    /// behind, passes -1. The back's edge, its tip and the tip dot take `edgeColor`, so that a white ear
    /// shows against the white stripes behind it; the inner face is rimmed in the ear's own colour.
    ZebraEar(const Ref<ThreeDeePoint>& anchor, double twist, double tiltOutwards, int color, int innerColor,
             int edgeColor, std::string_view touchName);

    void setTouchActive(bool on);
    void step();
    void customRender(const ThreeDeeTransform& transform) override;
    /// The rest angle; a sudden turn of the head flicks the ear the other way.
    void setRote(double angle);
    bool isBeingTugged() const { return _touchHandler->isEngaged(); }
    void pushVel(double velocity) { flapModel.addLinearVel(velocity); }
    double getFlap() const { return flapModel.getPos(); }
    double getFlapVel() const { return flapModel.getVel(); }

    double transmitVel = 0;

    /// The outline points of the back beyond the edge of its dark tip.
    const Array<Ref<ThreeDeePoint>>& darkTip() const { return _darkTip; }
    const Ref<Shape>& darkTipShape() const { return _darkTipShape; }

private:
    void addHollow(const BezierPath& back, int color);
    void findDarkTip(const BezierPath& back);
    void drawDarkTip();

    Ref<ThreeDeeBezierShape> _rimForm;
    Ref<ThreeDeeBezierShape> _backForm;
    Ref<ThreeDeeBezierShape> _hollowForm;
    double _rote = -PI / 3;
    double _twist = 0;
    double _tiltOutwards = 0;
    SimpleAngleOscillator flapModel;
    Ref<TouchHandler> _touchHandler;
    Ref<ThreeDeePoint> _tipPoint;
    Array<Ref<ThreeDeePoint>> _darkTip;
    Ref<Shape> _darkTipShape = make<Shape>();
    int _tipColor = 0;
};

} // namespace quillory::letter_z

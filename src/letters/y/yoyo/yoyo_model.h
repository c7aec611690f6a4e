#pragma once

#include "geometry/pairs.h"
#include "motion/springs/simple_angle_oscillator.h"

namespace quillory::letter_y {

/// A yo-yo on an elastic string, in the plane of the letter with y upward. It falls under the device's
/// gravity, bounces on the string, spins as it runs along it, and wobbles.
class YoYoModel {
public:
    static constexpr double STRING_LENGTH = 250;

    /// It starts at rest at the top of its string.
    explicit YoYoModel(Point2d top);

    void step();

    /// Pulls the yo-yo halfway to the finger this frame.
    void dragHeadPos(Point2d point);

    const PointAnglePair& getBasePos() const { return _rootPosAng; }
    void setBasePos(const PointAnglePair& base) { _rootPosAng = base; }
    Point2d getHeadPos() const { return _headPos; }
    double getSpin() const { return _headSpin; }
    double getTilt() const { return _tiltOscillator.getPos(); }
    double getTwist() const { return _twistOscillator.getPos(); }
    double getRoteY() const { return _roteYOscillator.getPos(); }

    /// How far the string is stretched beyond its length, and which way it runs from the top.
    double getResidualTugForce() const { return _residualTugForce; }
    double getResidualTugAngle() const { return _tugAngle; }

private:
    void pullOnString(Point2d fromTop, double length);
    void spinAlongString();
    void tickSpin();
    void loosenOscillators(double length);

    Point2d _headPos;
    Point2d _headVel;
    PointAnglePair _rootPosAng;
    double _headSpinVel = 0.2;
    double _headSpin = 0;
    SimpleAngleOscillator _twistOscillator{0, 0, 0.001, 0.995};
    SimpleAngleOscillator _tiltOscillator{0, 0, 0.01, 0.99};
    SimpleAngleOscillator _roteYOscillator{0, 0, 0.1, 0.8};
    double _residualTugForce = 0;
    double _tugAngle = 0;
    double _lastTickSpin = 0;
    bool _isDragging = false;
};

} // namespace quillory::letter_y

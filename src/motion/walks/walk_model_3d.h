#pragma once

#include "motion/walks/leg_mode.h"
#include "runtime/invoker.h"
#include "runtime/points.h"

namespace quillory {

/// One leg of a figure that walks about a scene and turns as it goes. The foot's track is a circle with a
/// flat bottom: the chord is the ground, the rest of the circle the swing.
class LegModel3D {
public:
    struct Track {
        double offsetY = 0; ///< Sideways from the body's middle.
        double swingRadius = 0;
        double groundArcRad = 0; ///< The angle that the chord cuts off.
        double liftFactor = 1;   ///< Flattens the swing.
    };

    /// `onHit` is called at each footfall of a brisk forward walk.
    LegModel3D(const Track& track, double phase, Invoker<void()> onHit = {});

    /// `carry` is how much of the ground's motion a lifted foot carries on.
    void step(double distance, double turn, double carry);
    void setAirCoords(double airProg, double carry);

    /// Stands the foot on the ground under its hip.
    void reset();
    void setStrideFactor(double factor);
    void setStrideOffsetX(double x) { _strideOffsetX = _liftOff.x = footX = x; }

    double getOsc() const { return _osc; }
    void setOsc(double phase) { _osc = phase; }

    double footX = 0; ///< Along the walk.
    double footY = 0; ///< Sideways.
    double footZ = 0; ///< 0 on the ground, negative above it.
    double footAirProg = 0;

private:
    double swingArcRad() const { return TWO_PI - _track.groundArcRad; }
    double groundLength() const { return 2 * _swingRadius * std::sin(_track.groundArcRad / 2); }
    void stepOnGround(double distance, double turn, double carry);

    Track _track;
    Invoker<void()> _onHit;
    LegMode _mode = LegMode::Unstepped;
    Point2d _liftOff;
    double _osc = 0;
    double _swingRadius = 0;
    double _strideOffsetX = 0;
    double _residualMomentum = 0;
    double _residualOffset = 0;
};

/// The proportions of a two-legged walker.
struct WalkMetrics {
    static constexpr WalkMetrics forSize(double size) {
        return {.hipD = size * 8 / 9, .footR = size * 0.6, .legStride = size * 13 / 9, .legLiftFactor = 0.75};
    }

    double hipD = 0; ///< From the middle to either hip.
    double footR = 0;
    double legStride = 0;
    double legLiftFactor = 0;
};

/// Two legs half a cycle apart, under a body that turns. The faster it goes, the longer its strides.
class WalkModel3D {
public:
    /// `onProg` gets each leg's phase before and after its step.
    WalkModel3D(const WalkMetrics& metrics, double phase, Invoker<void(double, double)> onProg = {},
                const Invoker<void()>& onHit = {});

    void step(double facing, double distance, double speed);
    void reset(double facing);
    void setStrideOffsetX(double x);

    const WalkMetrics& getMetrics() const { return _metrics; }
    LegModel3D& getLeg(int leg) { return _legs[leg]; }
    Point3d getFootCoords(int leg) const { return {_legs[leg].footX, _legs[leg].footY, _legs[leg].footZ}; }
    double getFootAirProg(int leg) const { return _legs[leg].footAirProg; }
    double getFootOsc(int leg) const { return _legs[leg].getOsc(); }
    void setFootOsc(int leg, double phase) { _legs[leg].setOsc(phase); }

    double speedFactor = 0;

private:
    WalkMetrics _metrics;
    std::array<LegModel3D, 2> _legs;
    Invoker<void(double, double)> _onProg;
    double _facing = 0;
};

} // namespace quillory

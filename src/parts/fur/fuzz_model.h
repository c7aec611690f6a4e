#pragma once

#include "parts/fur/fuzz_render.h"

namespace quillory {

/// The swing of one strand of fur: it springs back to its rest direction, trails when its base moves, and
/// gives way to a finger. It stands still until it is given physics.
class FuzzModel : public Object {
public:
    /// The path has two points, base and tip, and is the strand at rest.
    explicit FuzzModel(const BezierPath& strand);

    void setDefaultPhysics() { setCustomPhysics(1.0 / 30, 0.8, true); }

    /// With `swivelBase` the root turns along with a swing; otherwise the tip curls.
    void setCustomPhysics(double bendK, double velDrag, bool swivelBase);
    void initTrackMotion(double factor) { _motionFactor = factor; }

    void step(Point2d base, double rotation, double scale);

    /// Pushes the strand away from a finger that brushes it, as that renderer last drew it.
    bool checkInteraction(const FuzzRender& render, Point2d finger, double radius);

    /// What a renderer draws.
    const FuzzPose& getPose() const { return _pose; }
    void setGrowProg(double prog) { _pose.growProg = prog; }
    double getGrowProg() const { return _pose.growProg; }
    double getBaseAng() const { return _pose.base.ang; }

    /// The direction from base to tip.
    double getSwingAngle() const { return _swingAngle; }

    /// The push of the last `checkInteraction`.
    double getSwingAccel() const { return _swingAccel; }

private:
    void trail(Point2d baseMotion);

    double _length = 0;
    double _restBaseAngle = 0;
    double _restSwingAngle = 0;
    double _restTipTurn = 0; ///< From the direction of the whole strand.

    double _bendK = 0;
    double _velDrag = 0;
    double _motionFactor = 0;
    bool _swivelBase = false;

    FuzzPose _pose;
    bool _hasStepped = false;
    double _swingAngle = 0;
    double _swingVel = 0;
    double _swingAccel = 0;
};

} // namespace quillory

#pragma once

#include "geometry/bezier/bezier_group.h"
#include "geometry/morph/bezier_sequence.h"
#include "motion/chains/simple_inkin_chain.h"
#include "threedee/three_dee_transform.h"
#include "timing/prog_counter.h"

namespace quillory::letter_j {

/// How one jellyfish moves. Folded up, it glides to its place and waits. Once woken it opens, grows its
/// tails, and swims in pulses after a target. Its own x axis is the way it swims.
class JellyfishModel : public Object {
public:
    static constexpr int NUM_TAILS = 5;
    static constexpr int NUM_TAIL_NODES = 5;

    /// The group holds the bell's profile three times: folded ("init"), drawn in ("a2") and spread ("b").
    JellyfishModel(Point3d pos, const ThreeDeeTransform& facing, const BezierGroup& head);

    /// These two wind it back by as much as the drift will carry it, so that it ends up as it stands now.
    void setDriftVel(Point3d vel);
    void setDriftSpin(double angleY, double angleZ, double magnitude);

    void wake();
    bool isActive() const { return _active; }
    /// The nudge is added to the pulse's rate. The drag, from 0 to 1, makes it hurry after the target.
    void step(Point3d target, double pulseNudge, double dragProg);

    Point3d getPos() const { return _pos; }
    const ThreeDeeTransform& getFacingTransform() const { return _facingTransform; }
    /// The bell's profile, from apex to rim: x along its axis, y its radius.
    const BezierPath& getHeadBezier() const { return *_finalBezier; }
    /// How far through its pulse it is, from 0 to 1.
    double getOscVal() const { return _motionOsc; }
    double getDragProg() const { return _dragProg; }
    bool isEmerging() const { return !_unfoldCounter.isComplete(); }
    double getEmergeFrac() const { return std::max(2 * _unfoldCounter.getProg() - 1, 0.0); }

    const Array<SimpleInkinChain3d>& tailChains() const { return _tailChains; }
    /// The ring under the bell that the tails hang from.
    Point3d getTailCenterPoint() const {
        return _pos + _facingTransform.getValues(_controlPointOffsetX, 0, 0);
    }
    double controlPointRad() const { return _controlPointRad; }

private:
    static constexpr double UNFOLD_LENGTH = 85;
    static constexpr double EXPAND_LENGTH = 40;
    static constexpr double TAIL_GROW_LENGTH = 80;

    void swim(Point3d target, double pulseNudge);
    void stepGrowth();
    void turnToward(Point3d target, double rate);
    void stepPulse(double amount);
    void updateHeadShape(double spread);
    void stepTails(double spread);
    void stepDrift();
    void turnAboutDriftAxis(double angle);
    Point3d getControlPoint(int tail) const;

    Point3d _pos;
    ThreeDeeTransform _facingTransform;
    bool _active = false;
    double _motionOsc = 1;
    double _dragProg = 0;

    Ref<BezierPath> _foldedBezier;
    Ref<BezierPathBlended> _bezierBlender;
    Ref<BezierPath> _finalBezier;
    ProgCounter _unfoldCounter{UNFOLD_LENGTH};
    ProgCounter _initExpandCounter{EXPAND_LENGTH};
    ProgCounter _tailGrowCounter{TAIL_GROW_LENGTH};

    Array<SimpleInkinChain3d> _tailChains;
    double _spinVal = 0;
    double _controlPointOffsetX = 0;
    double _controlPointRad = 2;

    Point3d _driftVel;
    double _driftAngleY = 0;
    double _driftAngleZ = 0;
    double _driftRoteMag = 0;
};

} // namespace quillory::letter_j

#pragma once

#include "geometry/point_array.h"
#include "runtime/numbers.h"

#include <array>

namespace quillory::letter_m {

/// One leg of the march seen from the side: a straight line from the hip to a foot with a heel, turned by a
/// single angle. The hip is the origin, x runs along the march and y down, so π/2 points straight down.
class MarchModelLeg {
public:
    void updateLength(double length);
    void updateThickness(double heelWidth);

    /// 0 swings the foot up to 0.9π at the top of the stride, 1 to about 1.07π.
    void setExtendAngleProg(double prog);

    /// Where the foot starts and ends its swings and pivots.
    void initFromStanding();
    void initReturnToStanding();
    void initNormalStride();

    /// One cycle of the leg: the first half swings the foot out and back down, the second pivots over it.
    void step(double phase);

    double getCurrAngle() const { return currAngle; }

    /// Corner 0 and corner 1 of the sole, either side of the foot.
    Point2d getHeelPoint(int corner) const;

private:
    static constexpr double SWING_MODE_CUTOFF = 0.5;
    static constexpr double SWING_BACK_CUTOFF = 0.5;

    void stepPivot(double prog);
    void stepSwingOut(double prog);
    void stepSwingBack(double prog);
    double shortenedLength(double prog) const;

    double footXForAngle(double angle) const { return _straightLegLength * std::cos(angle); }
    double angleForFootX(double x) const { return std::acos(x / _distToToe); }

    double _heelWidth = 0;
    double _adjustedLegLength = 0;
    double _straightLegLength = 0;
    double _distToToe = 0; ///< From the hip to a corner of the sole.

    double lastPickupAngle = HALF_PI;
    double destPickupAngle = PI / 3;
    double extendAngle = 0.9 * PI;
    double destContactAngle = 2 * PI / 3;
    double lastContactAngle = HALF_PI;
    double currAngle = 0;
};

/// The two legs of the march, half a cycle apart. A walk progress of 1 is one whole cycle of both.
class MarchModel {
public:
    MarchModel();

    void initFromStanding();
    void initReturnToStanding();
    void updateLength(double length);
    void updateThickness(double heelWidth);
    void setLegAngleProg(double prog);

    void step(double walkProg);

    double getOsc() const { return _currOsc; }
    double getLegAngle(int leg) const { return _legs[leg].getCurrAngle(); }

    /// The four corners of both soles, two for each leg.
    const PointArray& getAllToePoints();

private:
    std::array<MarchModelLeg, 2> _legs;
    PointArray toePointSet;
    double _currOsc = 0;
};

} // namespace quillory::letter_m

#include "runtime/short_cuts.h"

#include "runtime/device_motion.h"

namespace quillory::ShortCuts {

double constrainAngle(double angle) {
    const double constrained = angleDifference(angle, 0);
    // The difference can be either pi or -pi for the same direction, so pi is folded onto -pi to
    // leave one form.
    return constrained == PI ? -PI : constrained;
}

double wrapAngle(double angle) {
    if (!std::isfinite(angle)) return angle;
    const double withinTurn = std::fmod(angle, TWO_PI);
    // A tiny negative angle plus a full turn can round to exactly 2 pi; the second remainder
    // brings that to 0.
    return withinTurn < 0 ? std::fmod(withinTurn + TWO_PI, TWO_PI) : withinTurn;
}

double round(double x, int places) {
    const double scale = std::pow(10.0, places);
    return std::round(x * scale) / scale;
}

int incrementStateIndexRandomly(int current, int count, bool differ, Random& random) {
    // With count 4, current 3 and fraction 0.5, the stride is ceil(1.5) = 2 and the result wraps
    // from 5 to 1. A negative current rules nothing out.
    const int stride =
        current >= 0 && differ ? ceilToInt(random.fraction() * (count - 1)) : random.index(count);
    return wrapIndex(current + stride, count);
}

IntFloatPair getIndexAndRemainderForProgAndCountBetweenPoints(double fraction, int count, bool clamp) {
    const double along = (count - 1) * fraction;
    // The cap at count - 2 keeps the end in the last interval: fraction 1 of 5 points gives index
    // 3 and remainder 1, not index 4.
    const int index = std::max(0, std::min(floorToInt(along), count - 2));
    return makeIntFloatPair(index, clamp ? clampToUnit(along - index) : along - index);
}

FloatArray convertArrayValuesToFractions(const FloatArray& values) {
    FloatArray fractions = values.copy();
    normalizeSimpleArray(fractions);
    return fractions;
}

void normalizeSimpleArray(FloatArray& values) {
    double total = 0;
    for (const double value : values)
        total += value;
    for (double& value : values)
        value /= total;
}

double getReasonableDeviceGravityOffsetAngle() {
    const Point3d gravity = DeviceMotion::getGravityToScreenOrientation();
    return std::atan2(-gravity.y, hypotenuse(gravity.x, gravity.z));
}

Point2d getReasonableDeviceGravity(double magnitude, double deadZone) {
    double tilt = getReasonableDeviceGravityOffsetAngle();
    // Taking off the limited part avoids a jump at the edge of the dead zone: with a zone of 0.1,
    // a tilt of 0.3 becomes 0.2 and 0.05 becomes 0.
    if (deadZone > 0) tilt -= absLimit(tilt, deadZone);
    return polarToPoint(magnitude, tilt + HALF_PI);
}

} // namespace quillory::ShortCuts

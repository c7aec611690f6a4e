#pragma once

#include "runtime/points.h"
#include "runtime/random.h"

/// Small sums that scenes share. Higher layers add the shortcuts that wrap their own types.
namespace quillory::ShortCuts {

inline double getAngleDiff(double a, double b) {
    return angleDifference(a, b);
}

/// The angle brought into [-pi, pi).
double constrainAngle(double angle);

/// The angle brought into [0, 2 pi).
double wrapAngle(double angle);

constexpr double absLimit(double x, double limit) {
    return x > limit ? limit : (x < -limit ? -limit : x);
}

/// x rounded to a number of decimal places.
double round(double x, int places);

inline int getRandom(int count) {
    return sceneRandom().index(count);
}

template <class T>
T getRandomFromArray(const Array<T>& array) {
    return array[getRandom(array.count())];
}

template <class T>
Array<T> getScrambledArray(const Array<T>& array) {
    Array<T> scrambled;
    for (const auto& item : array)
        scrambled.insert(getRandom(scrambled.count() + 1), item);
    return scrambled;
}

/// A random index below `count`; with `differ`, another than `current`.
int incrementStateIndexRandomly(int current, int count, bool differ, Random& random = sceneRandom());

/// Which of the count - 1 intervals between points a fraction falls in. The index is always a real interval;
/// without `clamp` the remainder runs on past the first and the last.
IntFloatPair getIndexAndRemainderForProgAndCountBetweenPoints(double fraction, int count, bool clamp);

/// Each value as a share of their sum.
FloatArray convertArrayValuesToFractions(const FloatArray& values);
void normalizeSimpleArray(FloatArray& values);

/// The device's tilt about the screen's normal, in radians.
double getReasonableDeviceGravityOffsetAngle();

/// Gravity on the stage: straight down until the device tilts by more than the dead zone.
Point2d getReasonableDeviceGravity(double magnitude, double deadZone);

} // namespace quillory::ShortCuts

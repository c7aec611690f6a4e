#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace quillory {

inline constexpr double PI = std::numbers::pi;
inline constexpr double TWO_PI = 2 * PI;
inline constexpr double HALF_PI = PI / 2;
inline constexpr double INF = std::numeric_limits<double>::infinity();

/// Marks a number that has not been set.
inline constexpr double UNSET = -INF;

/// x limited to [0, 1]; NaN gives 0.
constexpr double clampToUnit(double x) {
    return x > 0 ? (x < 1 ? x : 1) : 0;
}

/// x brought into [0, 1) by whole rounds.
inline double wrapToUnit(double x) {
    return x - std::floor(x);
}

/// Where a value lies between start and end, limited to [0, 1].
constexpr double fractionBetween(double start, double end, double value) {
    return clampToUnit((value - start) / (end - start));
}

/// The real quotient of two counts.
constexpr double ratio(int numerator, int denominator) {
    return static_cast<double>(numerator) / denominator;
}

constexpr double blendNumbers(double a, double b, double t) {
    return a + (b - a) * t;
}
constexpr double radiansToDegrees(double radians) {
    return radians * (180 / PI);
}
constexpr double degreesToRadians(double degrees) {
    return degrees * (PI / 180);
}
constexpr int signFromBool(bool flag) {
    return flag ? 1 : -1;
}
constexpr int boolToSign(bool flag) {
    return signFromBool(flag);
}
inline double hypotenuse(double a, double b) {
    return std::sqrt(a * a + b * b);
}
inline double length3d(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

/// Truncates toward zero, safely: NaN gives 0, and what an int cannot hold saturates.
constexpr int truncateToInt(double x) {
    constexpr int LIMIT = std::numeric_limits<int>::max();
    if (x >= LIMIT) return LIMIT;
    if (x <= -LIMIT) return -LIMIT;
    return x == x ? static_cast<int>(x) : 0;
}

inline int floorToInt(double x) {
    return truncateToInt(std::floor(x));
}
inline int ceilToInt(double x) {
    return truncateToInt(std::ceil(x));
}

/// Halves go away from zero.
inline int roundToInt(double x) {
    return truncateToInt(std::round(x));
}

/// An index brought into 0..count-1 by whole rounds; 0 when there is no count.
constexpr int wrapIndex(int index, int count) {
    return count > 0 ? (index % count + count) % count : 0;
}

/// a - b, brought into [-pi, pi] by whole turns.
double angleDifference(double a, double b);

/// Blends two angles the short way round.
inline double blendAngle(double from, double to, double t) {
    return from + t * angleDifference(to, from);
}

/// An interval between points, and how far along it.
struct IntFloatPair {
    double frac = 0;
    int index = 0;
};

constexpr IntFloatPair makeIntFloatPair(int index, double frac) {
    return {frac, index};
}

} // namespace quillory

#include "geometry/bezier/bezier_segment.h"

namespace quillory {

namespace {

/// a t^3 + b t^2 + c t + d.
struct Cubic {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;

    double at(double t) const { return ((a * t + b) * t + c) * t + d; }
    double slopeAt(double t) const { return (3 * a * t + 2 * b) * t + c; }
};

/// For a cubic that rises from below 0 at t = 0 to above 0 at t = 1: a t before which it has just one root.
/// It can have more only if it rises to a peak, dips and rises again.
double boundFirstRoot(const Cubic& cubic) {
    const double discriminant = cubic.b * cubic.b - 3 * cubic.a * cubic.c;
    if (cubic.a <= 0 || discriminant <= 0) return 1;
    const double peak = (-cubic.b - std::sqrt(discriminant)) / (3 * cubic.a);
    return peak > 0 && peak < 1 && cubic.at(peak) >= 0 ? peak : 1;
}

/// Newton's method, kept inside a shrinking bracket. The closed formula is no use here: it loses all
/// precision as the cubic term nears 0, as it does for any parabola.
double findFirstRoot(const Cubic& cubic) {
    constexpr int MAX_STEPS = 64;
    constexpr double PRECISION = 1e-14;
    double low = 0;
    double high = boundFirstRoot(cubic);
    double t = high / 2;
    for (int step = 0; step < MAX_STEPS; ++step) {
        const double value = cubic.at(t);
        if (value == 0) break;
        (value < 0 ? low : high) = t;
        const double guess = t - value / cubic.slopeAt(t);
        if (std::fabs(guess - t) < PRECISION) break;
        t = guess > low && guess < high ? guess : (low + high) / 2;
    }
    return t;
}

} // namespace

double BezierSegment::getYForX(double x) const {
    const int sign = signFromBool(a.x < d.x);
    if (sign * (x - a.x) <= 0) return a.y;
    if (sign * (x - d.x) >= 0) return d.y;

    const Cubic pastX{sign * (d.x - a.x + 3 * (b.x - c.x)), sign * 3 * (a.x - 2 * b.x + c.x),
                      sign * 3 * (b.x - a.x), sign * (a.x - x)};
    return getSingleValue(findFirstRoot(pastX), a.y, b.y, c.y, d.y);
}

BezEase::BezEase(Point2d firstHandle, Point2d secondHandle, Point2d end) {
    if (pointIsUnset(end)) end = {1, 1};
    _segment = {{}, firstHandle, end + secondHandle, end};
}

} // namespace quillory

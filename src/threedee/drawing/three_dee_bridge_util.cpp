/*
 * Draws tubes as the hull of round sections, finding the edges from tangents between neighbouring
 * sections. Straight tubes need one pair of tangents, while curved ones take tangents from the
 * ends to control sections and use the touching points as cubic controls. Bent tubes first derive
 * two control sections from a single one and then follow the curved path. Discs on a shared axis
 * are instead stretched into circles, solved there and squashed back.
 */
#include "threedee/drawing/three_dee_bridge_util.h"

#include "display/graphics.h"

namespace quillory::ThreeDeeBridgeUtil {
namespace {

/// How far toward a quadratic curve's control the controls of the same cubic lie.
constexpr double QUADRATIC_RATIO = 2.0 / 3;

// The constructors are implicit on purpose: they let a CircleForm be passed straight to the bent
// tube helpers, which then work on its screen centre and `anchorRadius`.
struct ScreenCircle {
    ScreenCircle(Point2d center, double radius) : center(center), radius(radius) {}
    ScreenCircle(const CircleForm& form) : center(form.center), radius(form.anchorRadius) {}

    ScreenCircle toward(const ScreenCircle& other, double t) const {
        // The radius is blended along with the centre, so a control section made this way also
        // carries the tube's thickness. A `t` of 0 gives this circle and 1 gives the other.
        return {blendPoint2d(center, other.center, t), blendNumbers(radius, other.radius, t)};
    }

    Point2d center;
    double radius = 0;
};

PointPair tangent(const ScreenCircle& from, const ScreenCircle& to) {
    // Side 1 is fixed in these three overloads. Callers reach the opposite edge by swapping the
    // two sections, since left and right change places when the tube is viewed from its other end.
    return ThreeDeeMaths::getTangentCircleToCircle(from.center, from.radius, to.center, to.radius, 1);
}

PointPair tangent(const CircleForm& from, const CircleForm& to) {
    return ThreeDeeMaths::getTangentCircleToCircleThreeDee(from, to, 1);
}

PointPair tangent(const DiscForm& from, const DiscForm& to) {
    return ThreeDeeMaths::getApproxTangentDiscToDiscThreeDee(from, to, 1);
}

template <class Section>
void traceStraightTube(Graphics& graphics, const Section& a, const Section& b) {
    const PointPair out = tangent(a, b);
    const PointPair back = tangent(b, a);
    // The second tangent starts on B, so the corners run A, B, B, A round the tube and the outline
    // does not cross itself.
    graphics.tracePolygon({out.pointA, out.pointB, back.pointA, back.pointB});
}

void traceCurvedSide(Graphics& graphics, const PointPair& leaving, const PointPair& arriving, bool move) {
    graphics.moveOrLineTo(leaving.pointA, move);
    // `leaving` runs from the end section to its control section, and `arriving` from the other
    // control section to the far end. The middle two points therefore lie on the tangents at the
    // ends, and the curve leaves and meets the outlines along them.
    graphics.cubicCurveTo(leaving.pointB, arriving.pointA, arriving.pointB);
}

template <class Section>
void traceCurvedTube(Graphics& graphics, const Section& start, const Section& control1,
                     const Section& control2, const Section& end) {
    traceCurvedSide(graphics, tangent(start, control1), tangent(control2, end), true);
    // The way back visits the sections in reverse order, which puts it on the opposite edge. It
    // must not move the pen: the line drawn to its first point caps the end and keeps both edges
    // in one contour.
    traceCurvedSide(graphics, tangent(end, control2), tangent(control1, start), false);
}

void traceBentTube(Graphics& graphics, const ScreenCircle& start, const ScreenCircle& control,
                   const ScreenCircle& end, double startRatio = QUADRATIC_RATIO,
                   double endRatio = QUADRATIC_RATIO) {
    // With the default ratios, sections centred at x 0, 30 and 60 give cubic controls at 20 and
    // 40, which is the quadratic curve through the same control.
    traceCurvedTube(graphics, start, start.toward(control, startRatio), end.toward(control, endRatio), end);
}

/// A disc seen exactly edge on could not be made round again.
double invertible(double squish) {
    constexpr double LEAST_SQUISH = 0.0001;
    // Only an exact 0 is replaced, so that 1 / squish stays finite at 10000. Other values pass
    // unchanged.
    return squish == 0 ? LEAST_SQUISH : squish;
}

std::array<Point2d, 4> hullOfDiscs(const ScreenCircle& a, const ScreenCircle& b, double squish, double rote) {
    squish = invertible(squish);
    const auto madeRound = [&](const ScreenCircle& disc) {
        // Only the centre moves. The squash acts along `rote`, so the radius across it is already
        // that of the round disc. With a `rote` of 0 and a squish of 0.5, a centre at x 10 goes to
        // x 20.
        return ScreenCircle(squashAndRotePoint(disc.center, rote, 1 / squish, true), disc.radius);
    };
    const auto acrossAxis = [&](Point2d point, Point2d center) {
        // A factor of -1 across the axis mirrors the point over the line through the disc's centre
        // along `rote`. This gives the second edge without another tangent, but it holds only
        // while both centres lie on one such line.
        return center + squashAndRotePoint(point - center, rote, -1, false);
    };
    const PointPair round = tangent(madeRound(a), madeRound(b));
    const Point2d onA = squashAndRotePoint(round.pointA, rote, squish, true);
    const Point2d onB = squashAndRotePoint(round.pointB, rote, squish, true);
    // B comes before A on the mirrored side so that the four corners go round the hull in order.
    return {onA, onB, acrossAxis(onB, b.center), acrossAxis(onA, a.center)};
}

} // namespace

void bridgeCircleToCircleSimple(Graphics& graphics, const CircleForm& a, const CircleForm& b) {
    traceStraightTube(graphics, a, b);
}

void bridgeDiscToDiscSimple(Graphics& graphics, const DiscForm& a, const DiscForm& b) {
    traceStraightTube(graphics, a, b);
}

void bridgeCircleToCircleWithControls(Graphics& graphics, const CircleForm& start, const CircleForm& control1,
                                      const CircleForm& control2, const CircleForm& end) {
    traceCurvedTube(graphics, start, control1, control2, end);
}

void bridgeDiscToDiscWithControls(Graphics& graphics, const DiscForm& start, const DiscForm& control1,
                                  const DiscForm& control2, const DiscForm& end) {
    traceCurvedTube(graphics, start, control1, control2, end);
}

void bridgeCircleToCircleWithControlAndRatios(Graphics& graphics, const CircleForm& start,
                                              const CircleForm& control, const CircleForm& end,
                                              double startRatio, double endRatio) {
    traceBentTube(graphics, start, control, end, startRatio, endRatio);
}

void bridgeCircleToCircleWithControlPrimitive(Graphics& graphics, Point2d startCenter, double startRadius,
                                              Point2d controlCenter, double controlRadius, Point2d endCenter,
                                              double endRadius) {
    traceBentTube(graphics, {startCenter, startRadius}, {controlCenter, controlRadius},
                  {endCenter, endRadius});
}

void bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(Graphics& startHalf, Graphics& endHalf,
                                                             Graphics* joint, int color,
                                                             const CircleForm& start,
                                                             const CircleForm& control, const CircleForm& end,
                                                             double startRatio, double endRatio) {
    const ScreenCircle startControl = ScreenCircle(start).toward(control, startRatio);
    const ScreenCircle endControl = ScreenCircle(end).toward(control, endRatio);
    // The seam lies halfway between the two controls, in radius as well as position. Both halves
    // bend toward their own control and end here, so they meet along the same line. Controls at x
    // 20 and 40 put the seam at 30.
    const ScreenCircle seam = startControl.toward(endControl, 0.5);

    startHalf.beginFill(color);
    // Both halves are traced from their outer end toward the seam, with the default quadratic
    // ratios. The ratios passed in have already been spent on placing the controls.
    traceBentTube(startHalf, start, startControl, seam);
    endHalf.beginFill(color);
    traceBentTube(endHalf, end, endControl, seam);
    // The joint surface is optional, and null leaves the two halves without a circle over the
    // seam. The fills begun here are not ended here.
    if (!joint) return;
    joint->beginFill(color);
    joint->drawCircle(seam.center.x, seam.center.y, seam.radius);
}

void bridgeDiscs(Graphics& graphics, const DiscForm& a, const DiscForm& b) {
    bridgeDiscsData(graphics, a.center, b.center, a.anchorRadius, b.anchorRadius, a.squish, a.rote);
}

void bridgeDiscsData(Graphics& graphics, Point2d centerA, Point2d centerB, double radiusA, double radiusB,
                     double squish, double rote) {
    const auto hull = hullOfDiscs({centerA, radiusA}, {centerB, radiusB}, squish, rote);
    graphics.tracePolygon({hull[0], hull[1], hull[2], hull[3]});
}

std::array<Point2d, 4> getBridgeDiscData(const DiscForm& a, const DiscForm& b) {
    return hullOfDiscs(a, b, a.squish, a.rote);
}

Point2d squashAndRotePoint(Point2d point, double angle, double factor, bool alongAngle) {
    // Turning by -angle lays the chosen direction on the x axis, where a plain scale can act on
    // it, and the second turn undoes the first. For the point (10, 0), an angle of 90 degrees and
    // a factor of 0.5, scaling along the angle changes nothing, while scaling across it gives (5,
    // 0).
    const Point2d aligned = rotatePoint(point, -angle);
    return rotatePoint(alongAngle ? scalePointX(aligned, factor) : scalePointY(aligned, factor), angle);
}

double getTangentAngleBetweenDiscs(Point2d centerA, Point2d centerB, double radiusA, double radiusB,
                                   double squish, double rote, int side) {
    // The centres are made round as for the hull, but a larger A also mirrors them along the axis:
    // a squish of 0.5 gives a stretch of -2 when A is larger and 2 otherwise. Equal radii count as
    // not larger.
    const double stretch = (radiusA > radiusB ? -1 : 1) / invertible(squish);
    const Point2d roundA = squashAndRotePoint(centerA, rote, stretch, true);
    const Point2d roundB = squashAndRotePoint(centerB, rote, stretch, true);
    // Subtracting `rote` makes the angle relative to the disc's own axis instead of the screen.
    return ThreeDeeMaths::getTangentAngleCircleToCircle(roundA, radiusA, roundB, radiusB, side) - rote;
}

} // namespace quillory::ThreeDeeBridgeUtil

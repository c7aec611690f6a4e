#pragma once

#include "threedee/three_dee_maths.h"

#include <array>

namespace quillory {

class Graphics;

/// Necks, limbs and tubes, drawn as the hull between the round sections at their ends. The sections must have
/// been placed, and discs rendered. The caller opens the fill unless a colour is asked for.
namespace ThreeDeeBridgeUtil {

void bridgeCircleToCircleSimple(Graphics& graphics, const CircleForm& a, const CircleForm& b);
void bridgeDiscToDiscSimple(Graphics& graphics, const DiscForm& a, const DiscForm& b);

/// A curved tube, steered by two sections as a cubic curve is by its control points.
void bridgeCircleToCircleWithControls(Graphics& graphics, const CircleForm& start, const CircleForm& control1,
                                      const CircleForm& control2, const CircleForm& end);
void bridgeDiscToDiscWithControls(Graphics& graphics, const DiscForm& start, const DiscForm& control1,
                                  const DiscForm& control2, const DiscForm& end);

/// A tube that bends toward one control. The nearer the ratios are to 1, the sharper it bends.
void bridgeCircleToCircleWithControlAndRatios(Graphics& graphics, const CircleForm& start,
                                              const CircleForm& control, const CircleForm& end,
                                              double startRatio, double endRatio);

/// The same for circles on screen, bent as a quadratic curve would be.
void bridgeCircleToCircleWithControlPrimitive(Graphics& graphics, Point2d startCenter, double startRadius,
                                              Point2d controlCenter, double controlRadius, Point2d endCenter,
                                              double endRadius);

/// A bent limb in two halves, which can then be sorted apart. A joint surface gets a circle over the seam.
void bridgeCircleToCircleWithControlAndRatiosAndSegmentBreak(Graphics& startHalf, Graphics& endHalf,
                                                             Graphics* joint, int color,
                                                             const CircleForm& start,
                                                             const CircleForm& control, const CircleForm& end,
                                                             double startRatio, double endRatio);

/// The hull of two discs on one axis, both taken to be squashed as A is.
void bridgeDiscs(Graphics& graphics, const DiscForm& a, const DiscForm& b);
void bridgeDiscsData(Graphics& graphics, Point2d centerA, Point2d centerB, double radiusA, double radiusB,
                     double squish, double rote);

/// That hull's corners: on A and on B along one side, then on B and on A along the other.
std::array<Point2d, 4> getBridgeDiscData(const DiscForm& a, const DiscForm& b);

/// Scales a point along the direction `angle`, or without `alongAngle` across it.
Point2d squashAndRotePoint(Point2d point, double angle, double factor, bool alongAngle);

/// Where the hull touches the discs: an angle on their unsquashed circles, from the normal.
double getTangentAngleBetweenDiscs(Point2d centerA, Point2d centerB, double radiusA, double radiusB,
                                   double squish, double rote, int side);

} // namespace ThreeDeeBridgeUtil
} // namespace quillory

#pragma once

#include "geometry/pairs.h"

namespace quillory {

class Graphics;
class ThreeDeeDisc;
class ThreeDeeElement;

/// Where a curved side is steered from as it leaves a ball.
struct BridgeControl {
    double fraction = 0; ///< How far along the way to the other ball.
    double spread = 0;   ///< How far out from that line, in scene units.
};

/// The controls at each ball, on sides 1 and -1 as seen from that ball.
struct BridgeProfile {
    BridgeControl aPositive;
    BridgeControl aNegative;
    BridgeControl bPositive;
    BridgeControl bNegative;
};

/// Waisted or bulging necks between two balls. The caller opens the fill.
namespace SemiThreeDeeBridgeUtil {

/// Point A is where the side leaves the outline, and point B its control point.
PointPair getBridgePointsForCircleData(Point2d center, double radius, double depth, Point2d target,
                                       BridgeControl control, int side);
PointPair getBridgePointsForCircle(const ThreeDeeElement& circle, Point2d target, BridgeControl control,
                                   int side);
PointPair getBridgePointsForOval(const ThreeDeeDisc& oval, Point2d target, BridgeControl control, int side);

void bridgeCircleToCircle(Graphics& graphics, const ThreeDeeElement& a, const ThreeDeeElement& b,
                          const BridgeProfile& profile);
void bridgeOvalToCircle(Graphics& graphics, const ThreeDeeDisc& a, const ThreeDeeElement& b,
                        const BridgeProfile& profile);

} // namespace SemiThreeDeeBridgeUtil
} // namespace quillory

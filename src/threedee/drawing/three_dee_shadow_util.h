#pragma once

#include "threedee/three_dee_point.h"

namespace quillory {

class Graphics;
class ThreeDeeDisc;

/// Shadows cast straight down onto the level plane through a floor point, as the view shows that plane.
/// Everything must have been placed with that view. Fills are left open.
namespace ThreeDeeShadowUtil {

inline constexpr int DEFAULT_NUM_POINTS = 16;

void drawCircleShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                      const ThreeDeeTransform& view, const ThreeDeePoint& center, double radius,
                      int numPoints = DEFAULT_NUM_POINTS);

/// A level disc casts its whole circle, and an upright one a line.
void drawDiscShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                    const ThreeDeeTransform& view, const ThreeDeeDisc& disc,
                    int numPoints = DEFAULT_NUM_POINTS);

void drawConeShadow(Graphics& graphics, int color, const Ref<ThreeDeePoint>& floor,
                    const ThreeDeeTransform& view, const ThreeDeeDisc& base, const ThreeDeePoint& tip,
                    int numPoints = DEFAULT_NUM_POINTS);

/// Only the outline: the caller opens the fill.
void drawPointsShadow(Graphics& graphics, const ThreeDeePointList& points, const Ref<ThreeDeePoint>& floor,
                      const ThreeDeeTransform& view);

/// The same for a view that is not tilted.
void drawSimplePointsShadow(Graphics& graphics, const ThreeDeePointList& points, const ThreeDeePoint& floor);

} // namespace ThreeDeeShadowUtil
} // namespace quillory

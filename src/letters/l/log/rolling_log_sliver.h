#pragma once

#include "threedee/three_dee_point_set.h"

namespace quillory {
class Graphics;
class PointSet;
} // namespace quillory

namespace quillory::letter_l {

/// A marking in a log's bark.
class RollingLogSliver {
public:
    /// The patch of bark that it covers: x is a share of the length from the log's middle, y an angle.
    struct Patch {
        Point2d center;
        Point2d size;
    };

    /// The outline spans -1 to 1 both ways.
    RollingLogSliver(const Ref<ThreeDeePoint>& logCenter, const PointSet& outline, const Patch& patch);

    /// All the markings of a log: one pattern, three times round.
    static Array<RollingLogSliver> makeBark(const Ref<ThreeDeePoint>& logCenter);

    void setLengthAndRad(double length, double radius);

    /// Draws it unless it is on the far side.
    void render(Graphics& graphics, int color, const ThreeDeeTransform& transform);

private:
    ThreeDeePointSet _points; ///< Their rest pose is on a log of length and radius 1.
};

} // namespace quillory::letter_l

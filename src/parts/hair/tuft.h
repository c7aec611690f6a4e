#pragma once

#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// Hair that stands off the head, and is drawn in strokes into a surface of its style's choosing.
class Tuft : public ThreeDeePartAlias {
public:
    /// After `customLocate`. All coordinates and widths are multiplied by `drawScale`.
    virtual void draw(const ThreeDeeTransform& transform, Graphics& graphics, int color,
                      double drawScale) = 0;

protected:
    Tuft(const Ref<ThreeDeePoint>& anchor, double thickness)
        : ThreeDeePartAlias(anchor), _thickness(thickness) {}

    double strokeWidth(double drawScale) const { return _thickness * drawScale * anchorDepth(); }

private:
    double _thickness = 0;
};

/// A bun: a stack of filled rings with thick round outlines.
class HairBun : public Tuft {
public:
    struct Build {
        double firstRadius = 0;
        double lastRadius = 0;
        int tiers = 1;
        double thickness = 0;
        double tilt = 0; ///< About x; untilted, the stack rises along +y.
    };

    HairBun(const Ref<ThreeDeePoint>& anchor, const Build& build);

    void draw(const ThreeDeeTransform& transform, Graphics& graphics, int color, double drawScale) override;

private:
    Array<ThreeDeePointSet> _tiers;
};

/// Three curved strands that fan out from one root. It is sorted by the tip of the middle one.
class HairSprout : public Tuft {
public:
    /// `direction` is an angle in the x-z plane.
    HairSprout(const Ref<ThreeDeePoint>& anchor, double scale, double direction);

    /// Turns it about z.
    void twistPoints(double angle);

    void draw(const ThreeDeeTransform& transform, Graphics& graphics, int color, double drawScale) override;

private:
    Ref<ThreeDeePoint> _root = make<ThreeDeePoint>(anchorPoint);
    ThreeDeePointSet _bends{_root};
    ThreeDeePointSet _tips{_root};
};

} // namespace quillory

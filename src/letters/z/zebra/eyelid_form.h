#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

#include <algorithm>

namespace quillory {
class BezierPath;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

/// Along an edge whose points lie at `xAt(0)` to `xAt(count - 1)` across the screen, the last point before
/// the one that first reaches or passes `jointX`, coming from point 0's side, whichever way the edge runs.
template <typename XAt>
int lastPointBeforeJoint(int count, XAt xAt, double jointX) {
    if (count <= 0) return 0;
    const bool fromRight = xAt(0) > jointX;
    for (int i = 0; i < count; ++i) {
        const double x = xAt(i);
        if (fromRight ? x <= jointX : x >= jointX) return std::max(i - 1, 0);
    }
    return count - 1;
}

/// One lid: a piece of the eye's sphere hinged along its level diameter, half black and half white, with an
/// edge in the two colours meeting at a small round joint.
class EyelidFormHalf : public ThreeDeePartAlias {
public:
    /// `direction` is 1 for the upper lid, -1 for the lower.
    EyelidFormHalf(const Ref<ThreeDeePoint>& anchor, double radius, int direction, int count,
                   Ref<BezierPath> shadowCurve, double lidWeight, const Palette& palette);

    void setOpen(double angle, bool fullyOpen);
    void customRender(const ThreeDeeTransform& transform, Graphics& fill, Graphics& line, bool drawRim);
    /// A point of the sphere under the lid's shadow curve, from its end (0) to its middle (1).
    Point3d getArcSurfacePointAtProg(double prog) const;
    Point2d mapPointAtXToSphere(double x) const;
    /// A slight extra curl about the hinge, strongest at the hinge.
    Point3d curvePoint(Point3d point) const;

    const Ref<ThreeDeePointSet> rimPointsRight;
    const Ref<ThreeDeePointSet> rimPointsLeft;
    const Ref<ThreeDeePointSet> lipPoints;
    const Ref<ThreeDeePointSet> arcPoints;
    Ref<ThreeDeeDisc> joint;

private:
    double _rad = 0;
    int _vDir = 1;
    bool _isVisible = true;
    double _eyeLidWeight = 1;
    double _openAngle = 0;
    int _colorRight = 0, _colorLeft = 0;
    int _lidColorRight = 0, _lidColorLeft = 0;
    Ref<BezierPath> _lidShadowPath;
    double _initX = 0;
    double _lipShadowAngle = 0;
};

/// A pair of lids over what an eye shows. While they are not fully open, the lids show through a mask of
/// the opening between them; they darken as they open.
class EyelidForm : public ThreeDeePart {
public:
    static constexpr double EYELID_WEIGHT = 1;
    static constexpr double EYE_TILT = PI / 32;

    EyelidForm(const Ref<ThreeDeePoint>& anchor, Ref<DisplayObject> content);

    void config(double radius, const Palette& palette, int tintColor, double lidWeight);
    /// 0 shut, 1 open.
    void setOpen(double open);
    double openProg() const { return _openProg; }
    void customRender(const ThreeDeeTransform& transform, bool showRims);
    int numEyelidPoints() const { return NUM_EYELID_POINTS; }

    Ref<EyelidFormHalf> topLid;
    Ref<EyelidFormHalf> btmLid;
    const Ref<DepthContainer> backContainer = make<DepthContainer>();
    const Ref<DepthContainer> frontContainer = make<DepthContainer>();
    const Ref<Shape> contentMask = make<Shape>();
    const Ref<Shape> topLidBackShape = make<Shape>();
    const Ref<Shape> btmLidBackShape = make<Shape>();

private:
    int NUM_EYELID_POINTS = 36;
    Array<Ref<ThreeDeeCircle>> endCaps;
    int _tintColor = 0;
    Ref<DisplayObject> _innerClip;
    double _openProg = 0;
};

} // namespace quillory::letter_z

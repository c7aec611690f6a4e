#pragma once

#include "display/depth_container.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_transform.h"

namespace quillory {
class BezierPath;
class Palette;
class PointGroup;
class PointSet;
} // namespace quillory

namespace quillory::letter_r {

using Discs = Array<Ref<ThreeDeeDisc>>;

/// One piece of the robot. What it shows behind the head goes in its aft container, what shows in front in
/// its fore container; the robot puts both in place. It keeps an outline in the run model's units for the
/// rain.
class RobotPart : public DepthContainer {
public:
    /// The decorative dots of every part.
    static constexpr double DOT_R = 2.4;

    explicit RobotPart(Ref<Palette> palette);

    /// Joints and feet grow from the bars' size (0) to their own (1).
    virtual void setFadeIn(double) {}
    virtual void onPaletteUpdate() {}
    /// Places and draws the part, turned by the angle about the depth axis.
    virtual void customRender(const ThreeDeeTransform&, double /*angle*/) {}
    /// Moves the rain's outline to the part's place and turn in the run model.
    virtual void updateRainCollisionPointSet(Point2d, double /*angle*/) {}
    void addRainCollisionSetsToGroup(PointGroup& group);

    const Ref<DepthContainer> foreContainer = make<DepthContainer>();
    const Ref<DepthContainer> aftContainer = make<DepthContainer>();

protected:
    virtual Ref<PointSet> makeCollisionPointSet();

    void updateDotColors(const Discs& dots);
    /// Dots on an arc about the anchor in the upright plane, at a depth. An open arc has a dot at each end.
    void addDotRing(Discs& dots, const Ref<ThreeDeePoint>& anchor, DepthContainer& container,
                    double startAngle, double endAngle, double radius, double y, bool closed);
    /// Dots at even steps along a path that is drawn with y up, from its first point to its last.
    void addDotsToPath(Discs& dots, const Ref<ThreeDeePoint>& anchor, DepthContainer& container,
                       const BezierPath& path, int count, double y, double radius);
    static void renderDots(const Discs& dots, const ThreeDeeTransform& transform);
    static ThreeDeeTransform turnedAboutDepth(const ThreeDeeTransform& view, double angle) {
        return ThreeDeeTransform(view).insertRotation(rote3dAboutY(angle));
    }

    Ref<Palette> _palette;
    int _dotColor = 0;
    Ref<PointSet> _collisionPointSet;
};

} // namespace quillory::letter_r

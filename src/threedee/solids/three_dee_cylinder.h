#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A cylinder centred on the anchor: two discs, and a band between their long axes. Disc 2 is the end that
/// the axis points to. The near disc lies over the band in its cap's colour, and the far one under it.
class ThreeDeeCylinder : public ThreeDeePart {
public:
    ThreeDeeCylinder(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                     Vector3D axis = Vector3D::X_AXIS);

    void setLength(double length);
    double length() const { return _length; }
    void setOrientVec(Vector3D axis);
    void setRadius(double radius);
    double getRadius() const { return _radius; }
    void setColors(int cap1Color, int cap2Color, int sideColor);

    void customRender(const ThreeDeeTransform& transform) override;

    /// Redraws the band between the discs as they were last rendered, and puts the near one on top.
    void drawConnector();

    const Ref<ThreeDeeDisc> disc1;
    const Ref<ThreeDeeDisc> disc2;
    Vector3D orientVector; ///< Writing it turns nothing; `setOrientVec` does.

protected:
    /// For ends of another look. `buildDisc(anchor, radius, axis, end)` makes the disc for end -1, then
    /// for 1.
    template <class BuildDisc>
    ThreeDeeCylinder(const Ref<ThreeDeePoint>& anchor, double radius, double length, Vector3D axis,
                     BuildDisc buildDisc)
        : ThreeDeePart(anchor), disc1(buildDisc(anchorPoint, radius, axis, -1)),
          disc2(buildDisc(anchorPoint, radius, axis, 1)), orientVector(axis), _radius(radius) {
        assemble(length);
    }

    /// The band's surface, cleared, with a fill open.
    Graphics& beginJoin();

    const Ref<Shape> _join = make<Shape>();

private:
    void assemble(double length);
    void putNearDiscOnTop();

    double _radius = 0;
    double _length = 0;
    int _joinColor = 0;
    int _stackedForSide = 0; ///< The side check of disc 1 that the children are in order for.
};

/// An open tube. Only its near end shows, as the mouth, and the wall hides what lies outside that.
class HollowCylinder : public ThreeDeeCylinder {
public:
    HollowCylinder(const Ref<ThreeDeePoint>& anchor, double radius, double length,
                   Vector3D axis = Vector3D::X_AXIS);

    void customRender(const ThreeDeeTransform& transform) override;

    /// For what is inside the tube: it lies over the mouth and under the wall.
    const Ref<DepthContainer> innerContainer = make<DepthContainer>();
};

} // namespace quillory

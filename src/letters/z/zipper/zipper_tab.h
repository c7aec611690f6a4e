#pragma once

#include "display/shape.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/forms/three_dee_shape.h"
#include "threedee/three_dee_part.h"

namespace quillory::letter_z {

/// The pull tab, hinged to the slider: it turns about its hinge towards the finger and flaps up when the
/// finger comes close. Its underside draws into a layer of its own, beneath the slider.
class ZipperTab : public ThreeDeePart {
public:
    static constexpr double GRAB_RADIUS = 100;

    ZipperTab(const Ref<ThreeDeePoint>& anchor, double length, double scale, int fillColor);

    void customRender(const ThreeDeeTransform& transform, double turn);
    /// Near the hinge counts, drawn or not: a small finger need not find the tab itself.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;
    const Ref<Shape> aftLayer = make<Shape>();

private:
    Array<Ref<ThreeDeeLooseShape>> formHalvesTop;
    Array<Ref<ThreeDeeLooseShape>> formHalvesBase;
    Ref<ThreeDeeLooseShape> _slot;
    double _length = 0;
    Ref<ThreeDeePoint> _formAnchor;
    int _fillColor = 0;
};

/// The zipper head: the slider riding the zipper line at the zip point, and the tab hanging from it.
class ZipperTabAndSlider : public ThreeDeePart {
public:
    ZipperTabAndSlider(const Ref<ThreeDeePoint>& anchor, double headLength, double scale, int lightColor,
                       int darkColor);

    ZipperTab& getHitForm() const { return *_zipperHead; }
    Point2d getBasePoint() const { return {_zipperBase->anchorPoint->vx, _zipperBase->anchorPoint->vy}; }
    void customRender(Point2d headPos, Point2d zipBasePos, double headOffsetY, double baseAngle,
                      double headAngle, double flapAngle, double headTurn, int zipDirection,
                      const ThreeDeeTransform& transform);

private:
    Ref<ZipperTab> _zipperHead;
    Ref<ThreeDeeShape> _zipperBase;
};

} // namespace quillory::letter_z

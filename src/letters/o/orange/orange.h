#pragma once

#include "threedee/three_dee_part.h"
#include "threedee/vector_3d.h"

namespace quillory {
class Palette;
class ThreeDeeDisc;
class ThreeDeeOval;
} // namespace quillory

namespace quillory::letter_o {

/// An orange: an oval body dotted with dark pores and one larger stem spot. It squashes downward while it
/// widens, keeping its bottom where it was, rolls its pores about the depth axis and spins about the upright.
class Orange : public ThreeDeePart {
public:
    static constexpr double SPECK_ALPHA = 0.2;
    static constexpr double STEM_BASE_ALPHA = 0.5;
    static constexpr double STEM_Z_ANG = -PI / 5;

    /// One pore for each direction.
    Orange(const Ref<ThreeDeePoint>& anchor, double radius, const Point3dArray& poreDirections,
           double poreRadius, double stemRadius, double stemAlpha);

    /// The body takes "base"; the stem and pores fade with the alpha.
    void setPalette(const Palette& palette, double alpha);
    void setSpin(double radians) { _spin = radians; }
    void setRadius(double radius);
    double getHRad() const;
    /// `squash` is the height over the round height; `ovalFrac` how much of the extra width shows.
    void setSquash(double squash, double ovalFrac, double rollAngle);
    void customRender(const ThreeDeeTransform& transform) override;
    /// The roll and spin, for a form that takes over where this one is.
    ThreeDeeTransform getLocalTransform() const;

    const Ref<ThreeDeeOval>& baseForm() const { return _baseForm; }
    const Array<Ref<ThreeDeeDisc>>& speckles() const { return _speckles; }
    const Ref<ThreeDeeDisc>& stemBase() const { return _stemBase; }
    const Ref<ThreeDeePoint>& squashOffsetAnchor() const { return _squashOffsetAnchor; }

private:
    double _baseR;
    Ref<ThreeDeePoint> _squashOffsetAnchor;
    Ref<ThreeDeeOval> _baseForm;
    Ref<ThreeDeeDisc> _stemBase;
    Array<Ref<ThreeDeeDisc>> _speckles;
    Point3dArray _speckCoords;
    double _spin = 0;
    double _rollAngle = 0;
};

} // namespace quillory::letter_o

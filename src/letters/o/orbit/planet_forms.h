#pragma once

#include "display/sprite.h"
#include "geometry/point_array.h"
#include "threedee/three_dee_part.h"
#include "threedee/vector_3d.h"

#include <optional>

namespace quillory {
class BezierDisplayData;
class Palette;
class Shape;
class ThreeDeeCircle;
class ThreeDeeDisc;
class ThreeDeeSemiShadeDisc;
} // namespace quillory

namespace quillory::letter_o {

class SimpleLetter;

/// A drawn body of the solar system. `sunAngle` is the direction from the sun, in the orbit's plane.
class PlanetForm : public ThreeDeePart {
public:
    using ThreeDeePart::ThreeDeePart;

    virtual void setPalette(const Palette& palette, double poreAlpha) = 0;
    virtual void setRadius(double radius) = 0;
    virtual void setSpin(double radians) { _spin = radians; }
    virtual void customRender(const ThreeDeeTransform& transform, double sunAngle) = 0;
    /// Fills a patch of eclipse, given on screen.
    virtual void drawShadow(const PointArray&) {}
    /// The whole body is in eclipse for this frame.
    virtual void setTotalShadowOverlap() {}
    /// The view turned so that its x points away from the sun.
    const ThreeDeeTransform& getShadeTransform() const { return _shadeTransform; }

protected:
    double _spin = 0;
    ThreeDeeTransform _shadeTransform;
};

/// The sun is the O itself, thick and turning about its upright.
class SunForm : public PlanetForm {
public:
    static constexpr double LETTER_RAD = 200;

    SunForm(const Ref<ThreeDeePoint>& anchor, const BezierDisplayData& letter, double thickness);

    void setPalette(const Palette& palette, double poreAlpha) override;
    void setRadius(double radius) override;
    void customRender(const ThreeDeeTransform& transform, double sunAngle) override;

    const Ref<SimpleLetter>& letterForm() const { return _letterForm; }

private:
    Ref<SimpleLetter> _letterForm;
    double _thickness;
};

/// A translucent disc of two halves, base and shade, smeared between two frames' places.
class SemiDiscPair : public Sprite {
public:
    SemiDiscPair();
    void setColors(int base, int shade);
    void render(Point2d place, double size, double radians);

private:
    Ref<Shape> _shadeShape;
    Ref<Shape> _baseShape;
};

/// A planet: a disc in its base colour, the half away from the sun in its shade colour, pores that turn
/// with its spin, a blurred copy behind it, and a layer for the eclipses that other bodies cast on it.
class PlanetOrb : public PlanetForm {
public:
    PlanetOrb(const Ref<ThreeDeePoint>& anchor, const Point3dArray& poreDirections, double poreRadius = 2);

    void setPalette(const Palette& palette, double poreAlpha) override;
    void setRadius(double radius) override;
    void customRender(const ThreeDeeTransform& transform, double sunAngle) override;
    void drawShadow(const PointArray& points) override;
    void setTotalShadowOverlap() override;

    const Ref<ThreeDeeCircle>& baseForm() const { return _baseForm; }
    bool totalOverlap() const { return _totalOverlap; }

protected:
    Ref<ThreeDeeCircle> _baseForm;
    Ref<ThreeDeeSemiShadeDisc> _shade;
    Ref<SemiDiscPair> _blurForm;
    Ref<Shape> _projectedShadowLayer;
    Array<Ref<ThreeDeeDisc>> _speckles;
    Point3dArray _speckCoords;
    ThreeDeeTransform _spinTransform;
    std::optional<ThreeDeeTransform> _localTrans;

private:
    void renderBlur();

    double _baseR = 0;
    int _baseColor = 0;
    int _shadeColor = 0;
    bool _totalOverlap = false;
    Point2d _lastPos;
    double _lastScl = 0;
    double _lastRote = 0;
};

/// Mars carries on from the orange: the same pores and stem spot, turned as the orange was.
class PlanetOrbMars : public PlanetOrb {
public:
    PlanetOrbMars(const Ref<ThreeDeePoint>& anchor, const Point3dArray& poreDirections, double poreRadius,
                  double stemRadius, double stemAlpha);

    void setRadius(double radius) override;
    void customRender(const ThreeDeeTransform& transform, double sunAngle) override;
    void setStemRadius(double radius);
    void setLocalTransform(const ThreeDeeTransform& transform) { _localTrans = transform; }

private:
    Ref<ThreeDeeDisc> _stemBase;
};

} // namespace quillory::letter_o

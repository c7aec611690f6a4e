#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class BezierPath;
class PointSet;

/// How the dots of a row look, and the two axes along which its flat layout is laid.
struct DotStyle {
    Vector3D orientation = Vector3D::X_AXIS;
    Vector3D axisA = Vector3D::X_AXIS;
    Vector3D axisB = Vector3D::Z_AXIS;
    int color = 0xFFFFFF;
    double radius = 0;
};

/// How dots are spread along a line. The first and the last sit on the insets, which widens the spacing a
/// little.
struct DotSpacing {
    double spacing = 0;
    double startInset = 0;
    double endInset = 0;
};

/// A row of small discs lying on a surface, like stitches or rivets.
class ThreeDeeDots : public ThreeDeePart {
public:
    explicit ThreeDeeDots(const Ref<ThreeDeePoint>& anchor, const DotStyle& style = {})
        : ThreeDeePart(anchor), _style(style) {}

    void customRender(const ThreeDeeTransform& transform) override;

    const Ref<ThreeDeeDisc>& getDot(int index) const { return dots[index]; }
    int sideCheck() const { return dots.isEmpty() ? 0 : dots.first()->getSideCheck(); }

    /// Sets one coordinate of every dot.
    void setDotOffset(Vector3D axis, double value);

    /// A one-sided row is hidden as a whole along with its first dot.
    void setOneSided(bool oneSided);
    void setSideFlip(int flip);
    void setColors(int face0, int face1);

    Array<Ref<ThreeDeeDisc>> dots;

protected:
    void addDots(int count);

    /// Adds as many dots as fit on a line of this length.
    void addDotsAlong(double length, const DotSpacing& spacing);

    /// How far along that line a dot belongs. A lone dot goes midway between the insets.
    double getDotFrac(int index) const;
    void placeDot(int index, Point2d flat);

private:
    DotStyle _style;
    double _initFrac = 0;
    double _endFrac = 1;
    bool _oneSided = false;
};

/// A dot on each point of a set.
class ThreeDeeDottedPathFromPointSet : public ThreeDeeDots {
public:
    ThreeDeeDottedPathFromPointSet(const Ref<ThreeDeePoint>& anchor, const PointSet& set,
                                   const DotStyle& style);

    void updateFromPointSet(const PointSet& set);
};

/// Dots spread evenly along a path, which this normalizes.
class ThreeDeeDottedPathFromBezier : public ThreeDeeDots {
public:
    ThreeDeeDottedPathFromBezier(const Ref<ThreeDeePoint>& anchor, BezierPath& path, const DotStyle& style,
                                 const DotSpacing& spacing);

    void updateFromNormalizedBezierPath(const BezierPath& path);
};

/// The same with each dot facing along the path's normal, whatever the style's orientation.
class ThreeDeeDottedPathSloped : public ThreeDeeDottedPathFromBezier {
public:
    ThreeDeeDottedPathSloped(const Ref<ThreeDeePoint>& anchor, BezierPath& path, const DotStyle& style,
                             const DotSpacing& spacing);
};

/// Dots spread evenly along a straight line.
class ThreeDeeDottedStrip : public ThreeDeeDots {
public:
    ThreeDeeDottedStrip(const Ref<ThreeDeePoint>& anchor, Point2d start, Point2d end, const DotStyle& style,
                        const DotSpacing& spacing);

    /// The same dots stretch to fit.
    void updateFromEndPoints(Point2d start, Point2d end);
};

} // namespace quillory

#pragma once

#include "geometry/bezier/compound_path.h"
#include "geometry/morph/bezier_shape_with_spine.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/point_variants.h"
#include "threedee/three_dee_part.h"

#include <optional>

namespace quillory {

/// A slab whose outline is bound to a spine that bends in space. It has a front and sides but no back, and no
/// shape at all until `updateSpinePath`.
class ThreeDeeFlexibleFormWithSpine : public ThreeDeePart {
public:
    ThreeDeeFlexibleFormWithSpine(const Ref<ThreeDeePoint>& anchor, BezierPath& spine, BezierPath& skin,
                                  Ref<PointDistroHandler> distro, int faceColor, int sideColor);

    /// The plan, which must be normalized, is the spine as seen from the front. The profile is a graph of its
    /// depth.
    void updateSpinePath(Ref<BezierPath> plan, Ref<BezierPath> profile);

    /// These two show at the next update.
    void setThickness(double thickness) { _thickness = thickness; }
    void replaceSkinBezier(const BezierPath& skin) { _skin->replaceSkinBezier(skin, false); }

    void updateFacePointSets();
    void renderFacePointSets(const ThreeDeeTransform& transform);
    void customRender(const ThreeDeeTransform& transform) override { renderFacePointSets(transform); }

    /// Colours the sides from one point of the skin's path up to another.
    void setSegmentsColor(int fromSourceIndex, int toSourceIndex, int color);

    ThreeDeeTransform getTransformAtSpineFrac(double frac) const;

    /// A place on the rim between two labelled points of the skin, midway through the slab.
    SurfacePointTransformPair getSurfacePointAndTransformBetween(std::string_view from, std::string_view to,
                                                                 double frac);

    int numSkinPoints() const { return _spinePoints.count(); }
    const Ref<ThreeDeeLooseShape>& getFrontShape() const { return _front; }
    const Array<Ref<ThreeDeeLooseShape>>& getSides() const { return _sides; }
    const Ref<ThreeDeePoint>& getFrontPoint(int index) const { return _frontPoints[index]; }
    const Ref<ThreeDeePoint>& getBackPoint(int index) const { return _backPoints[index]; }
    const Ref<BezierShapeWithSpine>& getSkin() const { return _skin; }

private:
    void addSide(int index, int color);
    Point3d getSpinePlace(double frac) const;
    double getSpineHeading(double frac) const { return _spine ? _spine->getXYAngAtFrac(frac) : 0; }

    Ref<PointDistroHandler> _distro;
    Ref<BezierShapeWithSpine> _skin;
    std::optional<SimpleCompoundPath> _spine;
    ThreeDeePointSet _spinePoints;
    ThreeDeePointList _frontPoints;
    ThreeDeePointList _backPoints;
    Ref<ThreeDeeLooseShape> _front;
    Array<Ref<ThreeDeeLooseShape>> _sides;
    double _thickness = 0;
};

} // namespace quillory

#pragma once

#include "threedee/forms/three_dee_planar_form.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {

/// A flat polygon, redrawn every frame through its points on screen. Three of them decide the side check:
/// 1 while they run clockwise, and it then shows colour 1 (a disc shows colour 0).
class ThreeDeePlanarPointForm : public ThreeDeePlanarForm {
public:
    using ThreeDeePlanarForm::ThreeDeePlanarForm;

    virtual void setPoints(SharedPoints points);
    ThreeDeePointList& points() const { return *_points; }
    const SharedPoints& sharedPoints() const { return _points; }
    const Ref<ThreeDeePoint>& getPoint(int index) const { return points()[index]; }
    int numPoints() const { return points().count(); }

    /// The first three points, until this is called.
    void setSideCheckIndices(int a, int b, int c);
    void spaceOutSideCheckIndices() { setSideCheckIndices(0, numPoints() / 3, 2 * numPoints() / 3); }

    /// The side check as the points stand now.
    int evalSideCheck() const;
    void updateSideCheck() override { _cachedSideCheck = evalSideCheck(); }

    /// Without a depth point, the mean depth of the corners.
    double depth() const override;

    /// Places the points that are the form's own to place.
    virtual void arrange(const ThreeDeeTransform& transform) { customLocateNormal(transform); }
    virtual void simpleArrange();

    void customRender(const ThreeDeeTransform& transform) override;
    void render() { customRender(ThreeDeeTransform::nullTransform()); }

    /// Faces that share a draw target leave the clearing to its owner.
    virtual void drawShape(bool clearFirst = true);

    /// Draws into another surface from now on, which must outlive the drawing.
    void setDrawTarget(Graphics& target) { _drawTarget = &target; }
    Graphics& drawGraphics() { return _drawTarget ? *_drawTarget : graphics(); }

    /// How far round the outline the fill is triangulated from.
    void setFirstVertexRenderFrac(double fraction);
    double getFirstVertexRenderFrac() const { return _firstVertexRenderFrac; }

private:
    void fetchSideCheckPoints();

    SharedPoints _points;
    std::array<int, 3> _sideCheckIndices{0, 1, 2};
    std::array<Ref<ThreeDeePoint>, 3> _sideCheckPoints;
    Graphics* _drawTarget = nullptr;
    double _firstVertexRenderFrac = 0;
};

} // namespace quillory

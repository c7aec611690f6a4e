#pragma once

#include "display/shape.h"
#include "geometry/points/point_set.h"
#include "letters/z/zebra/zebra_part.h"
#include "letters/z/zebra/zebra_render.h"
#include "threedee/solids/three_dee_thick_shape.h"

namespace quillory {
class BezierPathBlended;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

/// A row of teeth along one edge of the mouth, grown from a shut row to a full one, each tooth standing a
/// share of the way from the mouth edge to the outline.
class ZebraTeeth : public ZebraPart {
public:
    static constexpr int NUM_POINTS = 30;
    static constexpr int MID_TOOTH_INDEX = 10;

    ZebraTeeth(const Ref<ThreeDeePoint>& anchor, double thickness, Ref<BezierPathBlended> path,
               Ref<PointSet> mouthNodes, Ref<PointSet> outerNodes, const Palette& teethPalette,
               Ref<ThreeDeeLooseShape> guideCap);

    /// 0 hides the teeth; above it they grow in.
    void setIntroProg(double prog);
    /// The teeth turn with the head about their own pivot.
    void setHeadTwist(double twist, double pivotX) override;
    void setDrawMidLines(bool draw) { _drawMidLines = draw; }
    /// The mouth edge's node at which the two edges meet: past it the row sinks into the corner, so that no
    /// tooth stands on the cheek, however far the row reaches.
    void setMouthCornerIndex(int index) { _mouthCornerIndex = index; }
    void customRender(const ThreeDeeTransform& transform) override;
    MouthCorners getCorners() const;
    const ThreeDeePointList& toothTips() const { return _pointsUpper3d; }
    bool isShown() const { return isVisible; }
    /// How far from the mouth edge towards the outline each tooth reaches, 0 to 1.
    const FloatArray& reaches() const { return _blendFracs; }

private:
    void updatePointsFromPath(double prog);
    /// A tooth's tip and gum, drawn only up to the mouth's corner.
    std::pair<Point2d, Point2d> toothWithinMouth(int index) const;

    Ref<BezierPathBlended> _path;
    Ref<PointSet> _mouthNodes, _outerNodes;
    FloatArray _mouthFracs, _outerFracs, _blendFracs;
    ThreeDeePointList _pointsUpper3d, _pointsLower3d;
    Ref<ThreeDeePoint> _backPointFore, _backPointAft;
    double _thickness = 0;
    double _headTwist = 0;
    double _headTwistX = 0;
    bool isVisible = false;
    bool _drawMidLines = false;
    int _mouthCornerIndex = -1;
    Ref<Shape> _fillShape = make<Shape>();
    Ref<Shape> _lineShape = make<Shape>();
    Ref<ThreeDeeLooseShape> _guideCap;
    int _faceColor = 0, _faceLineColor = 0, _sideLineColor = 0;
};

/// A small slab at the tip of the muzzle, which grows from its root.
class ZebraLip : public ZebraPart {
public:
    ZebraLip(const Ref<ThreeDeePoint>& anchor, double thickness, int direction, int faceColor, int sideColor);

    void setIntroProg(double prog);
    void setRote(double angle) { _rote = angle; }
    /// Takes the front face out of the lip, for drawing in front of every other feature.
    Ref<ThreeDeeLooseShape> getNearFace();
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeeThickShape> _form;
    double _rote = 0;
    Ref<PointSet> _shapePts;
    Ref<PointSet> _workPts;
};

} // namespace quillory::letter_z

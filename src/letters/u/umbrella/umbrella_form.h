#pragma once

#include "geometry/morph/point_sequence.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class BezierPath;
class Palette;
class ThreeDeeCircle;
class ThreeDeeCylinder;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_u {

/// One panel of the canopy between two ribs, with a scalloped flap along its rim.
class UmbrellaSection {
public:
    static constexpr int EDGE_POINTS = 8;

    struct Panel {
        Ref<ThreeDeeLooseShape> inFront;
        Ref<ThreeDeeLooseShape> behind;
    };

    UmbrellaSection(const Ref<ThreeDeePoint>& anchor, const ThreeDeePointSet& ribA,
                    const ThreeDeePointSet& ribB, const FloatArray& edgeFracs, int outerColor,
                    int innerColor);

    /// Closed, the flap hangs just under the last ring; open, it takes the scallop's curve.
    void updateEdgePoints(const FloatArray& edgeFracs, double openProg);
    void customRender(const ThreeDeeTransform& transform);
    const Array<Panel>& panels() const { return _panels; }

private:
    Array<Panel> _panels;
    ThreeDeePointSet _edgePoints;
    ThreeDeePointSet _interstitialPoints;
    Ref<ThreeDeePoint> _topLeftPoint;
    Ref<ThreeDeePoint> _topRightPoint;
    Ref<ThreeDeePoint> _btmLeftPoint;
    Ref<ThreeDeePoint> _btmRightPoint;
};

/// The canopy: twelve ribs that swing from the closed profile to the open one, and the panels between
/// them in two alternating colours.
class UmbrellaTop : public ThreeDeePartAlias {
public:
    static constexpr int NUM_SECTIONS = 12;

    UmbrellaTop(const Ref<ThreeDeePoint>& anchor, DepthContainer& foreLayer, DepthContainer& aftLayer,
                const BezierPath& closed, const BezierPath& open, const BezierPath& edge,
                const Palette& palette);

    void setOpenProg(double prog);
    void customRender(const ThreeDeeTransform& transform) override;
    const FloatArray& edgeFracs() const { return _edgeFracs; }
    const Array<ThreeDeePointSet>& ribs() const { return _spineStrips; }
    const Array<UmbrellaSection>& sections() const { return _sections; }
    int rebuildCount() const { return _rebuildCount; }

private:
    void determineEdgeFracs(const BezierPath& edge);
    void updateFromPointSet(const PointSet& profile, double openProg);

    DepthContainer& _foreLayer;
    DepthContainer& _aftLayer;
    Ref<PointSet> _slopePathPointsClosed;
    Ref<PointSet> _slopePathPointsOpen;
    PointSetBlended _workSet;
    Array<ThreeDeePointSet> _spineStrips;
    Array<UmbrellaSection> _sections;
    FloatArray _edgeFracs;
    double _lastRenderedOpenProg = -1;
    int _numSegs = 0;
    int _rebuildCount = 0;
};

/// The stem: a plain lower part and a shaded upper one, which the finger grips.
class UmbrellaHandle : public ThreeDeePart {
public:
    UmbrellaHandle(const Ref<ThreeDeePoint>& anchor, double radius, int baseColor, int shadeColor);

    void setLengthAndShadowProg(double length, double openProg);
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeeCylinder> _stem;
    Ref<ThreeDeeCylinder> _stemShaded;
};

/// The point above the canopy.
class UmbrellaTip : public ThreeDeePart {
public:
    UmbrellaTip(const Ref<ThreeDeePoint>& anchor, double radius, double length, int color);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    Ref<ThreeDeeCylinder> _stem;
    Ref<ThreeDeeCircle> _tip;
};

/// The whole umbrella, which slides out along its stem and opens.
class UmbrellaForm : public ThreeDeePart {
public:
    UmbrellaForm(const Ref<ThreeDeePoint>& anchor, const Palette& palette, double scale);

    void setExtendProg(double prog);
    void setOpenProg(double prog);
    const Ref<ThreeDeePoint>& getTopPoint() const { return _top->anchorPoint; }
    void customRender(const ThreeDeeTransform& transform) override;
    const UmbrellaTop& top() const { return *_top; }

    const Ref<DepthContainer> foreLayer = make<DepthContainer>();
    const Ref<DepthContainer> aftLayer = make<DepthContainer>();

private:
    Ref<UmbrellaHandle> _handle;
    Ref<UmbrellaTip> _tip;
    Ref<UmbrellaTop> _top;
    double _stemL = 0;
    double _scl = 1;
    double _currStemLength = 0;
    int _tintColor = 0;
};

} // namespace quillory::letter_u

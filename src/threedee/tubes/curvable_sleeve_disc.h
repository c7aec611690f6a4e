#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "threedee/tubes/tube_outline.h"

namespace quillory {

class BezierChain;
class CurveHandler;

/// A bendable tube through a row of discs, each of which should face the next. The discs that are shown lie
/// over the body; the others still shape it.
class DiscTube : public ThreeDeePart {
public:
    int numDiscs() const { return _discs.count(); }
    const Ref<ThreeDeeDisc>& getDisc(int index) const { return _discs[index]; }

    void setSegPos(int index, double x, double y, double z) { _discs[index]->setCoords(x, y, z); }
    void setSegRad(int index, double radius) { _discs[index]->setR(radius); }
    void setSegOrient(int index, Vector3D orientation) { _discs[index]->setOrientData(orientation); }
    void shiftX(double dx) { shift({dx, 0, 0}); }
    void shiftZ(double dz) { shift({0, 0, dz}); }

    void setColors(int startCapColor, int bodyColor, int endCapColor);

    /// Stacks the shown discs by the way they face, so that the nearer end is on top.
    void updateDiscDepths();

protected:
    DiscTube(const Ref<ThreeDeePoint>& anchor, int numDiscs);

    bool isEndDisc(int index) const { return index == 0 || index == numDiscs() - 1; }
    void setDiscColors(int color);

    /// Renders every disc, and answers the outline through them.
    const TubeOutline& renderDiscs(const ThreeDeeTransform& transform);

private:
    void shift(Point3d offset);

    Array<Ref<ThreeDeeDisc>> _discs;
    TubeOutline _outline;
};

/// A disc tube of one colour, which can be laid along a path in x and z.
class ThreeDeeCurvableSleeveDisc : public DiscTube {
public:
    ThreeDeeCurvableSleeveDisc(const Ref<ThreeDeePoint>& anchor, int numDiscs, bool hideInnerDiscs = false);

    /// The discs keep their orientations.
    void setSpine(const BezierChain& path, const CurveHandler& radiusCurve, bool normalized = false);

    /// Runs along x and fills the band between two graphs. A curve spaces the discs.
    void setSpineFromBezierEdgePair(const BezierChain& edgeA, const BezierChain& edgeB,
                                    const CurveHandler* spacing = nullptr);

    void setColor(int color) override;
    void customRender(const ThreeDeeTransform& transform) override;

private:
    int _bodyColor = 0;
};

/// A disc tube with a colour for each segment.
class ThreeDeeCurvableSleeveWithSegmentedColors : public DiscTube {
public:
    /// With `hideDiscs` an inner disc is shown only where the colour changes.
    ThreeDeeCurvableSleeveWithSegmentedColors(const Ref<ThreeDeePoint>& anchor, int numDiscs,
                                              bool hideDiscs = false);

    void setColor(int color) override;
    void setSegColor(int segment, int color);
    void setBaseColor(int color) { getDisc(0)->setSideColor(0, color); }
    void setCapColor(int color) { getDisc(numDiscs() - 1)->setSideColor(1, color); }

    void customRender(const ThreeDeeTransform& transform) override;

    /// Rendering calls this after the colours have changed.
    void updateVisibleSides();

private:
    IntArray _segColors;
    bool _hideDiscs = false;
    bool _needSideUpdate = false;
};

} // namespace quillory

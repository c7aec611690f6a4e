#pragma once

#include "letters/z/zebra/zebra_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class BezierPath;
class Palette;
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

/// How far the head is turned at each node of the body, and about which upright line.
class HeadTwistSource {
public:
    virtual ~HeadTwistSource() = default;
    virtual double getTwistAtIndex(int node) const = 0;
    virtual double getTwistXAtIndex(int node) const = 0;
};

/// The mane: a striped ridge standing on the outline along the back of the neck, its height following a
/// profile. It grows up out of the outline and turns with the head node by node.
class ZebraCrest : public ZebraPart {
public:
    static constexpr double THICKNESS = 30;

    /// The profile runs from x = 0 at the head end; its y is the ridge's height above the outline.
    ZebraCrest(const Ref<ThreeDeePoint>& anchor, const BezierPath& profile, Ref<PointSet> guideNodes,
               const Palette& crestPalette, double startFrac, double endFrac, Watch<HeadTwistSource> twist);

    void onFormUpdate(double headTwist);
    void customRender(const ThreeDeeTransform& transform) override;
    void setIntroProg(double prog) { _introProg = prog; }

    int firstNode() const { return _indexA; }
    int lastNode() const { return _indexB; }
    int stripeCount() const { return numStripes; }
    const ThreeDeePointSet& topPointsNear() const { return *_topPointsNear; }
    const ThreeDeePointSet& basePointsFar() const { return *_basePointsFar; }

private:
    Ref<PointSet> _guideNodes;
    int _indexA = 0;
    int _indexB = 0;
    FloatArray _yVals;
    Ref<ThreeDeePointSet> _basePointsNear, _basePointsFar, _topPointsNear, _topPointsFar;
    Array<ThreeDeePointList> topPtSets, sidePtSets;
    ThreeDeePointList capPoints;
    int numStripes = 0;
    double _introProg = 1;
    int _sideColorLight = 0, _sideColorDark = 0, _faceColorLight = 0, _faceColorDark = 0;
    double _headTwist = 0;
    Watch<HeadTwistSource> _twistHandler;
};

} // namespace quillory::letter_z

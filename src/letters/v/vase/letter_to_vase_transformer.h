#pragma once

#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class BezierPath;
class BezierPathBlended;
class ThreeDeeLooseShape;
} // namespace quillory

namespace quillory::letter_v {

/// The colours of the bending strokes.
struct StrokeColors {
    int outer = 0; ///< The outer walls.
    int edge = 0;  ///< The two end caps of each stroke.
    int rim = 0;   ///< The top faces.
    int inner = 0; ///< The inner walls once the strokes have closed round.
};

/// One stroke of the V, its cross-section swept along an arc that bends from a straight run as long as the
/// letter is thick into a half circle round the upright axis.
class LetterToVaseTransformerHalf : public ThreeDeePart {
public:
    /// `side` is +1 for the right stroke, -1 for the left.
    LetterToVaseTransformerHalf(const Ref<ThreeDeePoint>& anchor, double thickness, int side);

    /// Lays the cross-section of every arc from the profile's labelled points.
    void updatePath(const BezierPath& profile);
    void setProg(double prog);
    void setColors(int top, int outer, int inner, int cap);
    void updateRender(const ThreeDeeTransform& transform);

    const ThreeDeePointSet& topOuterArc() const { return _topOuter; }
    const Array<Ref<ThreeDeeLooseShape>>& faces() const { return _faces; }

private:
    Ref<ThreeDeeLooseShape> makeFace(ThreeDeePointList corners, int color);
    void bendArc(ThreeDeePointSet& arc, double prog) const;

    int _numArcPoints = 0;
    ThreeDeePointSet _topOuter;
    ThreeDeePointSet _topInner;
    ThreeDeePointSet _btmOuter;
    ThreeDeePointSet _btmInner;
    ThreeDeePointSet _midInner;
    double _initArcDist = 0;
    int _side = 1;

    Array<Ref<ThreeDeeLooseShape>> _faces; ///< Both caps, then a top, outer and inner face for each span.
    Array<Ref<ThreeDeeLooseShape>> _caps;
    Array<Ref<ThreeDeeLooseShape>> _tops;
    Array<Ref<ThreeDeeLooseShape>> _outerSides;
    Array<Ref<ThreeDeeLooseShape>> _innerSides;
};

/// The V as two strokes that bend round into a vase, while their section turns from the letter's into the
/// vase's and their inner walls take the vase's inner colour.
class LetterToVaseTransformer : public ThreeDeePart {
public:
    LetterToVaseTransformer(const Ref<ThreeDeePoint>& anchor, Ref<BezierPath> letterProfile,
                            Ref<BezierPath> vaseProfile, double thickness, StrokeColors colors);

    void setProg(double prog);
    void customRender(const ThreeDeeTransform& transform) override;

    const Array<Ref<LetterToVaseTransformerHalf>>& halves() const { return _halves; }

private:
    Array<Ref<LetterToVaseTransformerHalf>> _halves;
    Ref<BezierPathBlended> _blendedPath;
    StrokeColors _colors;
};

} // namespace quillory::letter_v

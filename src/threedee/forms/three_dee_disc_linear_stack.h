#pragma once

#include "runtime/invoker.h"
#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"

namespace quillory {

class BezierPath;

/// A turned shape, such as a kettle's body: a row of discs along an axis, with the sides between them filled.
/// The end discs are its caps. An inner disc shows only as the seam between segments of different colours.
class ThreeDeeDiscLinearStack : public ThreeDeePart {
public:
    ThreeDeeDiscLinearStack(const Ref<ThreeDeePoint>& anchor, int numDiscs);

    const Ref<ThreeDeeDisc>& getDisc(int index) const { return _discs[index]; }
    int numSegs() const { return _numSegs; }

    /// Changes how many of the segments are used; it makes no new ones.
    void setNumSegs(int count) { _numSegs = std::min(count, _segColors.count()); }

    /// The profile's x runs along the axis and its y is the radius. The path must be normalized.
    void setBezierWidths(const BezierPath& profile, Vector3D axis);
    void setFunctionWidthAndXDistro(const Invoker<Point2d(double)>& profileAtFrac, Vector3D axis);

    void setSegmentColor(int segment, int color);
    void setColor(int color) override;
    void setColors(int firstCap, int body, int lastCap);
    void showAllDiscs();

    void customRender(const ThreeDeeTransform& transform) override;

private:
    void shapeDisc(int index, Point2d onProfile, Vector3D axis);
    void colorDisc(int index);
    void drawSides();

    Array<Ref<ThreeDeeDisc>> _discs;
    IntArray _segColors;
    int _numSegs = 0;
    bool _showingAllDiscs = false;
};

} // namespace quillory

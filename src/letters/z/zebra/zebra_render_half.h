#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class CurveHandler;
class DisplayObject;
class Graphics;
class Palette;
class PointSet;
} // namespace quillory

namespace quillory::letter_z {

class ZeeNodeStrip;

/// One half of the zebra's body as a slab, its face cut into stripes whose borders bow from the middle line
/// out to the outline. The muzzle is black; then white and black take turns. A cap closes the mouth end.
class ZebraRenderHalf : public ThreeDeePartAlias {
public:
    ZebraRenderHalf(const Ref<ThreeDeePoint>& anchor, Ref<ZeeNodeStrip> strip, double thickness,
                    int direction, const Palette& palette);

    void updateForm(const FloatArray& stripeAngles);
    void locateAllPoints(const ThreeDeeTransform& transform);
    void render();
    /// Turns the head end: fully up to the first index, fading out by the last.
    void setTwist(int firstIndex, int lastIndex, double twist);
    void knockOutOuterSidesAfterIndex(int index);
    /// Drops the stripes that lie wholly off the stage, for good.
    void pruneOutOffscreenSides(const DisplayObject& container);
    void setMouthColorsToActive();
    /// Quads along the middle line from node 0, into a fill that the caller has begun.
    void drawInnerMouthEdge(Graphics& graphics, int count) const;
    /// Points along a face border on the stage, from the middle line out to the outline.
    Ref<PointSet> getStripeVizPoints(int stripe, int count, const CurveHandler* curve) const;

    const Array<Ref<ThreeDeeLooseShape>>& getFaceSides() const { return _nearSides; }
    const Array<Ref<ThreeDeeLooseShape>>& getOuterSides() const { return _outerSides; }
    const Ref<ThreeDeeLooseShape>& getCap() const { return cap; }
    const ThreeDeePointSet& getInnerPointsNear() const { return *innerPointsNear; }
    const ThreeDeePointSet& getInnerPointsFar() const { return *innerPointsFar; }
    const ThreeDeePointSet& getOuterPointsNear() const { return *outerPointsNear; }
    const ThreeDeePointSet& getOuterPointsFar() const { return *outerPointsFar; }
    const ThreeDeePointList& getCurvePointsNear() const { return curvePointsNear; }
    const ThreeDeePointSet& getOuterPointsCurved() const { return *outerPointsCurved; }
    int getNumStripes() const { return numStripes; }

private:
    Ref<ThreeDeeLooseShape> getStripe(int stripe, const ThreeDeePointList& a, const ThreeDeePointList& b,
                                      const ThreeDeePointList& curve) const;
    void drawCurvedSide(const ThreeDeeLooseShape& stripe, Graphics& graphics) const;
    void twistNode(int node, double pivotX, double twist);

    Ref<ZeeNodeStrip> _zipperStrip;
    int numPts = 0;
    int SEGS_PER_STRIPE = 0;
    int numStripes = 0;
    Ref<ThreeDeePointSet> outerPointsNear, outerPointsFar, innerPointsNear, innerPointsFar, outerPointsCurved;
    ThreeDeePointList curvePointsNear;
    Array<Ref<ThreeDeeLooseShape>> _nearSides;
    Array<Ref<ThreeDeeLooseShape>> _outerSides;
    Ref<ThreeDeeLooseShape> cap;
    IntArray straightCorners;
    int _dir = 1;
    int _initTwistIndex = -1;
    int _endTwistIndex = -1;
    double _maxTwist = 0;
    double _thickness = 0;
    int _mouthColor = 0;
    int _teethColor = 0;
};

} // namespace quillory::letter_z

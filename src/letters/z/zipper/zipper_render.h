#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "threedee/forms/three_dee_circle.h"
#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"

namespace quillory {
class Palette;
} // namespace quillory

namespace quillory::letter_z {

class ZeeModel;
class ZeeNodeStrip;

/// One half of an opening zipper Z, drawn as a slab: per node span a face, a back and an outer side, a cap
/// at the first node, and round teeth along the zipper line.
class ZeeRenderWithZipperHalf : public ThreeDeePartAlias {
public:
    ZeeRenderWithZipperHalf(const Ref<ThreeDeePoint>& anchor, Ref<ZeeNodeStrip> strip, double thickness,
                            int direction, const Palette& zeePalette, int toothColor);

    /// The quad A[i], A[i + 1], B[i + 1], B[i].
    Ref<ThreeDeeLooseShape> getStripe(int span, const ThreeDeePointSet& a, const ThreeDeePointSet& b) const;
    const Array<Ref<ThreeDeeLooseShape>>& getFaceSides() const { return _nearSides; }
    const Array<Ref<ThreeDeeLooseShape>>& getInnerSides() const { return _farSides; }
    const Array<Ref<ThreeDeeLooseShape>>& getOuterSides() const { return _outerSides; }
    const Array<Ref<ThreeDeeCircle>>& getTeeth() const { return _teeth; }
    const Ref<ThreeDeeLooseShape>& getCap() const { return cap; }
    int toothFreq() const { return TOOTH_FREQ; }

    void prepareSides(const ThreeDeeTransform& transform);
    void render();
    void setTeethVisible(bool visible) { _teethVisible = visible; }

private:
    Ref<ZeeNodeStrip> _zipperStrip;
    Ref<ThreeDeePointSet> outerPointsNear, outerPointsFar, innerPointsNear, innerPointsFar;
    int numPts = 0;
    int numSegs = 0;
    Array<Ref<ThreeDeeLooseShape>> _allSides, _nearSides, _outerSides, _farSides;
    Array<Ref<ThreeDeeCircle>> _teeth;
    int numTeeth = 0;
    int TOOTH_FREQ = 2;
    int toothOffset = 0;
    bool _teethVisible = false;
    Ref<ThreeDeeLooseShape> cap;
    int _dir = 1;
    double _thickness = 0;
};

/// The active zipper Z, in five layers that its unit stacks around the next Z, so that the next one shows
/// between the back and the front of the opening.
class ZeeRenderWithZipper : public ThreeDeePartAlias {
public:
    ZeeRenderWithZipper(const Ref<ThreeDeePoint>& anchor, const ZeeModel& model, double thickness,
                        const Palette& zeePalette, int toothColor, int fadeColor);

    void updateRender(const ThreeDeeTransform& transform);
    void setTeethVisible(bool visible);
    void setFadeTint(double fraction);

    const Ref<Shape> bgLayer = make<Shape>();
    const Ref<Shape> outerSideLayerAft = make<Shape>();
    const Ref<Shape> outerSideLayerFore = make<Shape>();
    const Ref<DepthContainer> toothClip = make<DepthContainer>();
    const Ref<Shape> frontLayer = make<Shape>();

    const Array<Ref<ZeeRenderWithZipperHalf>>& halves() const { return _renderHalves; }

private:
    Array<Ref<ZeeRenderWithZipperHalf>> _renderHalves;
    double _thickness = 0;
    bool _activeVisible = false;
    Array<Ref<ThreeDeeLooseShape>> _outerSides;
    int _fadeColor = 0;
};

} // namespace quillory::letter_z

#pragma once

#include "display/shape.h"
#include "letters/z/zebra/zebra_render_half.h"

namespace quillory::letter_z {

class ZeeModelZebra;

/// The corners of a row of teeth where the mouth meets them, on the stage.
struct MouthCorners {
    Point2d near;
    Point2d far;
};

/// The zebra's striped body in three layers: the inside of the open mouth, the thickness band along the
/// outline, and the striped face.
class ZebraRender : public ThreeDeePartAlias {
public:
    /// The bottom half has no band beyond the stripe of `knockOutIndex`, where the outline runs inside the
    /// body.
    ZebraRender(const Ref<ThreeDeePoint>& anchor, Ref<ZeeModelZebra> model, double thickness,
                const Palette& palette, int fadeColor, int knockOutIndex);

    void updateRender(const ThreeDeeTransform& transform);
    /// From the plain striped Z (0), whose stripes end square, to the zebra's own stripe angles (1).
    void updateForm(double inflation);
    void setTwist(int firstIndex, int lastIndex, double twist);
    void drawInnerMouthEdge(int count);
    /// The inside of the mouth between the lips, front and back, up to the node where they meet: however
    /// little the mouth is open, the ground never shows through it.
    void drawMouthGap(int count);
    void drawMouthCornerWebbing(int index, const MouthCorners& topTeeth, const MouthCorners& bottomTeeth);
    void setMouthColorsToActive();
    void pruneOutOffscreenSides(const DisplayObject& container);
    Ref<PointSet> getTopStripePoints(int stripe, int count, const CurveHandler* curve) const;

    Array<Ref<DisplayObject>> getTouchForms() const { return {frontLayer, outerSideLayer}; }
    const Ref<Shape>& getTouchDepthForm() const { return frontLayer; }
    ZebraRenderHalf& getHalf(int index) const { return *_renderHalves[index]; }

    const Ref<Shape> outerSideLayer = make<Shape>();
    const Ref<Shape> frontLayer = make<Shape>();
    const Ref<Shape> bgLayer = make<Shape>();

private:
    void drawMouthGap(Graphics& graphics, const ThreeDeePointSet& upper, const ThreeDeePointSet& lower,
                      int count) const;
    Ref<ZeeModelZebra> _model;
    Array<Ref<ZebraRenderHalf>> _renderHalves;
    Array<Ref<ThreeDeeLooseShape>> _outerSides;
    int _mouthColor = 0;
    int _outerMouthWebColor = 0;
    int _sideColrWhite = 0;
    int _sideColrBlack = 0;
    Ref<ThreeDeeLooseShape> _bottomHalfSideToFlipColors;
};

} // namespace quillory::letter_z

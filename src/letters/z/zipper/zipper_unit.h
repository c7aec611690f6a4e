#pragma once

#include "display/shape.h"
#include "letters/z/zipper/zee_unit.h"
#include "timing/prog_counter.h"

namespace quillory {
class BezierGroup;
class Palette;
} // namespace quillory

namespace quillory::letter_z {

class SpotDecorations;
class ZeeModelWithZipper;
class ZeeRenderWithZipper;
class ZipperTabAndSlider;

/// What a zipper Z is made of and coloured with.
struct ZipperZeeLook {
    Ref<BezierGroup> baseGroup;
    Ref<BezierGroup> endGroup;
    Ref<BezierGroup> driftGroup;
    double thickness = 0;
    Ref<PointSet> staticShape;
    Ref<Palette> zeePalette;
    Ref<Palette> zipperPalette;
    int fadeColor = 0;
};

/// A Z with a zipper down its middle. Dragging the tab along it parts the top half from the bottom half and
/// shows the next Z, nested between the layers of this one, through the opening.
class ZeeUnitWithZipper : public ZeeUnitLetter {
public:
    static constexpr double ZIPPER_SCALE = 1.35;
    static constexpr double GROW_LENGTH = 20;

    /// The unit's touch is named `zeeUnit` and the tab's `zipperTab`, each followed by the index.
    ZeeUnitWithZipper(const Ref<ThreeDeePoint>& anchor, const ZipperZeeLook& look, int index);

    void setActiveMode() override;
    void step() override;
    void stepActive() override;
    void updateRender(const ThreeDeeTransform& transform) override;
    void renderActive(const ThreeDeeTransform& transform) override;
    void setZipperTouchActive(bool on) override;
    void insertNestedZee(ZeeUnit& unit) override;
    void setShadowTint(double) override {}
    void setBlowAway(double blow) override;
    bool isFullyUnzipped() const override;
    double getUnzipProg() const override;
    Point2d getZipperDragTug() const override;
    bool getBeingTugged() const override;

    /// Grows the zipper in without waiting for a touch.
    void autoGrowZipper();
    void growZipper();

    const ZeeModelWithZipper& model() const { return *_model; }
    ZeeModelWithZipper& model() { return *_model; }
    const ZeeRenderWithZipper& zipperRender() const { return *_render; }
    const ZipperTabAndSlider& tabAndSlider() const { return *_tabAndSlider; }
    bool zipperVisible() const { return _zipperVisible; }
    /// Where a fraction of the zipper line shows on the stage, as of the last frame drawn.
    Point2d zipperLineOnStage(double frac) const;

protected:
    void renderSlider(const ThreeDeeTransform& transform);
    void setZipperGrow(double grow);

    Ref<ZeeModelWithZipper> _model;
    Ref<ZeeRenderWithZipper> _render;
    Ref<ZipperTabAndSlider> _tabAndSlider;
    Ref<DepthContainer> _nestedShellMid = make<DepthContainer>();
    Ref<DepthContainer> _nestedShellFore = make<DepthContainer>();
    bool _zipperVisible = false;
    bool _layersAdded = false;
    int _fadeColor = 0;
    ThreeDeeTransform _lastTransform;
    Ref<ThreeDeePoint> _linePoint;
    ProgCounter _zipperGrowCounter{GROW_LENGTH};
    bool _zipperGrowing = false;
};

/// The zipper Z with spots, which split when the zipper passes through them.
class ZeeUnitWithZipperAndSpots : public ZeeUnitWithZipper {
public:
    ZeeUnitWithZipperAndSpots(const Ref<ThreeDeePoint>& anchor, const ZipperZeeLook& look, int index);

    void addNestedForeLayers(DepthContainer& container) override;
    void setActiveMode() override;
    void updateRender(const ThreeDeeTransform& transform) override;
    const SpotDecorations& spots() const { return *_spots; }
    const Shape& spotLayer() const { return *_spotLayer; }

private:
    Ref<SpotDecorations> _spots;
    Ref<Shape> _spotLayer = make<Shape>();
};

} // namespace quillory::letter_z

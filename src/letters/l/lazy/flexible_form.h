#pragma once

#include "letters/l/lazy/lazy_piece.h"
#include "timing/prog_counter.h"

namespace quillory::letter_l {

/// The L as a soft body. It leans to throw the log, slumps over it, snores, sinks in under a finger, and at
/// last stretches out into the shape that the lizard grows from.
class FlexibleForm : public DepthContainer {
public:
    struct Colors {
        int face = 0;
        int side = 0;
        int underside = 0;
        int shadow = 0;
    };

    FlexibleForm(const Ref<ThreeDeePoint>& anchor, double thickness, const Colors& colors);

    void stepEmit(double prog);

    /// One frame of the slump, which runs backward unless `ready`; after it, of the snore or the outro.
    void stepLazy(bool ready, double outroProg, bool pressed);

    void updateRender(const ThreeDeeTransform& view);

    bool lazyComplete() const { return _collapseCounter.isComplete(); }
    double getLazyProg() const { return _collapseCounter.getProg(); }
    double getDepressProg() const { return _depressCounter.getProg(); }
    const Ref<ThreeDeeLooseShape>& getShadow() const { return _shadow; }

    const PointAnglePair& getTipPosAng() const { return _stem.getTipPosAng(); }
    Point2d getLeftHatchCornerCoords() const { return _stem.getAftSkin().last(); }
    Point2d getRightHatchCornerCoords() const { return _stem.getForeSkin().last(); }

    /// Points across the top of the stem and down its back. The list follows the throw and the slump.
    const PointArray& getDragBarrier() const { return _dragBarrier; }

private:
    static constexpr double COLLAPSE_LENGTH = 100;
    static constexpr double COLLAPSE_ACCEL = 0.075;
    static constexpr double DEPRESS_LENGTH = 60;
    static constexpr double DEPRESS_ACCEL = 1;
    static constexpr double FLESH_DRAG = 0.9;

    void stepCollapse(bool ready);
    void stepSnore(bool pressed);
    void stepOutro(double prog);
    void updateDragBarrier();

    LazyPiece _stem;
    LazyPiece _foot;
    SoftCounter _collapseCounter{COLLAPSE_LENGTH, COLLAPSE_ACCEL, FLESH_DRAG};
    SoftCounter _depressCounter{DEPRESS_LENGTH, DEPRESS_ACCEL, FLESH_DRAG};
    Ref<ThreeDeeLooseShape> _shadow;
    double _thickness = 0;
    PointArray _dragBarrier;
};

} // namespace quillory::letter_l

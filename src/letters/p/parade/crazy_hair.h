#pragma once

#include "display/shape.h"
#include "geometry/bezier/bezier_group.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_p {

/// A shock of wild hair on top of the stem under a small cap: thick strands that wave each at its own pace,
/// and sweep back when the marcher is dragged.
class CrazyHair : public ParadeDecoration {
public:
    void updateRender() override;

    const BezierGroup& strands() const { return *_strandMapWork; }
    const BezierGroup& restingStrands() const { return *_strandMapSource; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;
    void waveStrand(BezierPath& strand, double phase, Point2d lag);

    Ref<Shape> _drawClip = make<Shape>();
    Ref<BezierGroup> _strandMapSource;
    Ref<BezierGroup> _strandMapWork;
    FloatArray _baseProgs;
    FloatArray _progVels;
    Ref<Shape> _cap = make<Shape>();
    int _hairColor = 0;
    SimpleOscillator2d* _motionOscillator = nullptr;
};

} // namespace quillory::letter_p

#pragma once

#include "data/obj_pos_data.h"
#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/morph/bezier_sequence.h"
#include "geometry/points/point_set.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_p {

/// One tuft of the fluffy cap, drawn along the outline that all the tufts share.
class FluffCapFluff : public Shape {
public:
    FluffCapFluff(const ObjPosData& place, Ref<PointSet> outline, int color);

    void step(double angle, double motion);

private:
    Ref<PointSet> _pointsRef;
    int _color = 0;
    double _baseRote = 0;
};

/// A fluffy cap of tufts, dark at the back and light at the front, held on by a band. The tufts morph and
/// tilt together with the stride and the drag.
class FluffCap : public ParadeDecoration {
public:
    void step(double pan) override;
    void updateRender() override;

    double motionFactor() const { return _motionFactor; }
    const Array<Ref<FluffCapFluff>>& fluffs() const { return _fluffs; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;

    Ref<Sprite> _renderShell = make<Sprite>();
    Ref<BezierPathSequence> _fluffPath;
    Ref<PointSet> _renderPoints;
    Array<Ref<FluffCapFluff>> _fluffs;
    Ref<Shape> _headBand = make<Shape>();
    int _headBandColor = 0;
    Ref<BezierPath> _headBandPath;
    Ref<BezierPath> _headBandModPath;
    double _motionFactor = 0;
    SimpleOscillator2d* _motionOscillator = nullptr;
};

} // namespace quillory::letter_p

#pragma once

#include "display/shape.h"
#include "geometry/points/point_set.h"
#include "letters/p/parade/parade_decoration.h"
#include "motion/springs/simple_oscillator.h"

namespace quillory::letter_p {

/// A crown on top of the stem, whose points lag behind when the marcher is dragged.
class ParadeCrown : public ParadeDecoration {
public:
    static constexpr std::array<int, 5> MOTION_INDICES{1, 3, 5, 7, 9};

    void step(double pan) override;
    void updateRender() override;
    const PointSet& workPoints() const { return *_crownPointsWork; }
    const PointSet& sourcePoints() const { return *_crownPointsSrc; }

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;

    Ref<Shape> _crown = make<Shape>();
    int _fillColor = 0;
    Ref<PointSet> _crownPointsSrc;
    Ref<PointSet> _crownPointsWork;
    SimpleOscillator2d* _motionManager = nullptr;
};

/// A beak on the bowl of the P, drawn once.
class ParadeBeak : public ParadeDecoration {
public:
    void updateRender() override;

private:
    void configForms(ParadeMember& member, double scale, const Palette& palette) override;

    Ref<Shape> _form = make<Shape>();
};

} // namespace quillory::letter_p

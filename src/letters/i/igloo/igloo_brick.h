#pragma once

#include "threedee/forms/three_dee_loose_shape.h"
#include "threedee/three_dee_point_set.h"

#include <array>

namespace quillory::letter_i {

class IglooModel;

/// The piece of the igloo's wall behind one facet of the dome: a box of six faces.
class IglooBrickUnit : public Shape, public HasDepth {
public:
    enum Face { Outer, Inner, Next, Previous, Top, Bottom, NUM_FACES };
    /// The corners of a cut through the wall: inner upper, inner lower, outer lower, outer upper.
    using Cut = std::array<Ref<ThreeDeePoint>, 4>;

    /// How much of the shade's tint an outer face takes.
    static constexpr double OUTER_IGLOO_TINT_FRAC = 0.075;

    /// The outer face is drawn into `outerShell`, which all units share.
    IglooBrickUnit(int segment, int side, const Cut& start, const Cut& end, Graphics& outerShell);

    /// Each face takes its own share of the tint.
    void setColor(int color, int tint);
    void setFade(double amount, int color);
    /// For a face that a neighbour covers for good.
    void removeSide(Face face) { _sidesToRender.removeObject(_sides[face]); }

    void updateRender();
    double depth() const override { return _sides[Inner]->depth(); }

    const int segment;
    const int side;

private:
    std::array<Ref<ThreeDeeLooseShape>, NUM_FACES> _sides;
    std::array<int, NUM_FACES> _sideColors{};
    Array<Ref<ThreeDeeLooseShape>> _sidesToRender;
};

/// A run of units along one ring of the dome, which share their corners and move as one.
class IglooBrick : public Object {
public:
    /// Covers the sides from `firstSide` up to, not including, `endSide`.
    IglooBrick(const Ref<ThreeDeePoint>& anchor, const IglooModel& model, int segment, int firstSide,
               int endSide, Graphics& outerShell);

    const Array<Ref<IglooBrickUnit>>& getUnits() const { return _units; }
    void setOffset(Point3d offset) { _anchorPoint->setPos(offset); }
    void setTransform(const ThreeDeeTransform& transform) { _transform = transform; }
    void setFade(double amount, int color);

    void locateAndRender(const ThreeDeeTransform& view);

private:
    IglooBrickUnit::Cut addCut(const IglooModel& model, int segment, int side);

    Ref<ThreeDeePoint> _anchorPoint;
    ThreeDeePointSet _corners{_anchorPoint};
    Array<Ref<IglooBrickUnit>> _units;
    ThreeDeeTransform _transform;
};

using IglooBricks = Array<Ref<IglooBrick>>;

} // namespace quillory::letter_i

#pragma once

#include "geometry/pairs.h"
#include "threedee/solids/three_dee_thick_shape.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

namespace quillory {
class BezierGroup;
class ObjPosSet;
} // namespace quillory

namespace quillory::letter_q {

/// One cell of the burst letter: a slab that flies from its place in the letter to its own spot, turning
/// in the picture plane as it goes.
class QuakeChunk : public ThreeDeeThickShape {
public:
    QuakeChunk(const Ref<ThreeDeePoint>& anchor, const PointSet& outline, double thickness);

    void setInitPos(double x, double y, double z);
    void setDestPos(double x, double z, double angle) { _destPos.setVals(x, z, angle); }
    void breakApart() { _breakingApart = true; }

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

    /// Of two chunks at one depth, the higher draws in front.
    double depth() const override { return ThreeDeeThickShape::depth() + aZ() * 0.0001; }

private:
    PointAnglePair _initPos;
    PointAnglePair _destPos;
    PointAnglePair _currPos;
    ProgCounter _burstCounter;
    bool _breakingApart = false;
};

/// The letter burst into chunks, one per cell of its grid. Touching any of them is one touch.
class QuakeHandler : public ThreeDeePart {
public:
    struct Colors {
        int face = 0;
        int side = 0;
    };

    /// The group's paths are the cells, labelled by column and row; the arrangement holds where each flies.
    QuakeHandler(const Ref<ThreeDeePoint>& anchor, TouchHandler::Callback onTouch, BezierGroup& cells,
                 const ObjPosSet& arrangement, double thickness, Colors colors);

    void setTouchActive(bool active) { _touchHandler->setActive(active); }
    void setThickness(double thickness);
    void breakApart();

    void step();
    void customRender(const ThreeDeeTransform& transform) override;

private:
    Array<Ref<QuakeChunk>> _chunks;
    Ref<TouchHandler> _touchHandler;
};

/// The centre of cell (column, row) of the letter's grid, in the letter's own units, y downward.
Point2d cellCenter(int col, int row);

/// The column and row named by a cell's two-digit label.
std::pair<int, int> cellOfLabel(std::string_view label);

} // namespace quillory::letter_q

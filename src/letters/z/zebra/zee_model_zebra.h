#pragma once

#include "letters/z/zipper/zee_model.h"
#include "runtime/array.h"

namespace quillory {
class PointGroup;
} // namespace quillory

namespace quillory::letter_z {

/// A strip of the zebra's body, reshaped whole every frame by the zebra.
class ZeeNodeStripZebra : public ZeeNodeStrip {
public:
    using ZeeNodeStrip::ZeeNodeStrip;
};

/// The zebra's shape as the two halves of a Z, with the angle at which each stripe leaves the middle line
/// (the mouth and belly line) on either side.
class ZeeModelZebra : public ZeeModel {
public:
    /// The group has the paths "topInner", "btmInner", "topOuter" and "btmOuter".
    explicit ZeeModelZebra(const BezierGroup& shape);

    void updateBaseForm(const BezierGroup& shape);
    void step() {}
    void updateMidAngleArrays(const BezierPath& middleLine);
    /// Changed in place by whoever draws the stripes, until the next reshaping.
    FloatArray& getMidAngleArrayTop() { return _midAngleArrTop; }
    FloatArray& getMidAngleArrayBtm() { return _midAngleArrBtm; }
    /// The node of the middle line nearest to a point in the letter's plane (z up), the first of equals; -1
    /// without nodes.
    int getNearestSpineIndexToPoint(Point2d point) const;
    double numStripes() const { return _numStripes; }

private:
    Ref<PointGroup> _finalPointGroup;
    double _numStripes = 0;
    FloatArray _midAngleOffsetsTop, _midAngleOffsetsBtm;
    FloatArray _midAngleArrTop, _midAngleArrBtm;
};

} // namespace quillory::letter_z

#pragma once

#include "threedee/forms/virtual_discs.h"
#include "threedee/three_dee_part.h"

namespace quillory {

/// A bendable open tube through undrawn discs, with a colour for each segment. A run of segments is one fill:
/// along the discs' tops, round half the rim of the last, and back along their bottoms.
///
/// It either draws itself, or lets its owner draw it group by group, so that other things can go in between.
/// Both rims of a group bulge the same way on screen, so a group is a crescent whose horns are the ends of
/// the rim that bulges into it. Its fill is laid out as one strip from horn to horn, each triangle reaching
/// from that rim to the far side, so that no triangle lies along one side alone, where a bend would fold it.
class ThreeDeeCurvableSleeveHollowTube : public ThreeDeePart {
public:
    using Ring = Ref<ThreeDeeVirtualDiscFixedArc>;

    ThreeDeeCurvableSleeveHollowTube(const Ref<ThreeDeePoint>& anchor, int numDiscs, int numRimPoints);

    int numSegs() const { return _segmentColors.count(); }
    const Ring& getSegment(int index) const { return _discs[index]; }
    void setSegPos(int index, double x, double y, double z) { _discs[index]->setPos(x, y, z); }
    void setSegRad(int index, double radius) { _discs[index]->setRad(radius); }
    void setSegOrient(int index, Vector3D orientation) { _discs[index]->setOrientation(orientation); }

    void setColor(int color) override { std::ranges::fill(_segmentColors, color); }

    /// The last disc starts no segment: it takes no colour, and answers that of the segment it ends.
    void setSegColor(int index, int color);
    int getSegColor(int index) const { return _segmentColors[std::min(index, numSegs() - 1)]; }

    /// How far each disc's part of a group is drawn in the shade colour, 0 by default. A group with any shade
    /// is coloured vertex by vertex, from the disc that each of its points lies on.
    void setSegShade(int index, double share) {
        if (_discShades.hasIndex(index)) _discShades[index] = share;
    }
    void setShadeColor(int color) { _shadeColor = color; }

    /// Groups stay as they are until one of these is called again.
    void initSegmentBreaksByColor();

    /// Segments that do not make up a whole group are in none.
    void initSegmentBreaksByFrequency(int segmentsPerGroup);

    int getNumGroupedSegments() const { return _breaks.count() - 1; }
    int getStripeSegmentInitIndex(int group) const { return _breaks[group]; }
    const Ring& getGroupedSegmentCenter(int group) const {
        return _discs[(_breaks[group] + _breaks[group + 1] + 1) / 2];
    }

    /// Places the discs. Each group can then be added to any surface, in the colour of its first segment.
    void prepareRangeRender(const ThreeDeeTransform& transform);
    void renderSegmentFromIndexToGraphics(Graphics& target, int group) const;

    /// With direction 1 the end lies on top, and with any other the start.
    void customRender(const ThreeDeeTransform& transform) override { customRender(transform, 1); }
    void customRender(const ThreeDeeTransform& transform, int direction);

private:
    void findColorBreaks(IntArray& breaks) const;
    void placeDiscs(const ThreeDeeTransform& transform, const IntArray& breaks);
    void traceRimsAndTop(Graphics& target, int first, int last) const;
    void traceBottomBack(Graphics& target, int from, int to) const;
    double bulgeInto(int ring, int towards) const;
    void collectCrescent(int hornRing, int farRing) const;
    void stitchCrescent() const;
    void orderStrip() const;
    void shadeGroup(Graphics& target, int first, int last) const;
    int farDiscOf(int index) const;
    static void walkedShares(const PointArray& side, FloatArray& shares);

    Array<Ring> _discs;
    IntArray _segmentColors;
    IntArray _breaks;      ///< The discs at which the groups begin and end.
    IntArray _colorBreaks; ///< The same for the runs in which the tube draws itself.
    FloatArray _discShades;
    int _shadeColor = 0;

    // A group's crescent, kept from one drawing to the next so that drawing allocates nothing. Both sides run
    // from one horn to the other, the near one round the rim between them. Each step of the strip pairs a
    // point of one side with a point of the other.
    mutable PointArray _nearSide;
    mutable PointArray _farSide;
    mutable int _hornDisc = 0;
    mutable int _farDisc = 0;
    mutable int _farRimPoints = 0;
    mutable IntArray _discColors;   ///< The shaded colour of each disc of the group being drawn.
    mutable IntArray _vertexColors; ///< The shaded colour of each point of the group being drawn.
    mutable FloatArray _nearShares;
    mutable FloatArray _farShares;
    mutable IntArray _nearSteps;
    mutable IntArray _farSteps;
    mutable IntArray _drawnNear; ///< Which points of the near side the group is drawn through, in order.
    mutable IntArray _drawnFar;  ///< ...and then of the far side.
    mutable bool _stripFolds = false;
};

/// A hollow tube that is coloured by fractions of its length.
class ThreeDeeStripedTube : public ThreeDeeCurvableSleeveHollowTube {
public:
    using ThreeDeeCurvableSleeveHollowTube::ThreeDeeCurvableSleeveHollowTube;

    /// Includes the segments at both fractions.
    void addStripe(double from, double to, int color);

    /// Equal stripes over the whole tube, going round the colours from `firstColor`.
    void addStripes(int count, int firstColor, const IntArray& colors);
};

} // namespace quillory

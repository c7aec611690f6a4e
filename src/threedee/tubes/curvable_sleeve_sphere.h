#pragma once

#include "threedee/forms/three_dee_disc.h"
#include "threedee/three_dee_part.h"
#include "threedee/three_dee_point_set.h"
#include "threedee/tubes/tube_outline.h"

namespace quillory {

class BezierChain;
class CurveHandler;

/// A bendable tube through a row of balls, which are not drawn themselves. It is as thick from every side.
class BallTube : public ThreeDeePart {
public:
    const Ref<ThreeDeePoint>& getSegPoint(int index) const { return _centers[index]; }
    void setSegRad(int index, double radius) { _radii[index] = radius; }
    double getSegRad(int index) const { return _radii[index]; }

protected:
    BallTube(const Ref<ThreeDeePoint>& anchor, int numBalls);

    int numBalls() const { return _centers.count(); }
    Point2d screenCenter(int index) const { return _centers[index]->vPoint(); }
    double screenRadius(int index) const { return _radii[index] * _centers[index]->depth(); }

    /// Places the balls, and answers the outline, emptied.
    TubeOutline& beginOutline(const ThreeDeeTransform& transform);
    void addSegmentsBetweenBalls();

    PointPair tangentToBall(Point2d center, double radius, int ball, int side) const;

private:
    ThreeDeePointSet _centers;
    FloatArray _radii;
    TubeOutline _outline;
};

/// A ball tube with a colour for each segment, and optionally round ends.
class ThreeDeeCurvableSleeveSphere : public BallTube {
public:
    ThreeDeeCurvableSleeveSphere(const Ref<ThreeDeePoint>& anchor, int numSections, bool drawCaps);

    /// The position's y is the height.
    void setSegPos(int index, Point2d position);
    void setColor(int color) override { std::ranges::fill(_segColors, color); }
    void setSegColor(int segment, int color) { _segColors.set(segment, color); }

    void customRender(const ThreeDeeTransform& transform) override;

private:
    void drawCap(int index, int color);

    IntArray _segColors;
    bool _drawCaps = false;
};

/// A ball tube cut off flat, by a disc at each end. Section indices count the balls between the two.
class ThreeDeeCurvableSleevePseudoDiscCapped : public BallTube {
public:
    /// At least three sections, the caps included.
    ThreeDeeCurvableSleevePseudoDiscCapped(const Ref<ThreeDeePoint>& anchor, int numSections);

    void setSegPos(int index, double x, double y, double z) { getSegPoint(index)->setCoords(x, y, z); }
    const Ref<ThreeDeeDisc>& getCap(int index) const { return _caps[index]; }
    void setColors(int startCapColor, int bodyColor, int endCapColor);

    /// The stretch of the next spine that the tube will cover.
    void setRenderRange(double from, double to) { _renderRange = {from, to}; }

    /// Lays the tube along a path in x and z, with both caps facing into it.
    void setSpine(const BezierChain& path, const CurveHandler& radiusCurve, bool normalized = false);

    /// Runs along z and fills the band between two graphs, of which A is the upper.
    void setSpineFromBezierEdgePair(const BezierChain& edgeA, const BezierChain& edgeB);

    void customRender(const ThreeDeeTransform& transform) override;

private:
    double fractionOfBall(int index) const { return _renderRange.getBlend(ratio(index + 1, numBalls() + 1)); }

    std::array<Ref<ThreeDeeDisc>, 2> _caps;
    FloatPair _renderRange{0, 1};
    int _bodyColor = 0;
};

} // namespace quillory

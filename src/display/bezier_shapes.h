#pragma once

#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_point_batch.h"
#include "geometry/morph/bezier_sequence.h"
#include "runtime/hash.h"

// Display objects that show paths they share with their owner. They redraw only when asked.

namespace quillory {

/// A path filled as a polygon.
class BezierPathRender : public DepthShape {
public:
    explicit BezierPathRender(Ref<BezierPath> path, int pointsPerSegment = 5);

    void setColor(int color) { _fillColor = color; }
    void updateRender();

    int pointsPerSegment = 0; ///< A weighted path goes by its own samples instead.

private:
    Ref<BezierPath> _path;
    int _fillColor = 0xFFFFFF;
};

/// A path filled as curves, and outlined unless the thickness is 0.
class BezierLinkedShape : public Shape {
public:
    BezierLinkedShape(Ref<BezierPath> path, int color, double lineThickness, int lineColor);

    void redraw();

private:
    Ref<BezierPath> _path;
    int _color = 0;
    double _lineThickness = 0;
    int _lineColor = 0;
};

/// A band along a spine, with a half-width at each of a list of ascending raw fractions.
class BezierSleeve : public Shape {
public:
    BezierSleeve(int pointsPerSide, Ref<BezierPath> spine, Ref<FloatArray> halfWidths, Ref<FloatArray> progs);

    void redraw(int color) { redrawWithIndexBreaks(color, {}); }

    /// Fills the band in pieces, which meet at the given samples.
    void redrawWithIndexBreaks(int color, const IntArray& breaks);

    /// Places both edges on the spine as it is now.
    void preparePoints();

    /// Traces the piece from one sample up to, but not including, another.
    void renderBetweenIndices(int start, int end);

private:
    Ref<BezierPath> _spine;
    Ref<FloatArray> _halfWidths;
    Ref<FloatArray> _progs;
    BezierPointAngleBatch _batch;
    Array<PointPair> _edges;
};

/// A drawing that morphs through like groups, with a part for each of their paths.
class BezierGroupAnimation : public DepthContainer {
public:
    explicit BezierGroupAnimation(BezierGroups groups);

    void setProg(double prog) { _sequence->setProg(prog); }
    void updateRender();

    /// Lasts until the next `setProg`.
    void scaleContents(double factor) { _sequence->scalePoints(factor); }

    /// Null for an unknown label, which the setters below pass over.
    Ref<BezierPathRender> getShape(std::string_view label) const { return _pieces.getObject(label); }

    void setDefaultPointsPerSegment(int count);
    void setPointsPerSegment(std::string_view label, int count);
    void setPieceColor(std::string_view label, int color);
    void setPieceDepth(std::string_view label, double depth);

    /// Stacks the pieces, the first at the back.
    void setPieceDepthSequence(const Array<std::string>& labels);

    /// Gives each piece the colour of its name.
    template <class Palette>
    void setPalette(const Palette& palette) {
        for (const std::string& key : palette.getAllKeys())
            if (_pieces.containsKey(key)) setPieceColor(key, palette.getColor(key));
    }

private:
    Ref<BezierGroupSequence> _sequence;
    Hash<Ref<BezierPathRender>> _pieces;
};

namespace BezierShapeUtil {

/// A filled picture of the path as it is now, by its curves or through its weighted samples.
Ref<Shape> makeShapeWithCubicCurves(const BezierPath& path, int color = 0xFFFFFF);
Ref<Shape> makeShapeWithWeighting(const BezierPath& path, int color = 0xFFFFFF);

} // namespace BezierShapeUtil

} // namespace quillory

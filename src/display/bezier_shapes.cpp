/*
 * Draws Bezier paths into shapes: as polygons, as curves, as a band along a spine, or as a group
 * of morphing pieces. The linked classes hold the same path objects as their owner and draw
 * nothing in their constructors, so a change to a path or a setting shows only after the next
 * redraw or updateRender. BezierGroupAnimation builds one BezierPathRender for each path of its
 * sequence and passes settings on by label.
 */
#include "display/bezier_shapes.h"

#include "display/graphics.h"

namespace quillory {

BezierPathRender::BezierPathRender(Ref<BezierPath> path, int pointsPerSegment)
    : pointsPerSegment(pointsPerSegment), _path(std::move(path)) {}

void BezierPathRender::updateRender() {
    graphics().clearAndFill(_fillColor);
    // An unweighted path of 4 points at the default 5 a segment is drawn with 20 samples.
    _path->simpleDraw(graphics(), _path->isWeighted() ? _path->totalDistroPoints()
                                                      : pointsPerSegment * _path->numPoints());
}

BezierLinkedShape::BezierLinkedShape(Ref<BezierPath> path, int color, double lineThickness, int lineColor)
    : _path(std::move(path)), _color(color), _lineThickness(lineThickness), _lineColor(lineColor) {}

void BezierLinkedShape::redraw() {
    graphics().clearAndFill(_color);
    if (_lineThickness > 0) graphics().lineStyle(_lineThickness, _lineColor);
    _path->drawWithCubicCurves(graphics());
}

BezierSleeve::BezierSleeve(int pointsPerSide, Ref<BezierPath> spine, Ref<FloatArray> halfWidths,
                           Ref<FloatArray> progs)
    : _spine(std::move(spine)), _halfWidths(std::move(halfWidths)), _progs(std::move(progs)),
      _batch(pointsPerSide, true), _edges(Array<PointPair>::filled(pointsPerSide)) {}

// Breaks must ascend and be valid sample indices. With 10 samples and a break at 4, the pieces
// cover samples 0 to 4 and 4 to 9; both include sample 4, so no gap opens between them.
void BezierSleeve::redrawWithIndexBreaks(int color, const IntArray& breaks) {
    preparePoints();
    graphics().clear();
    int start = 0;
    for (const int joint : breaks) {
        graphics().beginFill(color);
        renderBetweenIndices(start, joint + 1);
        start = joint;
    }
    graphics().beginFill(color);
    renderBetweenIndices(start, _edges.count());
}

// Both lists need a value for each sample, and the fractions must ascend for the batch. At angle 0
// a half-width of 3 puts the edges at 3 and -3 across the spine, a band 6 wide.
void BezierSleeve::preparePoints() {
    const PointAnglePairs& places = _batch.processPointsAndAnglesWithAscendingProgs(*_spine, *_progs);
    for (int i = 0; i < _edges.count(); ++i) {
        const Point2d across = rotatePoint({0, (*_halfWidths)[i]}, places[i].ang);
        _edges[i] = {places[i].pt + across, places[i].pt - across};
    }
}

// Goes out along the A edge and back along the B edge to its starting point, which closes the
// outline. It relies on the edges from preparePoints and on a fill begun by the caller.
void BezierSleeve::renderBetweenIndices(int start, int end) {
    graphics().moveTo(_edges[start].pointB);
    for (int i = start; i < end; ++i)
        graphics().lineTo(_edges[i].pointA);
    for (int i = end - 1; i >= start; --i)
        graphics().lineTo(_edges[i].pointB);
}

BezierGroupAnimation::BezierGroupAnimation(BezierGroups groups)
    : _sequence(make<BezierGroupSequence>(std::move(groups))) {
    // Each piece shares its path with the sequence, so updateRender picks up the points as the
    // sequence last left them.
    for (const auto& path : _sequence->getPaths()) {
        const auto& piece = _pieces.addObject(path->label, make<BezierPathRender>(path));
        addPart(piece, piece);
    }
}

void BezierGroupAnimation::updateRender() {
    for (const auto& piece : _pieces.getAllObjects())
        piece->updateRender();
}

void BezierGroupAnimation::setDefaultPointsPerSegment(int count) {
    for (const auto& piece : _pieces.getAllObjects())
        piece->pointsPerSegment = count;
}

void BezierGroupAnimation::setPointsPerSegment(std::string_view label, int count) {
    if (const auto piece = getShape(label)) piece->pointsPerSegment = count;
}

void BezierGroupAnimation::setPieceColor(std::string_view label, int color) {
    if (const auto piece = getShape(label)) piece->setColor(color);
}

void BezierGroupAnimation::setPieceDepth(std::string_view label, double depth) {
    if (const auto piece = getShape(label)) piece->setDepth(depth);
    // The new depth has to be set before the parts are put in order again.
    updateDepths();
}

void BezierGroupAnimation::setPieceDepthSequence(const Array<std::string>& labels) {
    // An unknown label still uses up its depth, and a piece left out of the list keeps its old
    // one, which may equal a new one.
    for (int i = 0; i < labels.count(); ++i)
        if (const auto piece = getShape(labels[i])) piece->setDepth(i);
    updateDepths();
}

// Nothing ties the result to the path, so later changes to the path do not reach it.
Ref<Shape> BezierShapeUtil::makeShapeWithCubicCurves(const BezierPath& path, int color) {
    auto shape = make<Shape>();
    shape->graphics().beginFill(color);
    path.drawWithCubicCurves(shape->graphics());
    return shape;
}

Ref<Shape> BezierShapeUtil::makeShapeWithWeighting(const BezierPath& path, int color) {
    auto shape = make<Shape>();
    shape->graphics().beginFill(color);
    path.drawWithPointDistro(shape->graphics(), true, true);
    return shape;
}

} // namespace quillory

/*
 * Turns shapelets into clip-space vertices and strip indices in one shared bin. render brings the
 * points onto the stage and works out the colour, then picks a way of drawing by kind: strokes and
 * dots for lines, quads or zigzags for images, and fans, zigzags or clipped ears for fills. A
 * concave fill is found out by drawing its zigzag and watching which way the triangles turn; the
 * ears that replace it are kept with the shapelet for later frames. The scales from
 * setHalfStageSize go into the vertices, so a new size shows only in what is drawn after it.
 */
#include "render/batch/polygon_processor.h"

#include "display/atlas_entry.h"
#include "display/color_tools.h"
#include "display/display_parameters.h"
#include "display/shapelet.h"
#include "geometry/point_array.h"

namespace quillory {
namespace {

constexpr int PAPER_OFFSETS = 300;
constexpr double STAGE_UNITS_PER_PAGE = 4096;
constexpr double PAPER_MARGIN = 2; ///< Page units kept clear of the entries round the paper.
constexpr int DOT_POINTS = 16;

/// Visits the points of a polygon, with each step, in the order of a zigzag across it: first, last, second,
/// last but one... A triangle keeps its own order.
template <class Visit>
void walkZigzag(int count, int first, Visit visit) {
    if (count == 3) {
        for (int step = 0; step < count; ++step)
            visit(step, step);
        return;
    }
    // Five points from 0 are visited as 0, 4, 1, 3, 2, and from 2 as 2, 1, 3, 0, 4.
    int front = first;
    int back = (first == 0 ? count : first) - 1;
    int step = 0;
    for (; step + 1 < count; step += 2) {
        visit(step, front);
        visit(step + 1, back);
        front = front + 1 == count ? 0 : front + 1;
        back = (back == 0 ? count : back) - 1;
    }
    if (step < count) visit(step, front);
}

/// A zigzag whose triangles all turn one way covers exactly the outline; any other folds out over its edge.
class ZigzagTurns {
public:
    /// The points come in the zigzag's order.
    void add(Point2d point) {
        if (_seen >= 2) {
            // Triangles of a strip turn left and right by turns, so every second sign is flipped.
            // For a unit square, visited as (0,0), (0,1), (1,0), (1,1), the bare products are -1
            // and 1; after the flip both count the same way.
            const double turn =
                cross(_last - _beforeLast, point - _beforeLast) * signFromBool(_seen % 2 == 0);
            (turn > 0 ? _oneWay : _otherWay) += std::abs(turn);
        }
        _beforeLast = std::exchange(_last, point);
        ++_seen;
    }

    bool foldOver() const {
        constexpr double ROUNDING_NOISE = 1e-9;
        // Either way may win, so a mirrored shape passes too. Sums of 5 and 1 mean a fold, while
        // an outline with no area gives 0 > 0 and does not.
        return std::min(_oneWay, _otherWay) > (_oneWay + _otherWay) * ROUNDING_NOISE;
    }

private:
    Point2d _beforeLast;
    Point2d _last;
    int _seen = 0;
    double _oneWay = 0;
    double _otherWay = 0;
};

Point2d meanOf(const Array<Point2d>& points) {
    Point2d sum;
    for (const Point2d point : points)
        sum += point;
    return sum / points.count();
}

/// Clockwise from the top left, as shares of the width and the height.
constexpr Point2d UNIT_CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Corners 0, 1, 3 and 1, 3, 2 cover the quad; taken as 0, 1, 2, 3, the two triangles would overlap
// and leave a part bare.
constexpr int QUAD_STRIP_ORDER[] = {0, 1, 3, 2};

Point2d cornerOnPage(const AtlasEntry& image, int corner) {
    return {image.x + image.w * UNIT_CORNERS[corner].x, image.y + image.h * UNIT_CORNERS[corner].y};
}

} // namespace

void PolygonProcessor::setHalfStageSize(int halfWidth, int halfHeight) {
    _clipPerUnit = {1.0 / halfWidth, 1.0 / halfHeight};

    // On a stage too large for the paper, the grain is stretched to fit.
    const double acrossPage = (ATLAS_PAPER_RIGHT - PAPER_MARGIN) / ATLAS_PAGE_UNITS;
    const double upPage = (ATLAS_PAGE_UNITS - ATLAS_PAPER_TOP - PAPER_MARGIN) / ATLAS_PAGE_UNITS;
    _paperPerUnit = std::min({1 / STAGE_UNITS_PER_PAGE, acrossPage / (2 * halfWidth + PAPER_OFFSETS),
                              upPage / (2 * halfHeight + PAPER_OFFSETS)});
}

// With a half width of 400, x of 0, 400 and 800 become -1, 0 and 1. Height is turned over, since
// clip space counts upward.
Vertex PolygonProcessor::texturedVertex(Point2d place, PackedColor color, Point2d pagePlace) const {
    return {static_cast<float>(place.x * _clipPerUnit.x - 1),
            static_cast<float>(1 - place.y * _clipPerUnit.y), color,
            static_cast<float>(pagePlace.x / ATLAS_PAGE_UNITS),
            static_cast<float>(pagePlace.y / ATLAS_PAGE_UNITS)};
}

Vertex PolygonProcessor::plainVertex(Point2d place, PackedColor color) const {
    const Point2d onPaper{(_paperOffset + place.x) * _paperPerUnit,
                          1 - (_paperOffset + place.y) * _paperPerUnit};
    return texturedVertex(place, color, onPaper * ATLAS_PAGE_UNITS);
}

void PolygonProcessor::render(const Shapelet& shapelet, const DisplayParameters& params, int textureAlignID) {
    if (shapelet.points.count() < 2) return;
    const Matrix2d& matrix = params.displayMatrix;
    _stagePoints.match(shapelet.points);
    for (Point2d& point : _stagePoints)
        point = matrix.transformPoint(point);

    const double alpha = params.concatenatedAlpha * shapelet.alpha;
    const int color = params.processFinalColor(shapelet.color);
    const PackedColor packed = ColorTools::applyAlpha(alpha, color);
    switch (shapelet.kind) {
    case Shapelet::Kind::Line: return renderLine(shapelet, matrix.a, packed);
    case Shapelet::Kind::BitmapQuad: return renderFlexibleQuad(shapelet, packed);
    case Shapelet::Kind::BitmapSample: return renderSampledBitmap(shapelet, packed);
    case Shapelet::Kind::Fill:
        if (!shapelet.vertexColors.isEmpty()) return renderGradientPolygon(shapelet, params, alpha);
        // Without an ID to align by, the final colour picks the offset, so fills of one colour
        // share it and their grain runs on from one to the next.
        _paperOffset = wrapIndex(textureAlignID == -1 ? color : textureAlignID, PAPER_OFFSETS);
        return renderSolidPolygon(shapelet, matrix, packed);
    }
}

template <class VertexAt>
void PolygonProcessor::renderZigzag(int count, int first, VertexAt vertexAt) {
    _bin.open();
    const std::span<Vertex> strip = _bin.writeMany(count);
    walkZigzag(count, first, [&](int step, int i) { strip[step] = vertexAt(i); });
    _bin.close();
}

void PolygonProcessor::renderSolidPolygon(const Shapelet& fill, const Matrix2d& matrix, PackedColor color) {
    const FillLayout& layout = fill.layout;
    const int count = _stagePoints.count();
    if (layout.drawToCenter) return renderFanFromPoint(meanOf(_stagePoints), _stagePoints, color);
    if (layout.customFocalCoords)
        return renderFanFromPoint(matrix.transformPoint(*layout.customFocalCoords), _stagePoints, color);
    if (layout.focalIndex != FillLayout::NO_FOCAL_INDEX)
        return renderFanFromIndex(wrapIndex(layout.focalIndex, count), color);

    // The test uses the shapelet's own points, so moving or turning the object keeps the cut; an
    // empty cut fails it.
    if (count > 3 && EarClipper::stillCovers(fill.earCut, fill.points))
        return renderClippedEars(fill.earCut, color);

    // Most fills are convex, and the zigzag that draws them is also the test of whether it can.
    fill.earCut.clear();
    const VertexBin::Mark beforeZigzag = _bin.mark();
    const bool foldsOver = renderZigzagFill(wrapIndex(layout.firstRenderVertex, count), color);
    // If no cut can be made, earCut is left empty and the zigzag already in the bin stays.
    if (count > 3 && foldsOver && _earClipper.triangulate(fill.points, fill.earCut)) {
        _bin.rewind(beforeZigzag);
        renderClippedEars(fill.earCut, color);
    }
}

bool PolygonProcessor::renderZigzagFill(int first, PackedColor color) {
    ZigzagTurns turns;
    renderZigzag(_stagePoints.count(), first, [&](int i) {
        turns.add(_stagePoints[i]);
        return plainVertex(_stagePoints[i], color);
    });
    return turns.foldOver();
}

void PolygonProcessor::renderGradientPolygon(const Shapelet& fill, const DisplayParameters& params,
                                             double alpha) {
    // Neighbouring points most often share a colour, which is then worked out once.
    _stageColors.clear();
    int lastColor = 0;
    PackedColor packed = 0;
    for (int i = 0; i < _stagePoints.count(); ++i) {
        const int color = fill.getVertexColor(i);
        // Without the test for i == 0, a first colour of 0 would match the starting value of
        // lastColor and leave packed at 0.
        if (i == 0 || color != lastColor)
            packed = ColorTools::applyAlpha(alpha, params.processFinalColor(color));
        lastColor = color;
        _stageColors.push(packed);
    }
    renderZigzag(_stagePoints.count(), 0,
                 [&](int i) { return plainVertex(_stagePoints[i], _stageColors[i]); });
}

template <class RimAt>
void PolygonProcessor::renderFan(Point2d hub, int rimCount, bool isClosed, PackedColor color, RimAt rimAt) {
    const int hubIndex = _bin.open();
    _bin.addVertex(plainVertex(hub, color));
    // The hub's index goes before every rim point. A closed rim of 3 gives h, h+1, h, h+2, h, h+3,
    // h, h+1: three real triangles, with flat ones between them that draw nothing.
    for (int i = 0; i < rimCount; ++i) {
        _bin.addIndex(hubIndex);
        _bin.write(plainVertex(rimAt(i), color));
    }
    if (isClosed) {
        _bin.addIndex(hubIndex);
        _bin.addIndex(hubIndex + 1);
    }
    _bin.close();
}

void PolygonProcessor::renderFanFromPoint(Point2d center, Points rim, PackedColor color) {
    renderFan(center, static_cast<int>(rim.size()), true, color, [&](int i) { return rim[i]; });
}

void PolygonProcessor::renderFanFromIndex(int focalIndex, PackedColor color) {
    const int count = _stagePoints.count();
    // The rim starts after the focal point and leaves it out: for 5 points and focal index 3 it is
    // 4, 0, 1, 2. It stays open, as its ends already join the hub.
    renderFan(_stagePoints[focalIndex], count - 1, false, color,
              [&](int i) { return _stagePoints[(focalIndex + 1 + i) % count]; });
}

void PolygonProcessor::renderClippedEars(const EarCut& cut, PackedColor color) {
    const int base = _bin.vertexCount();
    for (const Point2d point : _stagePoints)
        _bin.addVertex(plainVertex(point, color));
    // Doubling the ends turns loose triangles into one strip: in a a b c c d d e f f, only a b c
    // and d e f have any area.
    for (const auto& [a, b, c] : cut.triangles)
        for (const int corner : {a, a, b, c, c})
            _bin.addIndex(base + corner);
}

void PolygonProcessor::renderLine(const Shapelet& line, double widthScale, PackedColor color) {
    const double radius = line.thickness * widthScale / 2;
    if (line.isDashed) return renderDashes(line, radius, color);
    const bool isClosed = line.doCaps && line.points.first() == line.points.last();
    // Joints put a dot on every point, ends included, and a closed line has no ends, so neither
    // needs these.
    const bool hasEndDots = line.doCaps && !line.doJoints && !isClosed;

    if (hasEndDots) renderDot(_stagePoints.first(), radius, color);
    renderStroke(_stagePoints, radius, color, isClosed);
    if (hasEndDots) renderDot(_stagePoints.last(), radius, color);

    if (!line.doJoints) return;
    for (const Point2d joint : _stagePoints)
        renderDot(joint, radius, color);
}

void PolygonProcessor::renderDashes(const Shapelet& line, double radius, PackedColor color) {
    const Points all = _stagePoints;
    int first = 0;
    for (int dash = 0; dash <= line.dashStarts.count(); ++dash) {
        // With 10 points and dashStarts of 4 and 7, the dashes are points 0 to 3, 4 to 6 and 7 to
        // 9; the extra pass of the loop draws the last.
        const int end = dash < line.dashStarts.count() ? line.dashStarts[dash] : _stagePoints.count();
        if (end - first >= 2) renderStroke(all.subspan(first, end - first), radius, color, false);
        first = end;
    }
}

void PolygonProcessor::renderStroke(Points points, double radius, PackedColor color, bool isClosed) {
    const int start = _bin.open();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point2d along = scalePointToLength(points[i] - points[i - 1], radius);
        const Point2d side{-along.y, along.x};
        // From (0,0) to (10,0) with radius 2 this writes (0,2), (0,-2), (10,2), (10,-2). The next
        // piece starts with a pair of its own at the shared point, and the strip between both
        // pairs fills the corner.
        for (const Point2d end : {points[i - 1], points[i]}) {
            _bin.write(plainVertex(end + side, color));
            _bin.write(plainVertex(end - side, color));
        }
    }
    if (isClosed) {
        _bin.addIndex(start);
        _bin.addIndex(start + 1);
    }
    _bin.close();
}

void PolygonProcessor::renderDot(Point2d center, double radius, PackedColor color) {
    static const PointArray unitRim = makeCirclePoints(DOT_POINTS, 1);
    std::array<Point2d, DOT_POINTS> rim;
    for (int i = 0; i < DOT_POINTS; ++i)
        rim[i] = center + unitRim[i] * radius;
    renderFanFromPoint(center, rim, color);
}

void PolygonProcessor::renderFlexibleQuad(const Shapelet& quad, PackedColor color) {
    if (!quad.image || _stagePoints.count() < 4) return;
    _bin.open();
    for (const int i : QUAD_STRIP_ORDER) {
        // The sequence is half a turn off from UNIT_CORNERS: a 0 means corner 2, the bottom right,
        // and a 3 means corner 1.
        const int corner = wrapIndex(quad.bitmapDrawSequence[i] + 2, 4);
        _bin.write(texturedVertex(_stagePoints[i], color, cornerOnPage(*quad.image, corner)));
    }
    _bin.close();
}

void PolygonProcessor::renderSampledBitmap(const Shapelet& cutOut, PackedColor color) {
    if (!cutOut.image) return;
    // sampleMatrix places the image in the shapelet's own space, so its inverse finds the spot of
    // the image under each point. The points are taken as they were before the display matrix, and
    // so the picture moves with the shape.
    const Matrix2d toImage = cutOut.sampleMatrix.inverted();
    const Point2d imageOrigin = cornerOnPage(*cutOut.image, 0);
    renderZigzag(_stagePoints.count(), 0, [&](int i) {
        return texturedVertex(_stagePoints[i], color, imageOrigin + toImage.transformPoint(cutOut.points[i]));
    });
}

void PolygonProcessor::renderQuadTexture(const Matrix2d& matrix, const AtlasEntry& image, int color,
                                         double alpha) {
    renderQuadGradient(matrix, image, {color, color, color, color}, alpha);
}

void PolygonProcessor::renderQuadGradient(const Matrix2d& matrix, const AtlasEntry& image,
                                          const std::array<int, 4>& colors, double alpha) {
    // The image is centred on the matrix's origin: one of 40 by 20 has its top left at (-20,-10)
    // before the matrix.
    const Point2d middle = (cornerOnPage(image, 0) + cornerOnPage(image, 2)) / 2;
    _bin.open();
    for (const int i : QUAD_STRIP_ORDER) {
        const Point2d onPage = cornerOnPage(image, i);
        _bin.write(texturedVertex(matrix.transformPoint(onPage - middle),
                                  ColorTools::applyAlpha(alpha, colors[i]), onPage));
    }
    _bin.close();
}

} // namespace quillory

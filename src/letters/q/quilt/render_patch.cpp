/*
 * Draws a patch as a padded square with a figure, a stitched seam, specks and a shadow, stretched
 * to whatever four corners it is given. Surface points are stored once, as fractions of two
 * triangles that meet along a diagonal. For each drawing the fractions become places between the
 * current corners, the wave and the cushion's depth are added, the points are projected, and only
 * then are the shapes filled. The corners are shared with the caller and must be set before the
 * first render().
 */
#include "letters/q/quilt/render_patch.h"

#include "display/color_tools.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/points/point_set.h"
#include "letters/q/quilt/quilt_handler.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_point_set.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

constexpr double CUSHION_DEPTH = 20;
constexpr double EDGE_SNAP = 0.005;
constexpr double SPECK_ALPHA = 0.35;
constexpr double SHADOW_ALPHA = 0.25;
constexpr double SPECK_CIRCLE_RESOLUTION = 0.25;
constexpr double SEAM_INSET = 0.07;  ///< Of the way from the square's edge to its middle.
constexpr double SEAM_STITCH = 0.55; ///< Of each step along the edge that the thread covers.
constexpr double SEAM_WEIGHT = 1.6;
constexpr double SEAM_ALPHA = 0.6;
constexpr int SEAM_THREAD = 0xFFF6E0;
/// Of each step, how far a stitch runs on past either end of its share: about half the thread's weight.
constexpr double SEAM_END_REACH = 0.05;

double cushionEdge(double t) {
    return curveEaseIn(curveEaseIn(t));
}

} // namespace

// The points must be located beforehand, because their projected places and depths are read here.
// Fewer than two points draw nothing, which also keeps the average from dividing by zero.
void drawRunningStitch(Graphics& pen, const ThreeDeePointList& outline, int thread, double alpha) {
    if (alpha <= 0 || outline.count() < 2) return;
    Point2d middle;
    double depth = 0;
    for (const auto& point : outline) {
        middle += point->vPoint() / static_cast<double>(outline.count());
        depth += point->depth() / outline.count();
    }
    const auto inset = [&](const ThreeDeePoint& p) {
        return p.vPoint() + (middle - p.vPoint()) * SEAM_INSET;
    };
    // One weight for the whole outline, which stands at nearly one depth.
    const double weight = SEAM_WEIGHT * depth;
    pen.dashStyle(weight, thread, alpha);
    Point2d from = inset(*outline.first());
    for (int i = 1; i <= outline.count(); ++i) {
        const Point2d to = inset(*outline[i % outline.count()]);
        const Point2d step = to - from;
        // On a step 10 long the stitch runs from -0.5 to 6 and the next one begins at 9.5, leaving
        // a gap of 3.5. The modulus above brings the last step back to the first point.
        pen.moveTo(from - step * SEAM_END_REACH);
        pen.lineTo(from + step * (SEAM_STITCH + SEAM_END_REACH));
        from = to;
    }
    pen.endLine();
}

void QuiltPoint::drawSpeckToGraphics(Graphics& graphics) const {
    graphics.drawCircle(surfacePoint->vx, surfacePoint->vy, surfacePoint->depth());
}

LocationTriangle::LocationTriangle(const Array<QuiltPoint*>& points, Point2d registration, double w, double h)
    : _linkedVectors(points.copy()) {
    for (QuiltPoint* point : _linkedVectors) {
        // Points within 0.005 of an edge, or beyond it, are put exactly on it. With w = 100 and
        // the edge at -50, both -49.6 (0.004) and -50.3 (-0.003) become 0.
        auto snap = [](double f) { return f < EDGE_SNAP ? 0 : f > 1 - EDGE_SNAP ? 1 : f; };
        const double fx = snap((point->basePoint->x - registration.x) / w);
        const double fy = snap((point->basePoint->y - registration.y) / h);
        _posData.push({fx, fy});
        point->initZ = getZValForXYFrac(fx, fy);
    }
}

double LocationTriangle::getZValForXYFrac(double fx, double fy) {
    // Zero along the edges and -20 in the middle, where both factors are 1. Counting from the
    // opposite side changes nothing, as 0.2 and 0.8 both give 0.6, so the two triangles can share
    // the formula though they start from opposite corners.
    return -CUSHION_DEPTH * (1 - cushionEdge(2 * std::abs(fx - 0.5))) *
           (1 - cushionEdge(2 * std::abs(fy - 0.5)));
}

void LocationTriangle::setCorners(Ref<Vector2d> registration, Ref<Vector2d> xCorner, Ref<Vector2d> yCorner) {
    _regPt = std::move(registration);
    _xPt = std::move(xCorner);
    _yPt = std::move(yCorner);
}

void LocationTriangle::updateVectors(double fade) {
    const Point2d r = _regPt->toPoint();
    const Point2d alongX = _xPt->toPoint() - r;
    const Point2d alongY = _yPt->toPoint() - r;
    for (int i = 0; i < _linkedVectors.count(); ++i) {
        const Point2d f = _posData[i];
        const Point2d place = r + alongX * f.x + alongY * f.y;
        QuiltPoint& point = *_linkedVectors[i];
        point.basePoint->x = place.x;
        point.basePoint->y = place.y;
        point.surfacePoint->z = point.initZ * fade;
    }
}

RenderPatch::RenderPatch(const Ref<ThreeDeePoint>& anchor, const BezierPath& cellPath, double unitSize,
                         double yOffset, Colors colors)
    : ThreeDeePart(anchor), _unitSize(unitSize), _yOffset(yOffset), _colors(colors) {
    setFadeIn(0);
    const Ref<PointSet> outline = PointSet::makeFromWeightedBezierPath(cellPath, true);
    for (const Point2d p : outline->getPoints()) {
        QuiltPoint& point = makeQuiltSurfacePoint(p.x, p.y);
        _shapePoints.push(&point);
        _shapeSurfacePoints.push(point.surfacePoint);
    }
    // Edge and shadow points share one index, which placeEdges() relies on. Shadow points stay out
    // of _allBasePoints because they follow the quilt's transform and full wave, not the patch's
    // own.
    for (int i = 0; i < 4 * NUM_VECS_PER_EDGE; ++i) {
        _edgeVectors.push(make<ThreeDeePoint>(anchorPoint));
        _allBasePoints.push(_edgeVectors.last());
        QuiltPoint& shadow = _quiltPoints.emplace_back(anchorPoint);
        _shadowPoints.push(&shadow);
        _shadowSurfacePoints.push(shadow.surfacePoint);
    }

    // A cross of stitches through the middle.
    for (int k = 0; k < 9; ++k)
        addSpeck(0.5, 0.05 + 0.11 * k);
    // The fifth speck of this row would stand at (0.49, 0.5), almost on top of the column's (0.5,
    // 0.49), so it is left out.
    for (int k = 0; k < 9; ++k)
        if (k != 4) addSpeck(0.05 + 0.11 * k, 0.5);

    const double half = unitSize / 2;
    // Built last, since each triangle copies its list of points and works out their fractions
    // once; a point added later would not be moved.
    _leftTriangle.emplace(_leftVectors, Point2d{-half, -half}, unitSize, unitSize);
    _rightTriangle.emplace(_rightVectors, Point2d{half, half}, -unitSize, -unitSize);
}

QuiltPoint& RenderPatch::makeQuiltSurfacePoint(double x, double y) {
    // Several lists keep pointers to these elements, so _quiltPoints must be a container that
    // leaves them in place as it grows.
    QuiltPoint& point = _quiltPoints.emplace_back(anchorPoint);
    point.basePoint->setCoords(x, y, 0);
    (x + y >= 0 ? _rightVectors : _leftVectors).push(&point);
    _allBasePoints.push(point.basePoint);
    return point;
}

void RenderPatch::addSpeck(double fx, double fy) {
    _specks.push(&makeQuiltSurfacePoint(_unitSize * fx - _unitSize / 2, _unitSize * fy - _unitSize / 2));
}

void RenderPatch::setCorners(const PatchCorners& corners) {
    _corners = corners;
    // The left half hangs from the top-left corner and the right half from the bottom-right one.
    // Both use corners 1 and 3 as their ends, so they agree along the diagonal and the surface
    // does not tear when the square is skewed.
    _leftTriangle->setCorners(corners[0], corners[1], corners[3]);
    _rightTriangle->setCorners(corners[2], corners[3], corners[1]);
}

void RenderPatch::setFadeIn(double fade) {
    _fadeInProg = fade;
    _bgColor = blendColors(_colors.initBg, _colors.endBg, fade);
    _fgColor = blendColors(_colors.initFg, _colors.endFg, fade);
}

std::array<Point2d, 4> RenderPatch::cornerPlaces() const {
    return {_corners[0]->toPoint(), _corners[1]->toPoint(), _corners[2]->toPoint(), _corners[3]->toPoint()};
}

/// The square's outline, and below it the outline of its shadow.
void RenderPatch::placeEdges(double blend, bool withShadow) {
    for (int e = 0; e < 4; ++e) {
        // The edges run from corner 1 round to corner 1 again. Each leaves out its end point,
        // which is the next edge's first, so no corner is doubled.
        const Point2d from = _corners[(e + 1) % 4]->toPoint();
        const Point2d to = _corners[(e + 2) % 4]->toPoint();
        for (int i = 0; i < NUM_VECS_PER_EDGE; ++i) {
            const Point2d p = from + (to - from) * (static_cast<double>(i) / NUM_VECS_PER_EDGE);
            const int index = NUM_VECS_PER_EDGE * e + i;
            _edgeVectors[index]->x = p.x;
            _edgeVectors[index]->y = p.y;
            if (!withShadow) continue;
            const Ref<ThreeDeePoint>& shadow = _shadowPoints[index]->basePoint;
            // The shift shrinks as the patch settles: at blend 0.5 half of it is left, at 1 none.
            shadow->x = p.x + SHADOW_SHIFT_X * (1 - blend);
            shadow->y = p.y + SHADOW_SHIFT_Y * (1 - blend);
        }
    }
}

/// The shadow lies on the quilt, and so over the cushions of its cells.
void RenderPatch::dropShadowOntoQuilt(const ThreeDeeTransform& quiltTransform) {
    const double cell = QuiltHandler::QUILT_UNIT_SIZE;
    for (QuiltPoint* point : _shadowPoints) {
        ThreeDeePoint& base = *point->basePoint;
        base.z = QuiltHandler::getFlowAtCoords(base.x, base.y, 1);
        base.customLocate(quiltTransform);
        double bx = base.x;
        double by = base.y - _yOffset;
        // std::fmod keeps the sign of a negative number, so the value is first raised to zero or
        // more. With a cell of 135, x = -30 becomes 105, a fraction of about 0.78 across its cell.
        while (bx < 0)
            bx += cell;
        while (by < 0)
            by += cell;
        point->surfacePoint->z =
            LocationTriangle::getZValForXYFrac(std::fmod(bx, cell) / cell, std::fmod(by, cell) / cell);
        point->surfacePoint->customLocate(quiltTransform);
    }
}

void RenderPatch::render(const ThreeDeeTransform& transform, const ThreeDeeTransform& quiltTransform,
                         double fade, double blend, double shadow, Graphics& shadowGraphics) {
    // Whatever changes the look of a resting patch has to be in Drawn, or the early return keeps
    // the old picture. Above blend 0 the breeze moves the points even while these values stay
    // equal.
    const Drawn now{cornerPlaces(), _fadeInProg, fade, blend, shadow};
    // Flat on the floor, out of the breeze and casting no shadow, a patch that has not moved looks as it did.
    if (blend == 0 && shadow == 0 && now == _drawn) return;
    _drawn = now;
    placePoints(transform, quiltTransform, blend, shadow);
    drawPatch(fade, shadow, shadowGraphics);
}

/// Lifts the patch into the breeze and onto its place, and its shadow onto the quilt.
void RenderPatch::placePoints(const ThreeDeeTransform& transform, const ThreeDeeTransform& quiltTransform,
                              double blend, double shadow) {
    // The order matters: the wave is computed from x and y, so triangles and edges are placed
    // first, and projection comes after every height is set.
    _leftTriangle->updateVectors(_fadeInProg);
    _rightTriangle->updateVectors(_fadeInProg);
    placeEdges(blend, shadow > 0);
    for (const auto& point : _allBasePoints)
        point->z = QuiltHandler::getFlowAtCoords(point->x, point->y, blend);
    if (shadow > 0) dropShadowOntoQuilt(quiltTransform);

    customLocatePoints(_allBasePoints, transform);
    // A copy takes the extra turn of 22.5 degrees, so the base points keep the caller's transform
    // and only the surface points are turned.
    ThreeDeeTransform surfaceTransform(transform);
    surfaceTransform.insertRotation(rote3dAboutZ(PI / 8));
    for (QuiltPoint* speck : _specks)
        speck->surfacePoint->customLocate(surfaceTransform);
    customLocatePoints(_shapeSurfacePoints, surfaceTransform);
}

void RenderPatch::drawPatch(double fade, double shadow, Graphics& shadowGraphics) {
    Graphics& pen = graphics();
    pen.clear();
    if (shadow > 0) {
        // These graphics come from the caller and are only added to, while the patch's own are
        // cleared for each drawing.
        shadowGraphics.beginFill(0, shadow * SHADOW_ALPHA * _fadeInProg);
        ThreeDeeDrawUtil::renderCircuit(shadowGraphics, _shadowSurfacePoints);
    }
    pen.beginFill(_bgColor);
    ThreeDeeDrawUtil::renderCircuit(pen, _edgeVectors);
    pen.beginFill(_fgColor);
    ThreeDeeDrawUtil::renderCircuit(pen, _shapeSurfacePoints);

    // QuiltPatch passes as fade the value it also gives to setFadeIn(), so the thread comes in
    // with its square: halfway, 0.6 * 0.5 * 0.5 = 0.15. The specks below follow the same rule.
    drawRunningStitch(pen, _edgeVectors, SEAM_THREAD, SEAM_ALPHA * fade * _fadeInProg);

    pen.setCircleResolution(SPECK_CIRCLE_RESOLUTION);
    for (QuiltPoint* speck : _specks) {
        pen.beginFill(0, SPECK_ALPHA * fade * _fadeInProg);
        speck->drawSpeckToGraphics(pen);
    }
    // Set back so that the coarser circles serve the specks alone.
    pen.setCircleResolution(1);
}

} // namespace quillory::letter_q

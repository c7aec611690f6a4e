/*
 * Records drawing calls as shapelets in a pool, of which the first `_activeCount` make up the
 * drawing. Opening a fill or a line claims the next shapelet and remembers its index, and pen
 * movements then append points to whichever of the two is open. Curves, circles and rectangles are
 * all broken down into such points. So a style must be opened before the pen moves, or the points
 * go nowhere. Changes to points also drop the cached bounds.
 */
#include "display/graphics.h"

#include "display/atlas_library.h"

namespace quillory {
namespace {

constexpr int CIRCLE_POINTS = 48;

const std::array<Point2d, CIRCLE_POINTS>& unitCircle() {
    static const auto directions = [] {
        std::array<Point2d, CIRCLE_POINTS> all;
        for (int i = 0; i < CIRCLE_POINTS; ++i)
            all[i] = polarToPoint(1, TWO_PI * ratio(i, CIRCLE_POINTS));
        return all;
    }();
    return directions;
}

/// Out of the way of the plain fill's next point, which is by far the commoner.
[[gnu::noinline]] void shadeNextPoint(Shapelet& shape, const GradientBox& field, Point2d point) {
    shape.setVertexColor(shape.points.count(), field.getColor(point));
}

// Turns a resolution into a stride through the 48 points: 0.5 gives a stride of 2 and so 24
// points, and 0.3 gives 4 and so 12.
int circleStepFor(double resolution) {
    return std::clamp(ceilToInt(1 / resolution), 1, CIRCLE_POINTS);
}

} // namespace

// The pool keeps its length, and its shapelets are reset only when they are opened again.
void Graphics::clear() {
    _activeCount = 0;
    _isDrawingFill = _isDrawingLine = _hasGradientField = false;
    markChanged();
}

void Graphics::markChanged() {
    _isDirty = true;
    _internalBoundsUpToDate = false;
}

// The pool grows but never shrinks. Raising the count within the pool brings shapelets back as
// they were left.
void Graphics::setShapeletCount(int count) {
    _activeCount = count;
    if (count > _pool.count()) _pool.setLength(count);
    markChanged();
}

// Growing the pool may move its shapelets, so callers keep an index and must not hold a reference
// across this call.
int Graphics::openShapelet(Shapelet::Kind kind, int color, double alpha) {
    const int index = _activeCount;
    setShapeletCount(index + 1);
    _pool[index].reset(kind, color, alpha, _defaultLayout);
    return index;
}

Shapelet& Graphics::openFill(Shapelet::Kind kind, int color, double alpha) {
    _fillIndex = openShapelet(kind, color, alpha);
    _isDrawingFill = true;
    return fill();
}

void Graphics::lineStyle(double thickness, int color, double alpha, bool caps, bool joints) {
    const bool carriesOn = _isDrawingLine && !line().points.isEmpty();
    // Copied before the new shapelet opens, since that changes which one `line()` means.
    const Point2d pen = carriesOn ? line().getCurrPos() : Point2d{};
    _lineIndex = openShapelet(Shapelet::Kind::Line, color, alpha);
    _isDrawingLine = true;
    line().thickness = thickness;
    line().doCaps = caps;
    line().doJoints = joints;
    if (carriesOn) line().points.push(pen);
}

void Graphics::dashStyle(double thickness, int color, double alpha) {
    // Without this, `lineStyle` would copy the old line's last point in as the start of the first
    // dash.
    endLine();
    lineStyle(thickness, color, alpha, CapsStyle::NONE, JointStyle::BEVEL);
    line().isDashed = true;
}

void Graphics::beginFill(int color, double alpha) {
    _hasGradientField = false;
    openFill(Shapelet::Kind::Fill, color, alpha);
}

void Graphics::beginBitmapFill(std::string_view imageName, int color, double alpha, CornerCodes corners) {
    Shapelet& quad = openFill(Shapelet::Kind::BitmapQuad, color, alpha);
    quad.image = AtlasLibrary::getAtlasEntryForName(imageName);
    quad.bitmapDrawSequence = corners;
}

void Graphics::beginBitmapSampleFill(std::string_view imageName, int color, const Matrix2d& matrix) {
    Shapelet& cutOut = openFill(Shapelet::Kind::BitmapSample, color, 1);
    cutOut.image = AtlasLibrary::getAtlasEntryForName(imageName);
    cutOut.sampleMatrix = matrix;
}

void Graphics::setGradientField(const Matrix2d& matrix, const IntArray& colors, const FloatArray& ratios) {
    if (!_gradientField) _gradientField = std::make_unique<GradientBox>();
    _gradientField->set(matrix, colors, ratios);
    _hasGradientField = true;
}

void Graphics::setVertexColor(int index, int color) {
    if (_isDrawingFill) overrideVertexColor(index, color);
}

void Graphics::setVertexColors(const IntArray& colors) {
    if (!_isDrawingFill) return;
    IntArray& own = fill().vertexColors;
    // Colours past the end of the given list survive: with six of its own and four given, the fill
    // keeps its last two.
    if (own.count() <= colors.count())
        own.match(colors);
    else
        std::copy(colors.begin(), colors.end(), own.begin());
    _isDirty = true;
}

void Graphics::overrideVertexColor(int index, int color) {
    if (_fillIndex < 0) return;
    fill().setVertexColor(index, color);
    // A colour moves no point, so the cached bounds stay valid and `markChanged` is not needed.
    _isDirty = true;
}

inline void Graphics::addFillPoint(Point2d point) {
    Shapelet& shape = fill();
    // Must run before the push, because it takes the current point count as the new point's index.
    if (_hasGradientField) shadeNextPoint(shape, *_gradientField, point);
    shape.points.push(point);
}

void Graphics::moveTo(double x, double y) {
    if (_isDrawingLine && !line().points.isEmpty()) {
        if (line().isDashed) {
            // The count is the index of the point that `lineTo` is about to add, which is where
            // the new dash starts.
            line().dashStarts.push(line().points.count());
        } else {
            // Ending the line first stops `lineStyle` from carrying its last point over, which
            // would join the two strokes.
            endLine();
            lineStyle(line().thickness, line().color, line().alpha, line().doCaps);
        }
    }
    lineTo(x, y);
}

void Graphics::lineTo(double x, double y) {
    if (_isDrawingFill) addFillPoint({x, y});
    if (_isDrawingLine) line().points.push({x, y});
    markChanged();
}

Point2d Graphics::penPosition() const {
    // With both open, the fill decides where the pen is.
    if (_isDrawingFill) return _pool[_fillIndex].getCurrPos();
    return _isDrawingLine ? _pool[_lineIndex].getCurrPos() : Point2d{};
}

void Graphics::curveTo(Point2d control, Point2d end, int segments) {
    // Raises the quadratic curve to the same curve in cubic form. From (0, 0) by way of (30, 30)
    // to (60, 0), the cubic controls are (20, 20) and (40, 20).
    cubicCurveTo((penPosition() + control * 2) / 3, (control * 2 + end) / 3, end, segments);
}

void Graphics::cubicCurveTo(Point2d control1, Point2d control2, Point2d end, int segments) {
    // Read once before the loop, because every `lineTo` moves the pen. The start itself is not
    // added again, and the last step, at t = 1, lands on the end.
    const Point2d start = penPosition();
    for (int i = 1; i <= segments; ++i) {
        const double t = ratio(i, segments);
        const double u = 1 - t;
        lineTo(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
               end * (t * t * t));
    }
}

void Graphics::drawRect(double x, double y, double width, double height) {
    const Point2d corners[] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    const bool fillOnly = _isDrawingFill && !_hasGradientField;
    for (const Point2d corner : corners)
        fillOnly ? addFillPoint(corner) : lineTo(corner);
    // A lone line needs a fifth point to close its outline.
    if (!_isDrawingFill && !_hasGradientField) lineTo(x, y);
    // `addFillPoint` does not mark the change itself.
    markChanged();
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                             double cornerHeight) {
    const double right = x + width;
    const double bottom = y + height;
    // The outline starts and ends at this point, past the first corner, so it closes without a
    // further step. Each corner of the full rectangle serves as the control point of its curve.
    moveTo(x + cornerWidth, y);
    lineTo(right - cornerWidth, y);
    curveTo(right, y, right, y + cornerHeight);
    lineTo(right, bottom - cornerHeight);
    curveTo(right, bottom, right - cornerWidth, bottom);
    lineTo(x + cornerWidth, bottom);
    curveTo(x, bottom, x, bottom - cornerHeight);
    lineTo(x, y + cornerHeight);
    curveTo(x, y, x + cornerWidth, y);
}

void Graphics::addEllipsePoints(Point2d center, double radiusX, double radiusY) {
    const auto& directions = unitCircle();
    for (int i = 0; i < CIRCLE_POINTS; i += _circleStep)
        lineTo(center.x + radiusX * directions[i].x, center.y + radiusY * directions[i].y);
}

void Graphics::drawCircle(double x, double y, double radius) {
    addEllipsePoints({x, y}, radius, radius);
    // Repeats the point at angle 0, so that a line closes too.
    lineTo(x + radius, y);
}

void Graphics::drawEllipse(double centerX, double centerY, double width, double height) {
    addEllipsePoints({centerX, centerY}, width / 2, height / 2);
}

void Graphics::drawSemiCircle(double x, double y, double radius) {
    const auto& directions = unitCircle();
    // Swapping x and y starts the arc at (x, y + radius) and takes it through (x + radius, y)
    // toward (x, y - radius).
    for (int i = 0; i <= CIRCLE_POINTS / 2; i += _circleStep)
        lineTo(x + radius * directions[i].y, y + radius * directions[i].x);
}

void Graphics::setFirstRenderVertex(int index) {
    _defaultLayout.firstRenderVertex = index;
    if (_isDrawingFill) fill().layout.firstRenderVertex = index;
}

void Graphics::setFocalIndex(int index) {
    _defaultLayout.focalIndex = index;
    if (_isDrawingFill) fill().layout.focalIndex = index;
}

void Graphics::setFocalCoords(Point2d point) {
    if (_isDrawingFill) fill().layout.customFocalCoords = point;
}

void Graphics::setDrawToCenter() {
    _defaultLayout.drawToCenter = true;
    if (_isDrawingFill) fill().layout.drawToCenter = true;
}

void Graphics::setCircleResolution(double resolution) {
    _circleStep = circleStepFor(resolution);
}

void Graphics::setDefaultCircleResolution(double resolution) {
    _defaultCircleStep = circleStepFor(resolution);
}

const Rectangle& Graphics::getInternalBounds() const {
    if (_internalBoundsUpToDate) return _internalBounds;
    Bounds box = Bounds::cleared();
    for (const Shapelet& shapelet : getShapelets())
        for (const Point2d point : shapelet.points)
            box.integratePoint(point);
    // A cleared box is inside out until a point widens it, so this means that there are no points.
    // A single point or a straight line gives zero width or height but is not empty.
    const bool isEmpty = box.xMin > box.xMax || box.yMin > box.yMax;
    _internalBounds =
        isEmpty ? makeNullRectangle() : Rectangle{box.xMin, box.yMin, box.width(), box.height()};
    _internalBoundsUpToDate = true;
    return _internalBounds;
}

bool Graphics::hitTestPoint(double x, double y, bool shapeFlag) const {
    // The cheap box test comes first and spares most misses the walk over the shapelets.
    if (!rectangleContainsPoint(getInternalBounds(), {x, y})) return false;
    if (!shapeFlag) return true;
    // Rounds toward zero, so 12.7 becomes 12 and -3.5 becomes -3. The box test above uses the
    // exact point.
    const Point2d whole{std::trunc(x), std::trunc(y)};
    return std::ranges::any_of(getShapelets(),
                               [&](const Shapelet& shapelet) { return shapelet.hitTestPoint(whole); });
}

} // namespace quillory

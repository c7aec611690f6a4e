#pragma once

#include "display/gradient_box.h"
#include "display/rectangle.h"
#include "display/shapelet.h"
#include "geometry/pen.h"

#include <memory>
#include <span>
#include <string_view>

namespace quillory {

namespace CapsStyle {
inline constexpr bool NONE = false;
inline constexpr bool ROUND = true;
} // namespace CapsStyle

namespace JointStyle {
inline constexpr bool ROUND = true;
inline constexpr bool BEVEL = false;
inline constexpr bool MITER = false;
} // namespace JointStyle

/// A display object's drawing surface. A fill and a line, each optional, follow the pen. Its primitives are
/// pooled, so clearing and redrawing every frame allocates nothing.
class Graphics final : public Pen {
public:
    /// Drops the drawing. The layout, resolution and texture settings stay.
    void clear();

    /// Opens a line, which carries on from the one that is open.
    void lineStyle(double thickness, int color, double alpha, bool caps = CapsStyle::ROUND,
                   bool joints = JointStyle::MITER);
    void lineStyle(double thickness, int color) override { lineStyle(thickness, color, 1); }
    void lineStyle() { endLine(); }
    void endLine() { _isDrawingLine = false; }

    /// Opens a dashed line: each `moveTo` lifts the pen and begins another dash of the same primitive, so
    /// that many dashes cost no more than one long stroke. Its dashes end flat at their points.
    void dashStyle(double thickness, int color, double alpha);

    void beginFill(int color, double alpha);
    void beginFill(int color) override { beginFill(color, 1); }

    /// Drops the drawing, and opens a fill for the next.
    Graphics& clearAndFill(int color) {
        clear();
        beginFill(color);
        return *this;
    }

    /// Opens a fill of four points that shows an atlas image.
    void beginBitmapFill(std::string_view imageName, int color, double alpha, CornerCodes corners);

    /// Opens a fill that is cut out of an atlas image, which the matrix lays onto the drawing.
    void beginBitmapSampleFill(std::string_view imageName, int color, const Matrix2d& matrix);
    void endFill() { _isDrawingFill = false; }

    bool isDrawingFill() const { return _isDrawingFill; }
    bool isDrawingLine() const { return _isDrawingLine; }
    void setIsDrawingFill(bool drawing) { _isDrawingFill = drawing && _fillIndex >= 0; }
    void setIsDrawingLine(bool drawing) { _isDrawingLine = drawing && _lineIndex >= 0; }

    /// Until the next `beginFill`, each new point of the fill takes its colour from this gradient.
    void setGradientField(const Matrix2d& matrix, const IntArray& colors, const FloatArray& ratios);

    /// Colours one vertex of the open fill.
    void setVertexColor(int index, int color);

    /// Colours the open fill's vertices from the first on, one colour each.
    void setVertexColors(const IntArray& colors);

    /// Colours one vertex of the latest fill, even after it was ended.
    void overrideVertexColor(int index, int color);

    /// Starts a new line, but only adds a point to a fill.
    void moveTo(double x, double y) override;
    void lineTo(double x, double y) override;
    using Pen::lineTo;
    using Pen::moveTo;

    void curveTo(double controlX, double controlY, double x, double y) {
        curveTo({controlX, controlY}, {x, y});
    }
    void curveTo(Point2d control, Point2d end) { curveTo(control, end, _numCurvePoints); }
    void curveTo(Point2d control, Point2d end, int segments);
    void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double x,
                      double y) override {
        cubicCurveTo({control1X, control1Y}, {control2X, control2Y}, {x, y}, _numCurvePoints);
    }
    void cubicCurveTo(Point2d control1, Point2d control2, Point2d end, int segments);
    using Pen::cubicCurveTo;

    /// With both a plain fill and a line open, only the fill gets the rectangle.
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double cornerWidth,
                       double cornerHeight);
    void drawCircle(double x, double y, double radius);
    void drawCircle(double radius) { drawCircle(0, 0, radius); }
    void drawEllipse(double centerX, double centerY, double width, double height);

    /// The half on the side of +x.
    void drawSemiCircle(double x, double y, double radius);

    // How fills are cut into triangles. All but the focal coordinates also hold for later fills.
    void setFirstRenderVertex(int index) override;
    void setFocalIndex(int index);
    void setFocalIndexToLast() { setFocalIndex(-1); }
    void setFocalCoords(Point2d point);
    void setDrawToCenter();

    int numCurvePoints() const { return _numCurvePoints; }
    void setNumCurvePoints(int segments) override { _numCurvePoints = segments; }

    /// The share of a circle's 48 points that is drawn.
    void setCircleResolution(double resolution);

    /// The same, for surfaces made from now on.
    static void setDefaultCircleResolution(double resolution);

    /// Fills with one ID share their paper grain. With -1 the grain follows the colour.
    int textureAlignID() const { return _textureAlignID; }
    void setTextureAlignID(int id) { _textureAlignID = id; }

    /// The primitives drawn since the last `clear`. Valid until another is opened.
    std::span<const Shapelet> getShapelets() const {
        return {_pool.data(), static_cast<std::size_t>(_activeCount)};
    }
    int numShapelets() const { return _activeCount; }
    const Shapelet* getFirstGraphicsPath() const { return _activeCount > 0 ? &_pool.first() : nullptr; }
    const Shapelet* getVertexMaskFill() const { return _fillIndex >= 0 ? &_pool[_fillIndex] : nullptr; }
    void setShapeletCount(int count);

    /// The box of all points; the thickness of lines does not widen it.
    const Rectangle& getInternalBounds() const;
    double getInternalWidth() const { return getInternalBounds().width; }
    double getInternalHeight() const { return getInternalBounds().height; }

    /// The point is in the owner's space.
    bool hitTestPoint(double x, double y, bool shapeFlag) const;

    bool isUpdated() const { return _isDirty; }
    void clearUpdated() { _isDirty = false; }

private:
    Shapelet& fill() { return _pool[_fillIndex]; }
    Shapelet& line() { return _pool[_lineIndex]; }
    int openShapelet(Shapelet::Kind kind, int color, double alpha);
    Shapelet& openFill(Shapelet::Kind kind, int color, double alpha);
    void addFillPoint(Point2d point);
    void addEllipsePoints(Point2d center, double radiusX, double radiusY);
    Point2d penPosition() const;
    void markChanged();

    static inline int _defaultCircleStep = 1;

    Array<Shapelet> _pool;
    int _activeCount = 0;
    int _fillIndex = -1;
    int _lineIndex = -1;
    int _numCurvePoints = 5;
    int _circleStep = _defaultCircleStep;
    int _textureAlignID = -1;
    FillLayout _defaultLayout;
    std::unique_ptr<GradientBox> _gradientField;
    mutable Rectangle _internalBounds = makeNullRectangle();
    mutable bool _internalBoundsUpToDate = true;
    bool _isDrawingFill = false;
    bool _isDrawingLine = false;
    bool _hasGradientField = false;
    bool _isDirty = false;
};

} // namespace quillory

#pragma once

#include "display/ear_cut.h"
#include "geometry/matrix2d.h"
#include "runtime/array.h"
#include "runtime/points.h"

#include <array>
#include <limits>
#include <optional>

namespace quillory {

struct AtlasEntry;

/// How a solid fill is cut into triangles. The first that is set applies; with none it is a zigzag strip.
struct FillLayout {
    static constexpr int NO_FOCAL_INDEX = std::numeric_limits<int>::max();

    bool drawToCenter = false;                ///< A fan from the mean of the points.
    std::optional<Point2d> customFocalCoords; ///< A fan from this point.
    int focalIndex = NO_FOCAL_INDEX;          ///< A fan from this vertex; -1 is the last.
    int firstRenderVertex = 0;                ///< Where the zigzag starts.
};

/// For each point of a bitmap quad, the image's corner that it shows: 0 is the bottom right, then clockwise.
using CornerCodes = std::array<int, 4>;

/// One filled polygon, polyline or bitmap, with its curves already flattened.
struct Shapelet {
    enum class Kind { Fill, Line, BitmapQuad, BitmapSample };

    /// Starts afresh and keeps the storage.
    void reset(Kind newKind, int newColor, double newAlpha, const FillLayout& newLayout);

    /// The last point, or the origin before the first.
    Point2d getCurrPos() const { return points.isEmpty() ? Point2d{} : points.last(); }

    void setVertexColor(int index, int vertexColor);
    int getVertexColor(int index) const { return vertexColors.hasIndex(index) ? vertexColors[index] : color; }

    /// Lines are never hit.
    bool hitTestPoint(Point2d point) const;

    Kind kind = Kind::Fill;
    int color = 0xFFFFFF;
    double alpha = 1;
    Array<Point2d> points;

    // Fills.
    IntArray vertexColors; ///< Empty unless the fill is shaded.
    FillLayout layout;
    mutable EarCut
        earCut; ///< Kept by the renderer while the points bend; empty for a fill that is not concave.

    // Lines.
    double thickness = 0;
    bool doCaps = true;
    bool doJoints = false;
    bool isDashed = false; ///< Lifts the pen at each `moveTo`; its dashes end flat, with no caps or joints.
    IntArray dashStarts;   ///< Of a dashed line: the first point of each dash after the first.

    // Bitmaps.
    const AtlasEntry* image = nullptr;
    CornerCodes bitmapDrawSequence{};
    Matrix2d sampleMatrix; ///< From the image to the drawing.
};

} // namespace quillory

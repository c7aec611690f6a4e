#pragma once

#include "geometry/matrix2d.h"
#include "render/batch/ear_clipper.h"
#include "render/batch/vertex_bin.h"

namespace quillory {

struct AtlasEntry;
struct Shapelet;
class DisplayParameters;

/// Lays primitives into a triangle strip. Fills and lines are textured with the paper in the atlas page's
/// corner, by their place on the stage.
class PolygonProcessor {
public:
    explicit PolygonProcessor(VertexBin& bin) : _bin(bin) { setHalfStageSize(512, 384); }

    void setHalfStageSize(int halfWidth, int halfHeight);

    /// Appends a primitive as its owner is placed, faded and tinted.
    void render(const Shapelet& shapelet, const DisplayParameters& params, int textureAlignID);

    /// A whole image on a rectangle of its size round the matrix's origin.
    void renderQuadTexture(const Matrix2d& matrix, const AtlasEntry& image, int color, double alpha);

    /// The same with a colour for each corner, clockwise from the top left.
    void renderQuadGradient(const Matrix2d& matrix, const AtlasEntry& image, const std::array<int, 4>& colors,
                            double alpha);

private:
    using Points = std::span<const Point2d>;

    void renderSolidPolygon(const Shapelet& fill, const Matrix2d& matrix, PackedColor color);
    void renderGradientPolygon(const Shapelet& fill, const DisplayParameters& params, double alpha);
    void renderFanFromPoint(Point2d center, Points rim, PackedColor color);
    void renderFanFromIndex(int focalIndex, PackedColor color);
    /// Answers whether the zigzag folds out over the fill's edge.
    bool renderZigzagFill(int first, PackedColor color);
    void renderClippedEars(const EarCut& cut, PackedColor color);
    void renderLine(const Shapelet& line, double widthScale, PackedColor color);
    void renderDashes(const Shapelet& line, double radius, PackedColor color);
    /// Flat at both ends; a closed one also fills the corner where it began.
    void renderStroke(Points points, double radius, PackedColor color, bool isClosed);
    void renderDot(Point2d center, double radius, PackedColor color);
    void renderFlexibleQuad(const Shapelet& quad, PackedColor color);
    void renderSampledBitmap(const Shapelet& cutOut, PackedColor color);

    template <class VertexAt>
    void renderZigzag(int count, int first, VertexAt vertexAt);
    /// Goes to the hub before each point of the rim, so that each triangle of the fan comes once, between
    /// two of no area. A closed rim goes on back to its first point.
    template <class RimAt>
    void renderFan(Point2d hub, int rimCount, bool isClosed, PackedColor color, RimAt rimAt);

    Vertex plainVertex(Point2d place, PackedColor color) const;
    Vertex texturedVertex(Point2d place, PackedColor color, Point2d pagePlace) const;

    VertexBin& _bin;
    EarClipper _earClipper;
    Array<Point2d> _stagePoints;     ///< Those of the primitive in hand.
    Array<PackedColor> _stageColors; ///< Those of the shaded fill in hand, one for each point.
    Point2d _clipPerUnit;
    double _paperPerUnit = 0; ///< Texture coordinates a stage unit.
    int _paperOffset = 0;     ///< Shifts the grain, so that overlapping fills don't share it.
};

} // namespace quillory

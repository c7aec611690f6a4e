#pragma once

#include "geometry/point_array.h"
#include "geometry/vector2d.h"
#include "threedee/three_dee_part.h"

#include <deque>
#include <optional>

namespace quillory {
class BezierPath;
class Graphics;
} // namespace quillory

namespace quillory::letter_q {

/// Four corners of a square, top-left first and clockwise on screen. Nodes of the quilt are shared.
using PatchCorners = std::array<Ref<Vector2d>, 4>;

/// A running stitch just inside a square's outline, as it stands on screen, where a patch is sewn to its
/// neighbours.
void drawRunningStitch(Graphics& pen, const ThreeDeePointList& outline, int thread, double alpha);

/// A point of a patch in the quilt's plane, with a point above it on the patch's puffed-up surface.
class QuiltPoint {
public:
    explicit QuiltPoint(const Ref<ThreeDeePoint>& anchor)
        : basePoint(make<ThreeDeePoint>(anchor)), surfacePoint(make<ThreeDeePoint>(basePoint)) {}

    void drawSpeckToGraphics(Graphics& graphics) const;

    Ref<ThreeDeePoint> basePoint;
    Ref<ThreeDeePoint> surfacePoint;
    double initZ = 0; ///< The cushion's height here, once fully faded in.
};

/// Half of a square patch: the points in it keep their share of the way along two of its edges, however
/// the square's corners move.
class LocationTriangle {
public:
    /// `registration` is the half's square corner, `w` and `h` the lengths of its two edges.
    LocationTriangle(const Array<QuiltPoint*>& points, Point2d registration, double w, double h);

    /// How high the cushion stands at a point of the square, given as shares of its two sides.
    static double getZValForXYFrac(double fx, double fy);

    void setCorners(Ref<Vector2d> registration, Ref<Vector2d> xCorner, Ref<Vector2d> yCorner);
    void updateVectors(double fade);

private:
    Array<QuiltPoint*> _linkedVectors;
    PointArray _posData;
    Ref<Vector2d> _regPt = make<Vector2d>();
    Ref<Vector2d> _xPt = make<Vector2d>();
    Ref<Vector2d> _yPt = make<Vector2d>();
};

/// One patch as it is drawn: its square of cloth, the piece of the letter on it puffed up like a cushion,
/// a cross of stitches, and while it is loose its shadow on the quilt.
class RenderPatch : public ThreeDeePart {
public:
    static constexpr int NUM_VECS_PER_EDGE = 8;
    static constexpr int NUM_SPECKS = 17;

    struct Colors {
        int initBg = 0;
        int initFg = 0;
        int endBg = 0;
        int endFg = 0;
    };

    RenderPatch(const Ref<ThreeDeePoint>& anchor, const BezierPath& cellPath, double unitSize, double yOffset,
                Colors colors);

    /// The patch follows these corners from now on.
    void setCorners(const PatchCorners& corners);
    void setFadeIn(double fade);

    /// `blend` is how far the patch lies in the quilt, `shadow` how strongly it casts a shadow.
    void render(const ThreeDeeTransform& transform, const ThreeDeeTransform& quiltTransform, double fade,
                double blend, double shadow, Graphics& shadowGraphics);

private:
    static constexpr double SHADOW_SHIFT_X = -10;
    static constexpr double SHADOW_SHIFT_Y = 20;

    /// What the drawing shows, as of its last drawing.
    struct Drawn {
        std::array<Point2d, 4> corners;
        double fadeIn = -1;
        double fade = -1;
        double blend = -1;
        double shadow = -1;
        bool operator==(const Drawn&) const = default;
    };

    std::array<Point2d, 4> cornerPlaces() const;
    void placePoints(const ThreeDeeTransform& transform, const ThreeDeeTransform& quiltTransform,
                     double blend, double shadow);
    void drawPatch(double fade, double shadow, Graphics& shadowGraphics);
    QuiltPoint& makeQuiltSurfacePoint(double x, double y);
    void addSpeck(double fx, double fy);
    void placeEdges(double blend, bool withShadow);
    void dropShadowOntoQuilt(const ThreeDeeTransform& quiltTransform);

    double _unitSize = 0;
    double _yOffset = 0;
    Colors _colors;
    int _bgColor = 0;
    int _fgColor = 0;
    double _fadeInProg = 0;
    std::deque<QuiltPoint> _quiltPoints; ///< Every point above, which stays where it is made.
    Array<QuiltPoint*> _shapePoints;
    ThreeDeePointList _shapeSurfacePoints;
    Array<QuiltPoint*> _specks;
    ThreeDeePointList _edgeVectors;
    Array<QuiltPoint*> _shadowPoints;
    ThreeDeePointList _shadowSurfacePoints;
    ThreeDeePointList _allBasePoints;
    Array<QuiltPoint*> _leftVectors;
    Array<QuiltPoint*> _rightVectors;
    std::optional<LocationTriangle> _leftTriangle;
    std::optional<LocationTriangle> _rightTriangle;
    PatchCorners _corners;
    Drawn _drawn;
};

} // namespace quillory::letter_q

#pragma once

#include "display/shape.h"
#include "display/sprite.h"
#include "geometry/bezier/bezier_point_batch.h"

namespace quillory {
class BezierPath;
class NodeChain;
} // namespace quillory

namespace quillory::letter_m {

/// The tongue: a curve through its chain of nodes drawn as two broad bands side by side, dark and light,
/// meeting in a rounded tip where the dark one shades into the light.
class TongueRender : public Sprite {
public:
    static constexpr double BAND_THICKNESS = 160;
    static constexpr double BAND_SPACING = 60;
    static constexpr double TIP_LENGTH = 100;

    explicit TongueRender(Ref<NodeChain> skeleton);

    void setColors(int aftColor, int foreColor);
    void render();

private:
    /// The chain's plane is mirrored and narrowed into the mouth's.
    static Point2d toMouth(Point2d chain) { return {-0.75 * chain.x, -chain.y}; }

    void layBandCentres(const PointArray& samples);
    void drawBand(Graphics& graphics, const PointArray& centre, int color, const IntArray* colors);

    Ref<NodeChain> _skeleton;
    Ref<BezierPath> _renderBezier;
    BezierPointBatch _bezierPointBatch{30, true};
    PointArray _nodePoints;
    PointArray _leftCentre;
    PointArray _rightCentre;
    IntArray _leftColors;
    FloatArray _headings;
    Ref<Shape> _leftShape = make<Shape>();
    Ref<Shape> _rightShape = make<Shape>();
    int _aftColor = 0;
    int _foreColor = 0;
};

} // namespace quillory::letter_m

#pragma once

#include "display/shape.h"
#include "geometry/bezier/point_distro_handler.h"
#include "geometry/point_array.h"
#include "threedee/three_dee_part.h"

namespace quillory {
class BezierPath;
class Palette;
class PointSet;
} // namespace quillory

namespace quillory::letter_m {

/// The monster's mouth: an opening cut into the front of the body, through which its inside, five upper
/// teeth, six lower ones and a tongue are seen. Its lips bulge toward the viewer as the letter becomes the
/// monster. It is also what a finger touches to open the mouth.
class MonsterMouth : public ThreeDeePart {
public:
    static constexpr int NUM_UPPER_TEETH = 5;
    static constexpr int NUM_LOWER_TEETH = 6;
    static constexpr double TOOTH_RADIUS = 27;
    /// The upper teeth round the middle of the upper lip, the lower ones along the middle third of the lower,
    /// as fractions round the outline.
    static constexpr double UPPER_TEETH_START = 0.8183333333333334;
    static constexpr double UPPER_TEETH_SPAN = 0.3633333333333333;
    static constexpr double LOWER_TEETH_START = 1.0 / 3;
    static constexpr double LOWER_TEETH_SPAN = 1.0 / 3;

    MonsterMouth(const Ref<ThreeDeePoint>& anchor, Ref<PointDistroHandler> distro, const Palette& palette,
                 int lipColor, const BezierPath& tongueFore, const BezierPath& tongueAft);

    /// `lips` from 0, a flat cut, to 1, lips 25 nearer; `open` shows the tongue.
    void customRender(const ThreeDeeTransform& transform, const PointSet& outline, int firstVertex,
                      double thickness, double lips, double open);

    bool hitTestPoint(double x, double y, bool shapeFlag = false) const override;

    /// The middle of the mouth's back outline, in the skin's own coordinates.
    Point3d getCenterPoint() const;
    /// Its middle on screen.
    Point2d getVizCenterPoint() const;
    double getRotationAng() const { return _rotationAngle; }
    const Array<Ref<DepthShape>>& getUpperTeeth() const { return upperTeeth; }
    const Array<Ref<DepthShape>>& getLowerTeeth() const { return lowerTeeth; }

    /// How far the lip stands out at a fraction round the outline: most at the middles of both lips.
    static double getYCurveForFrac(double frac);

private:
    void drawOutline(Graphics& graphics, const PointSet& outline, int firstVertex, double depth,
                     const ThreeDeeTransform& transform, double lips);
    void arrangeTeeth(const Array<Ref<DepthShape>>& teeth, const ThreeDeeTransform& transform,
                      double thickness, const PointSet& outline, double start, double span);
    void placeTongue(const ThreeDeeTransform& transform, const PointSet& outline, double open);

    Ref<PointDistroHandler> _mouthPointDistro;
    Ref<Shape> foreShape = make<Shape>();
    Ref<DepthContainer> teethContainer = make<DepthContainer>();
    Ref<Shape> aftShape = make<Shape>();
    Ref<Shape> tongue = make<Shape>();
    Ref<Shape> _lipLayer = make<Shape>();
    Array<Ref<DepthShape>> upperTeeth;
    Array<Ref<DepthShape>> lowerTeeth;
    ThreeDeePointList mouthPointBatch;
    PointArray hitPoints;
    FloatArray _mouthCurveYVals;
    Ref<ThreeDeePoint> placementPt;
    Ref<ThreeDeePoint> tonguePoint;
    int lipColor = 0;
    int sideColr = 0;
    int innerColr = 0;
    double _rotationAngle = 0;
};

} // namespace quillory::letter_m

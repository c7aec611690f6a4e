#pragma once

#include "geometry/bezier/bezier_point_batch.h"
#include "letters/s/snake/beneath_shades.h"
#include "letters/s/socks/tube_outline.h"
#include "threedee/holes/three_dee_hole_no_mask.h"
#include "threedee/tubes/hollow_tube.h"

namespace quillory {
class BezierPath;
class Palette;
} // namespace quillory

namespace quillory::letter_s {

/// How a snake's tube is cut.
struct SnakeLook {
    double totalLength = 0; ///< The length the untransformed shape is squeezed to.
    int numSegs = 0;
    int pointsPerRing = 0;
    int numStripes = 0;
    bool hasComplexEye = false; ///< A sunken round eye, or a flat disc.
};

/// One snake: a striped hollow tube along its body's path, a mouth at the head and an eye. Its stripes are
/// drawn group by group, by whoever interleaves them with another snake's.
class SnakeRender : public ThreeDeePart {
public:
    SnakeRender(const Ref<ThreeDeePoint>& anchor, const SnakeLook& look, DisplayObject& touchSpace);

    void setPalette(const IntArray& stripes, const Palette& mouth, const Palette& eye, int fadeColor);

    /// Stores how far the snake has transformed; the tail's fade follows it until it is whole.
    void setTransform(double prog, bool force);
    void updateSegmentFades();

    void preRender(const TubeOutline& outline, const BezierPath& path, const ThreeDeeTransform& transform);

    /// Group 0 is the head, which is drawn over the mouth.
    void renderSeg(Graphics& graphics, int group) const;
    void renderEye(Graphics& graphics) const;

    const Ref<ThreeDeeHoleNoMask>& getEye() const { return _eyeHole; }
    bool hasComplexEye() const { return _hasComplexEye; }
    double eyeRadius() const { return _eyeRadius; }
    const ThreeDeeStripedTube& getForm() const { return *_form; }

    /// Whether no third ring lies within the stage bounds, grown by a node's radius.
    bool boundsAreClear(const Bounds& stageBounds) const;

private:
    double squeeze(double x, double factor) const;
    void layRings(const TubeOutline& outline, const BezierPath& path, double factor);
    void shadeRingsBeneathTheBody();
    void placeEye(const TubeOutline& outline, const BezierPath& path, double factor,
                  const ThreeDeeTransform& transform);

    Ref<ThreeDeeStripedTube> _form;
    PointArray _ringCenters;
    FloatArray _ringRadii;
    BeneathShades _beneathShades;
    int _numSegs = 0;
    double _totalLength = 0;
    BezierPointAngleBatch _pointAngleBatch;
    FloatArray _progArray;
    Watch<DisplayObject> _touchSpace;
    int _eyeStripeIndex = 0;
    double _eyeSegFrac = 0.07;
    double _eyeRadius = 0;
    Ref<ThreeDeePoint> _eyeAnchor;
    Ref<ThreeDeeHoleNoMask> _eyeHole;
    int _numStripes = 0;
    int _fadeColor = 0;
    IntArray _originalColors;
    double _transformProg = 0;
    Ref<ThreeDeeVirtualDiscFixedArc> _mouthDisc;
    int _mouthColor = 0;
    bool _hasComplexEye = false;
    Ref<ThreeDeeVirtualDiscFixedArc> _eyeDisc;
    int _eyeColor = 0;
};

} // namespace quillory::letter_s

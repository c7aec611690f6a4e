#pragma once

#include "display/sprite.h"
#include "geometry/bounds.h"
#include "geometry/pairs.h"
#include "geometry/point_array.h"
#include "timing/curve_handler.h"

#include <optional>

namespace quillory {

class BezierPath;

/// A strand of fur as it stands in one frame, in its renderer's coordinates.
struct FuzzPose {
    PointAnglePair base;
    PointAnglePair tip;
    double baseHandle = 0; ///< The lengths of the curve's two handles.
    double tipHandle = 0;
    double scale = 0;
    double growProg = -1; ///< From 0 to 1. Negative until it is first set, and then nothing is drawn.
};

/// Where a finger brushes a strand.
struct FuzzTouchResult {
    PointAnglePair contact;
    double dist = INF;
};

/// Draws one strand of fur, tapering from a half width of `radius` at its base to a point.
class FuzzRender : public Sprite {
public:
    virtual void render(const FuzzPose& pose) = 0;

    /// The place on the strand nearest a finger, if that is within its radius.
    virtual std::optional<FuzzTouchResult> checkInteraction(Point2d, double) const { return {}; }

    int fillColor = 0;

protected:
    FuzzRender(double radius, int color, bool hasBase) : fillColor(color), _r(radius), _hasBase(hasBase) {}

    double _r = 0;
    bool _hasBase = false; ///< The root is rounded off.
};

/// A cheap strand of four short curves. Fingers pass through it.
class FuzzRenderSimple : public FuzzRender {
public:
    FuzzRenderSimple(double radius, int color, bool hasBase, bool semiCircleBase = false);

    void render(const FuzzPose& pose) override;

private:
    void drawBase(const PointAnglePair& base, double width);

    bool _semiCircleBase = false;
};

/// A half width that falls evenly from base to tip.
class FuzzThicknessHandler : public CurveHandler {
public:
    explicit FuzzThicknessHandler(double radius) : _r(radius) {}
    double getVal(double x) const override { return _r * (1 - x); }

private:
    double _r = 0;
};

/// A strand along a true curve, whose outer part fingers can brush. It redraws only when it has moved.
class FuzzRenderBezier : public FuzzRender {
public:
    /// With `normalized` the samples are spaced evenly by length.
    FuzzRenderBezier(double radius, int color, int samples, bool normalized, bool hasBase);

    void render(const FuzzPose& pose) override;
    std::optional<FuzzTouchResult> checkInteraction(Point2d finger, double radius) const override;

private:
    bool updateBezierPath(const FuzzPose& pose);
    PointAnglePair sampleAt(double frac) const;

    Ref<BezierPath> _path;
    FuzzThicknessHandler _thickness{_r};
    FloatArray _widths;
    PointArray _upperEdge;
    PointArray _lowerEdge;
    bool _drawNormalized = false;
    double _lastRenderScale = 0;
    double _lastGrowProg = 0;
};

} // namespace quillory

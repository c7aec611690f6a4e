#pragma once

#include "geometry/bezier/bezier_path.h"
#include "geometry/pairs.h"
#include "geometry/point_array.h"
#include "runtime/points.h"
#include "threedee/vector_3d.h"

namespace quillory::letter_w {

/// One copy of the wave shape, drifting sideways and swelling and sinking at its own slow rhythm.
class WaveBlock : public Object {
public:
    static constexpr double BASE_OSC_RATE = 0.005;
    static constexpr double OSC_RATE_SPREAD = 0.001;

    WaveBlock(Ref<BezierPath> shape, double phase, double x, double speed);

    double getMinX() const { return _xPos; }
    double getMaxX() const { return _xPos + _w; }
    double getMidX() const { return _xPos + _w / 2; }
    double getYForAbsX(double x) const { return _hVal * _path->getYForX(x - _xPos); }

    void step(double strength);
    void unStep(double strength);

private:
    Ref<BezierPath> _path;
    double _xPos = 0;
    double _w = 0;
    double _osc = 0;
    double _hVal = 0;
    double _xVel = 0;
    double _oscRate = 0;
};

/// The train of wave blocks, overlapping by half a width, kept long enough to cover the view.
class WaveStack : public Object {
public:
    WaveStack(Ref<BezierPath> shape, double threshold, double speed);

    void init(double viewOffset) { addWave(-viewOffset, true); }
    void addWave(double x, bool atEnd);
    void step(double viewOffset, double strength);

    double getYForX(double x) const;
    /// How far the surface at x rose in the last step.
    double getYVelAtX(double x);
    double getAngleAtX(double x) const;
    PointAnglePair getPointAndAngleAtX(double x) const;

    const Array<Ref<WaveBlock>>& getBlocks() const { return _blocks; }

private:
    void trim(double viewOffset);
    void extend(double viewOffset);

    Array<Ref<WaveBlock>> _blocks; ///< Left to right.
    Ref<BezierPath> _seg;
    double _shapeWidth = 0;
    double _newXThresh = 0;
    double _waveVel = 0;
    double _waveStrength = 0;
    double _lastWaveStrength = 0;
};

/// The height field of the water: the block train along x, scaled across the depth by a bell that is 0 at the
/// front edge. Until the first block is added it is a flat floor at height 0.
class WaveModel : public Object {
public:
    static constexpr double SHAPE_SCALE = 6;
    static constexpr double BLOCK_SPEED = -5;
    static constexpr double SWEEP_START_BEYOND = 150;

    WaveModel(double width, double depth, int rows, int hiddenRows);

    void initViewX(double viewOffset) { waveStacker->init(viewOffset); }
    void setIntroSweep(double prog, double viewOffset);
    void releaseIntroSweep() { _initWaveX = -INF; }
    double getWaveFrontX() const { return _initWaveX; }

    void step(double viewOffset, double strength);
    Point3d getPoint(int column, int row) const { return ptMatrix[column][row]; }

    double getHScaleForY(double y) const;
    double getZAtCoords(double x, double y) const { return getHScaleForY(y) * waveStacker->getYForX(x); }
    double getSurfaceAngAtPoint(Point2d point) const { return waveStacker->getAngleAtX(point.x); }
    double getVelYAtX(double x) { return waveStacker->getYVelAtX(x); }

    /// Where a wheel centre of radius r touches the surface, along its path from A to B, closed down to
    /// height 0. Empty when it has fewer than two points. The list is reused by the next call.
    const PointArray& getPointsInRange(Point2d a, Point2d b, double radius, double step);
    /// The surface x whose point raised by r along its normal lies at x.
    double getDistForX(double x, double range, double radius) const;

    int numSteps() const { return _numSteps; }
    int numRows() const { return _numRows - _initRow + 1; }
    const WaveStack& stack() const { return *waveStacker; }

private:
    static int stepsForWidth(double width);
    void populate(double viewOffset);

    double _totalHillWidth = 0;
    double DIST_RANGE = 0;
    int _numSteps = 0;
    int _numRows = 0;
    int _initRow = 0;
    Array<Point3dArray> ptMatrix;
    BezierPaths segments;
    Ref<WaveStack> waveStacker;
    double _initWaveX = 0;
    PointArray _rangePoints;
};

} // namespace quillory::letter_w

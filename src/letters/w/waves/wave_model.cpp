/*
 * Computes the water surface as a sum of drifting, overlapping wave blocks, and samples it into a
 * grid of columns and rows. A step first trims and extends the train to cover the window around
 * the view, then moves the blocks, and only then fills the grid from them. Point queries bypass
 * the grid and ask the train directly, so they work at any x. The window is centred on minus the
 * view offset, and the train and the grid use the same half width for it.
 */
#include "letters/w/waves/wave_model.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "timing/curves.h"

namespace quillory::letter_w {

namespace {

constexpr double SLOPE_STEP = 0.001;
constexpr int DIST_SEARCH_HALVINGS = 10;
constexpr double RANGE_POINTS_PER_UNIT = 0.02;

} // namespace

// Blocks.

WaveBlock::WaveBlock(Ref<BezierPath> shape, double phase, double x, double speed)
    : _path(std::move(shape)), _xPos(x), _w(_path->getMaxX()), _osc(phase), _xVel(speed),
      _oscRate(BASE_OSC_RATE + randomPlusMinus(OSC_RATE_SPREAD)) {}

void WaveBlock::step(double strength) {
    _xPos += _xVel;
    _osc += _oscRate;
    _hVal = curveScurve(2 * _osc) * strength;
}

void WaveBlock::unStep(double strength) {
    _xPos -= _xVel;
    _osc -= _oscRate;
    _hVal = curveScurve(2 * _osc) * strength;
}

// The train.

WaveStack::WaveStack(Ref<BezierPath> shape, double threshold, double speed)
    : _seg(std::move(shape)), _shapeWidth(_seg->numSegs() > 0 ? _seg->getMaxX() : 0), _newXThresh(threshold),
      _waveVel(speed) {}

void WaveStack::addWave(double x, bool atEnd) {
    // A shape without width could never cover the view.
    if (!(_shapeWidth > 0)) return;
    const double phase = randomFraction();
    // At the end x is the new left edge, at the start it is the new right edge. Given a
    // neighbour's middle, both overlap by half: beside a block from 0 to 100, the new one spans 50
    // to 150 or -50 to 50.
    if (atEnd)
        _blocks.push(make<WaveBlock>(_seg, phase, x, _waveVel));
    else
        _blocks.insert(0, make<WaveBlock>(_seg, phase, x - _shapeWidth, _waveVel));
}

void WaveStack::step(double viewOffset, double strength) {
    _lastWaveStrength = _waveStrength;
    _waveStrength = strength;
    // Trimming and extending read the first and last block, so an empty train has to stop here.
    if (_blocks.isEmpty()) return;
    trim(viewOffset);
    extend(viewOffset);
    for (const auto& block : _blocks)
        block->step(strength);
}

/// Blocks that have left the window go, but the train always keeps one to grow from again.
void WaveStack::trim(double viewOffset) {
    while (_blocks.count() > 1 && _blocks.last()->getMinX() + viewOffset > _newXThresh)
        _blocks.pop();
    while (_blocks.count() > 1 && _blocks.first()->getMaxX() + viewOffset < -_newXThresh)
        _blocks.removeObjects(0, 1);
}

void WaveStack::extend(double viewOffset) {
    // Ends are judged by block middles, so two blocks overlap across the whole window. With a
    // threshold of 500 and width 400, a block at 0 is followed by ones at 200 and 400, whose
    // middle of 600 ends the loop. A new block starts inside the threshold, so trim() would not
    // drop it straight away.
    while (_blocks.last()->getMidX() + viewOffset < _newXThresh)
        addWave(_blocks.last()->getMidX(), true);
    while (_blocks.first()->getMidX() + viewOffset > -_newXThresh)
        addWave(_blocks.first()->getMidX(), false);
}

double WaveStack::getYForX(double x) const {
    double y = 0;
    for (const auto& block : _blocks)
        if (block->getMinX() < x && x < block->getMaxX()) y += block->getYForAbsX(x);
    return y;
}

double WaveStack::getYVelAtX(double x) {
    double now = 0;
    double before = 0;
    for (const auto& block : _blocks) {
        if (!(block->getMinX() < x && x < block->getMaxX())) continue;
        now += block->getYForAbsX(x);
        block->unStep(_lastWaveStrength);
        before += block->getYForAbsX(x);
        block->step(_lastWaveStrength);
    }
    return now - before;
}

double WaveStack::getAngleAtX(double x) const {
    return std::atan2(getYForX(x + SLOPE_STEP) - getYForX(x), SLOPE_STEP);
}

PointAnglePair WaveStack::getPointAndAngleAtX(double x) const {
    return {{x, getYForX(x)}, getAngleAtX(x)};
}

// The field.

int WaveModel::stepsForWidth(double width) {
    const double density = SystemConfig::iPadEquivalentAtLeast(6)   ? 0.125
                           : SystemConfig::iPadEquivalentAtLeast(4) ? 0.05
                                                                    : 0.0125;
    // At least two columns, because populate() divides by the count less one.
    return std::max(ceilToInt(width * density), 2);
}

WaveModel::WaveModel(double width, double depth, int rows, int hiddenRows)
    : _totalHillWidth(depth), DIST_RANGE(1.25 * width), _numSteps(stepsForWidth(width)), _numRows(rows),
      _initRow(hiddenRows) {
    for (int i = 0; i < _numSteps; ++i)
        ptMatrix.push(Point3dArray::filled(numRows()));

    if (const Ref<BezierGroup> hills = DataManager::getBezierGroup("W_waveHills"))
        segments = hills->getPaths().copy();
    for (const auto& path : segments) {
        path->zeroPoints();
        path->scalePointsY(-1);
        path->scalePoints(SHAPE_SCALE);
    }
    Ref<BezierPath> shape = segments.isEmpty() ? BezierPath::makeWithNumPoints(2) : segments.first();
    waveStacker = make<WaveStack>(shape, DIST_RANGE / 2, BLOCK_SPEED);
}

void WaveModel::setIntroSweep(double prog, double viewOffset) {
    const double start = DIST_RANGE / 2 + SWEEP_START_BEYOND;
    // Runs from 150 beyond the right edge of the window to its left edge. With a range of 1000 and
    // no view offset, progress 0, 0.5 and 1 give 650, 75 and -500.
    _initWaveX = start + (-DIST_RANGE / 2 - start) * prog - viewOffset;
}

void WaveModel::step(double viewOffset, double strength) {
    waveStacker->step(viewOffset, strength);
    populate(viewOffset);
}

double WaveModel::getHScaleForY(double y) const {
    // The curve's argument is 0 at the front edge, 1 in the middle of the depth and 2 at the back.
    return Curves::easeOut(curveScurve((_totalHillWidth / 2 + y) * 2 / _totalHillWidth));
}

/// Columns span the window about the view; while the water sweeps in, those left of its front wait on it.
void WaveModel::populate(double viewOffset) {
    for (int i = 0; i < _numSteps; ++i) {
        // Columns the front has not yet passed collapse onto its x and so have no width; once the
        // sweep is released to minus infinity, max() leaves the columns alone.
        const double x =
            std::max(_initWaveX, DIST_RANGE * i / (_numSteps - 1) - (DIST_RANGE / 2 + viewOffset));
        const double h = waveStacker->getYForX(x);
        Point3dArray& column = ptMatrix[i];
        for (int j = _initRow; j <= _numRows; ++j) {
            const double y = _totalHillWidth * (0.5 - ratio(j, _numRows));
            column[j - _initRow] = {x, y, getHScaleForY(y) * h};
        }
    }
}

const PointArray& WaveModel::getPointsInRange(Point2d a, Point2d b, double radius, double step) {
    _rangePoints.clear();
    const double e = getDistForX(std::min(a.x, b.x) - radius, step, radius);
    const double f = getDistForX(std::max(a.x, b.x) + radius, step, radius);
    // Samples lie at most 50 units apart: a span of 120 gives 4 points, 40 apart. An empty or
    // reversed span gives fewer than two, and returning then also avoids dividing by zero below.
    const int n = ceilToInt((f - e) * RANGE_POINTS_PER_UNIT) + 1;
    if (n < 2) return _rangePoints;
    for (int k = 0; k < n; ++k) {
        const double x = e + (f - e) * k / (n - 1);
        const PointAnglePair surface = waveStacker->getPointAndAngleAtX(x);
        _rangePoints.push(surface.pt + polarToPoint(radius, surface.ang + HALF_PI));
    }
    // The samples run left to right, so the floor is closed from the right end back to the left.
    _rangePoints.push({_rangePoints.last().x, 0});
    _rangePoints.push({_rangePoints.first().x, 0});
    return _rangePoints;
}

// Bisects for t, moving by range / 2, range / 4 and so on down to range / 1024, so the answer must
// lie within range of x. The raised point's x has to grow with t for this to settle. On a 30
// degree rise with radius 40 the normal shifts the point 20 left, so t ends near x + 20.
double WaveModel::getDistForX(double x, double range, double radius) const {
    double t = x;
    double d = 0.5;
    for (int i = 0; i < DIST_SEARCH_HALVINGS; ++i) {
        const PointAnglePair surface = waveStacker->getPointAndAngleAtX(t);
        if (surface.pt.x + std::cos(surface.ang + HALF_PI) * radius > x)
            t -= d * range;
        else
            t += d * range;
        d *= 0.5;
    }
    return t;
}

} // namespace quillory::letter_w

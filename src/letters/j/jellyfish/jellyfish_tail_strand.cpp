/*
 * Turns a chain of points in space into a wavy line on screen. update() projects the chain, lays a
 * curve through it, samples that curve and pushes each sample sideways; the drawing methods then
 * only stroke a range of the stored points. So update() has to run before a section is drawn or
 * the inner share is read.
 */
#include "letters/j/jellyfish/jellyfish_tail_strand.h"

#include "display/color_tools.h"
#include "display/draw_util.h"
#include "geometry/bezier/bezier_util.h"
#include "runtime/system_config.h"

namespace quillory::letter_j {

namespace {

constexpr double LEAD_IN = 50;
constexpr double LINE_WIDTH = 7;
constexpr double WAVE_HEIGHT = 2;
constexpr double NUM_WAVES = 6;
constexpr double WAVES_PER_PULSE = 2;
constexpr int NORMALIZATION_DENSITY = 2;

int numStrandPoints() {
    return SystemConfig::iPadEquivalentAtLeast(6) ? 80 : 40;
}

} // namespace

// The curve has one point more than the chain, for the lead-in inside the bell.
JellyfishTailStrand::JellyfishTailStrand(const Ref<ThreeDeePoint>& anchor, const SimpleInkinChain3d& chain)
    : _chain(chain), _lokePt(anchor), _tailPath(BezierUtil::initBezierFromPointArray(chain.numNodes() + 1)),
      _drawPoints(PointArray::filled(numStrandPoints())), _bezierPointBatch(numStrandPoints(), true) {
    _tailPath->setNormalizationDensity(NORMALIZATION_DENSITY);
}

Point2d JellyfishTailStrand::project(Point3d place, const ThreeDeeTransform& view) {
    _lokePt.setPos(place);
    _lokePt.customLocate(view);
    return _lokePt.vPoint();
}

void JellyfishTailStrand::update(const ThreeDeeTransform& facing, const ThreeDeeTransform& view,
                                 double pulse) {
    _spine.clear();
    _spine.push(project(getBasePointPos() + facing.getValues(LEAD_IN, 0, 0), view));
    // Read before the loop moves _lokePt on. This one depth scales the width and the waves of the
    // whole strand.
    _depth = _lokePt.depth();
    for (const Point3d node : _chain.getNodes())
        _spine.push(project(node, view));
    BezierUtil::updateBezierFromPointArray(*_tailPath, _spine, 0.5, 1).initNormalize();

    const PointAnglePairs& samples = _bezierPointBatch.processNormalizedPointsAndAngles(*_tailPath);
    for (int i = 0; i < _drawPoints.count(); ++i) {
        // Halfway along at pulse 0 this is 3 turns, a crest. A pulse from 0 to 1 shifts the waves
        // by two whole turns, toward the tip, so starting again at 0 causes no jump.
        const double turns = NUM_WAVES * ratio(i, _drawPoints.count() - 1) - WAVES_PER_PULSE * pulse;
        const double aside = WAVE_HEIGHT * _depth * std::cos(TWO_PI * turns);
        _drawPoints[i] = samples[i].pt + polarToPoint(aside, samples[i].ang + HALF_PI);
    }
}

/// The first point of a section, and the one after its last.
std::pair<int, int> JellyfishTailStrand::getPointRange(double from, double to) const {
    const int count = _drawPoints.count();
    // Rounding outward lets neighbouring sections meet: cut at 0.33 of 80 points, one ends with
    // point 26 and the next begins there.
    return {std::min(floorToInt(count * from), count - 1), std::min(ceilToInt(count * to), count)};
}

void JellyfishTailStrand::drawTailSection(Graphics& graphics, int color, double from, double to) const {
    const auto [first, end] = getPointRange(from, to);
    graphics.endLine();
    graphics.lineStyle(LINE_WIDTH * _depth, color);
    DrawUtil::drawPointChainBetweenIndices(graphics, _drawPoints, true, first, end);
}

void JellyfishTailStrand::drawBlendedTailSection(Graphics& graphics, int colorA, int colorB, double from,
                                                 double to) const {
    const auto [first, end] = getPointRange(from, to);
    graphics.endLine();
    for (int i = first; i < end; ++i) {
        // The share stops short of 1: four points get 0, 0.25, 0.5 and 0.75 of the second colour.
        graphics.lineStyle(LINE_WIDTH * _depth, blendColors(colorA, colorB, ratio(i - first, end - first)));
        graphics.moveOrLineTo(_drawPoints[i], i == first);
    }
}

} // namespace quillory::letter_j

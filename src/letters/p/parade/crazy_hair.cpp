/*
 * Draws hair strands and a cap at the top of the marcher's stem. configForms fetches the strand
 * curves, keeps one untouched group and a working clone, and draws the cap once; it must run
 * first, since the oscillator pointer and both groups are empty until then. Each updateRender
 * moves both clips to the stem, resets the clone, bends its strands through waveStrand and redraws
 * them. The wave advances inside updateRender, so its pace follows the number of renders.
 */
#include "letters/p/parade/crazy_hair.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/graphics.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/p/parade/parade_member.h"
#include "runtime/random.h"
#include "runtime/system_config.h"

#include <cmath>

namespace quillory::letter_p {

namespace {

constexpr double STRAND_WIDTH = 19;
constexpr double WAVE_REACH = 10;

} // namespace

void CrazyHair::configForms(ParadeMember& member, double, const Palette& palette) {
    member.addBgClip(_drawClip);
    if (SystemConfig::iPadEquivalentAtLeast(6)) _drawClip->graphics().setNumCurvePoints(11);
    _strandMapSource = DataManager::getBezierGroup("P_paradeCrazyHair");
    _strandMapSource->autoLabelPaths();
    _strandMapWork = _strandMapSource->clone();
    // Every strand gets its own starting phase and a speed of 0.005 to 0.015 waves per render, so
    // the strands drift out of step. At 0.01 a wave takes 100 renders.
    for (int i = 0; i < _strandMapSource->numPaths(); ++i) {
        _baseProgs.push(randomFraction());
        _progVels.push(0.005 + 0.01 * randomFraction());
    }
    _hairColor = palette.getColor("a");
    Graphics& pen = _cap->graphics();
    pen.beginFill(_hairColor);
    DataManager::getBezierPath("P_paradeCrazyHairCap")->drawWithCubicCurves(pen);
    pen.endFill();
    member.addFgClip(_cap, 1);
    _motionOscillator = &member.configMotionOscillator(0.1, 0.9);
}

void CrazyHair::updateRender() {
    const PointAnglePair top = member().getAttachPointAtFrac(false, 0.999);
    for (const auto& clip : {_drawClip, _cap}) {
        clip->setPosition(top.pt);
        clip->setRadRote(top.ang);
    }
    Graphics& pen = _drawClip->graphics();
    pen.clear();
    const Point2d lag = _motionOscillator->getPos();
    // waveStrand shifts points from where they stand, so the clone must return to the resting
    // shape first; otherwise the offsets would pile up from render to render.
    _strandMapWork->matchState(*_strandMapSource);
    _strandMapWork->suspendRebuild();
    for (int i = 0; i < _strandMapWork->numPaths(); ++i) {
        _baseProgs[i] += _progVels[i];
        BezierPath& strand = *_strandMapWork->getPaths()[i];
        waveStrand(strand, _baseProgs[i], lag);
        strand.rebuild();
        pen.lineStyle(STRAND_WIDTH, _hairColor);
        strand.drawWithCubicCurves(pen);
        pen.lineStyle();
    }
}

/// A wave runs along the strand, reaching further from its root toward its tip, and the tip is swept back by
/// the marcher's recent drag.
void CrazyHair::waveStrand(BezierPath& strand, double phase, Point2d lag) {
    const int count = strand.numPoints();
    // Taken before any point moves, so that the whole strand bends about one fixed direction.
    const double direction =
        angleBetweenPoints(strand.getLastPoint()->toPoint(), strand.getPoint(0)->toPoint());
    for (int j = 0; j < count; ++j) {
        BezierPathPoint& point = *strand.getPoint(j);
        const double wave = TWO_PI * (phase + ratio(j, count));
        point.setBezierAngle(point.getHandle(0).getAngle() + PI -
                             (j + 1) * (PI / 32) * std::cos(wave) / count);
        // The root has along 0 and stays in place, while the last point has 1 and takes the full
        // reach and lag. The test for fewer than two points avoids dividing by zero.
        const double along = count < 2 ? 0 : ratio(j, count - 1);
        const double reach = WAVE_REACH * along * std::sin(wave);
        // The wave offset (sin, -cos) stands at right angles to the strand's direction. Sideways
        // lag counts only a quarter as much as vertical lag.
        point.fromPoint(point.toPoint() + Point2d{reach * std::sin(direction) - 0.25 * lag.x * along,
                                                  -reach * std::cos(direction) - lag.y * along});
    }
}

} // namespace quillory::letter_p

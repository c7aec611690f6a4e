#include "letters/m/mouth/tongue_render.h"

#include "display/color_tools.h"
#include "geometry/bezier/bezier_util.h"
#include "motion/webs/node_chain.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr int TIP_STEPS = 8;

} // namespace

TongueRender::TongueRender(Ref<NodeChain> skeleton)
    : _skeleton(std::move(skeleton)),
      _renderBezier(BezierUtil::initBezierFromPointArray(_skeleton->numNodes() - 1)) {
    addChild(_leftShape);
    addChild(_rightShape);
}

void TongueRender::setColors(int aftColor, int foreColor) {
    _aftColor = aftColor;
    _foreColor = foreColor;
}

/// The first node is where the tongue is rooted, behind the drawing.
void TongueRender::render() {
    _nodePoints.clear();
    for (int i = 1; i < _skeleton->numNodes(); ++i)
        _nodePoints.push(_skeleton->getNode(i)->toPoint());
    BezierUtil::updateBezierFromPointArray(*_renderBezier, _nodePoints, 0.5, 0.5);
    const PointArray& samples = _bezierPointBatch.processPoints(*_renderBezier);

    Graphics& left = _leftShape->graphics();
    Graphics& right = _rightShape->graphics();
    left.clear();
    right.clear();
    left.lineStyle(BAND_THICKNESS, _aftColor);
    right.lineStyle(BAND_THICKNESS, _foreColor);
    for (int j = 0; j < samples.count(); ++j) {
        const Point2d at = toMouth(samples[j]);
        if (j == 0) {
            left.moveTo(at.x - BAND_SPACING, at.y);
            right.moveTo(at.x + BAND_SPACING, at.y);
        } else {
            left.lineTo(at.x - BAND_SPACING, at.y);
            right.lineTo(at.x + BAND_SPACING, at.y);
        }
    }

    const Point2d end = samples.last();
    const Point2d beyond = end + polarToPoint(TIP_LENGTH, _renderBezier->getAngleAtFrac(1));
    for (int i = 1; i <= TIP_STEPS; ++i) {
        const double t = std::sin(i * PI / 16);
        const double spread = BAND_SPACING * std::cos(i * PI / 16);
        const Point2d at = toMouth(blendPoint2d(end, beyond, t));
        left.lineStyle(BAND_THICKNESS, blendColors(_aftColor, _foreColor, (i - 1) / 8.0));
        left.lineTo(at.x - spread, at.y);
        right.lineTo(at.x + spread, at.y);
    }
    left.endLine();
    right.endLine();
}

} // namespace quillory::letter_m

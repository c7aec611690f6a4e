/*
 * Draws the cracks in the trembling letter as thin wedges that open with a progress value.
 * QuakeCracks makes one wedge for each guide path, passes the progress on to them and renders
 * them. A wedge shares its points between the drawn outline and its left and right lists, so
 * setProg() reshapes what updateRender() then locates and draws.
 */
#include "letters/q/quake/quake_cracks.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"

#include <cmath>

namespace quillory::letter_q {

namespace {

/// How late a crack starts: 0 for one that starts at the foot of the letter, 1 at its top.
FloatPair thresholdsFor(const BezierPath& guide) {
    // With y downward, a start at -400 or beyond counts as the top; -200 gives 0.5, and so the
    // pair 0.075 and 0.925.
    const double height = clampToUnit(-0.0025 * guide.getPoint(0)->y);
    return {0.15 * height, 0.85 + 0.15 * height};
}

} // namespace

Ref<QuakeCrack> QuakeCrack::make(const Ref<ThreeDeePoint>& anchor, Ref<BezierPath> guide,
                                 FloatPair thresholds) {
    const int count = guide->numPoints() + 1;
    auto points = quillory::make<ThreeDeePointList>();
    ThreeDeePointList left;
    ThreeDeePointList right;
    for (int i = 0; i < count; ++i) {
        left.push(quillory::make<ThreeDeePoint>(anchor));
        right.push(quillory::make<ThreeDeePoint>(anchor));
    }
    // The outline runs along the left side from the tip to the start and along the right side back
    // to the tip, so it closes without crossing itself.
    for (int i = count - 1; i >= 0; --i)
        points->push(left[i]);
    for (const auto& point : right)
        points->push(point);
    auto crack = quillory::make<QuakeCrack>(points, std::move(guide), thresholds);
    crack->_leftPoints = std::move(left);
    crack->_rightPoints = std::move(right);
    return crack;
}

QuakeCrack::QuakeCrack(SharedPoints points, Ref<BezierPath> guide, FloatPair thresholds)
    : ThreeDeeLooseShape(std::move(points)), _guidePath(std::move(guide)), _activationThresh(thresholds) {
    const Point2d first = _guidePath->getPoint(0)->toPoint();
    const Point2d last = _guidePath->getPoints().last()->toPoint();
    _facingDir = std::atan2(last.y - first.y, last.x - first.x);
}

void QuakeCrack::setProg(double prog) {
    const auto [a, b] = _activationThresh;
    // The pair lies 0.85 apart, so this takes a / 0.85 off the progress: a crack at the foot opens
    // from 0 to 1, one at the top starts at about 0.18 and ends at 0.82.
    const double width = clampToUnit(prog + a / (a - b));
    const int n = _leftPoints.count() - 1;
    const double across = std::sin(_facingDir);
    const double along = std::cos(_facingDir);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const Point2d g = _guidePath->getPointAtFrac(t);
        // Both sides move off the guide at right angles to its overall direction and meet at its
        // end, where this is 0. The z below is negated because the guide's y runs downward.
        const double halfWidth = width * (1 - t);
        _leftPoints[i]->setCoords(g.x - across * halfWidth, 0, -g.y - along * halfWidth);
        _rightPoints[i]->setCoords(g.x + across * halfWidth, 0, -g.y + along * halfWidth);
    }
}

void QuakeCrack::updateRender(const ThreeDeeTransform& transform) {
    customLocatePoints(transform);
    drawShape();
}

QuakeCracks::QuakeCracks(const Ref<ThreeDeePoint>& anchor, int color) : ThreeDeePart(anchor) {
    const Ref<BezierGroup> guides = DataManager::getBezierGroup("Q_quakeCracks");
    for (const auto& guide : guides->getPaths()) {
        auto crack = QuakeCrack::make(anchorPoint, guide, thresholdsFor(*guide));
        crack->setColor(color);
        addFgClip(crack);
        _cracks.push(crack);
    }
}

void QuakeCracks::setProg(double prog) {
    for (const auto& crack : _cracks)
        crack->setProg(prog);
}

void QuakeCracks::customRender(const ThreeDeeTransform& transform) {
    for (const auto& crack : _cracks)
        crack->updateRender(transform);
}

} // namespace quillory::letter_q

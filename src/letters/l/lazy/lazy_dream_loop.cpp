/*
 * Builds a ring of 120 dots, three abreast at 40 places, that turns, swells into view and scatters
 * from a finger. Each step slides the dots along the curve and records the range of their y;
 * rendering then projects, sorts and paints them, so a step must come first. The nodes keep their
 * index order, because places are worked out from it, while a second list of bare pointers is
 * sorted for drawing. Breaking up adds a screen offset and leaves the places in the ring alone.
 */
#include "letters/l/lazy/lazy_dream_loop.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

constexpr int NUM_PLACES = 40;
constexpr int DOTS_ACROSS = 3;
constexpr double DOT_SPACING = 8;
constexpr double DOT_RADIUS = 13;
constexpr double DOT_JITTER = 2;
constexpr double TURN_RATE = 0.001;

constexpr double PUSH = 5;
constexpr double PUSH_REACH = 1000;
constexpr double PUSH_DRAG = 0.8;

LoopCache makeSmallLoop(double scale) {
    const Ref<BezierGroup> drawing = DataManager::getBezierGroup("L_loop");
    const Ref<BezierPath> profile = LoopCache::prepLoopPath(drawing->getPath("zPath"));
    profile->scalePoints(scale);
    return {profile, LoopCache::prepSidewaysPath(drawing->getPath("xyPath"), *profile), NUM_PLACES};
}

} // namespace

// _appearTo reads _appearFrom, so that field must stay declared first. If _appearFrom is 0.2 and
// the next draw 0.5, the inner blend gives 0.75 and _appearTo is 0.8.
LazyDreamLoopNode::LazyDreamLoopNode(const Ref<ThreeDeePoint>& anchor)
    : ThreeDeePartAlias(anchor), _jitter{randomPlusMinus(DOT_JITTER), randomPlusMinus(DOT_JITTER),
                                         randomPlusMinus(DOT_JITTER)},
      _appearFrom(randomFraction() / 2),
      _appearTo(blendNumbers(_appearFrom, 1, blendNumbers(0.5, 1, randomFraction()))),
      _lifeAtVanishing(1 - randomFraction() / 2) {}

// With _lifeAtVanishing at 0.6, vigour is 0.5 at life 0.8. The push is measured from the dot's
// place, not from where it has flown, and fades to nothing 1000 away. Drag would hold a steady
// push of 5 to a speed of 20.
void LazyDreamLoopNode::stepBreakup(double life, Point2d finger) {
    const double vigour = fractionBetween(_lifeAtVanishing, 1, life);
    const Point2d away = anchorOnScreen() - finger;
    const double nearness = clampToUnit(1 - pointLength(away) / PUSH_REACH);
    _scale = curveEaseOut(vigour);
    _pushVel = (_pushVel + scalePointToLength(away, PUSH * vigour * nearness)) * PUSH_DRAG;
    _offset += _pushVel;
}

void LazyDreamLoopNode::drawToGraphics(Graphics& graphics, int color) const {
    const Point2d center = anchorOnScreen() + _offset;
    const double radius = depth() * DOT_RADIUS * _scale * _appearProg;
    if (radius <= 0) return;
    graphics.beginFill(color);
    graphics.drawCircle(center.x, center.y, radius);
}

LazyDreamLoop::LazyDreamLoop(const Ref<ThreeDeePoint>& anchor, double scale, ColorBlender colors)
    : ThreeDeePart(anchor), _loopCache(makeSmallLoop(scale)), _colors(colors) {
    for (int i = 0; i < NUM_PLACES * DOTS_ACROSS; ++i)
        _drawingOrder.push(_nodes.push(make<LazyDreamLoopNode>(anchorPoint)).get());
    measureRing();
}

/// The dots slide round one curve, whatever its twist, so the ring keeps its middle and its size.
void LazyDreamLoop::measureRing() {
    _loopCache.setCacheWithTwistRange(0, 0, 1);
    for (int i = 0; i < NUM_PLACES; ++i)
        _center += _loopCache.getFrameAtIndex(i).origin / NUM_PLACES;
    // Needs the finished centre, hence a second pass. Both sums add to the fields, so measuring
    // again would spoil them.
    for (int i = 0; i < NUM_PLACES; ++i)
        _radius += point3dDistance(_loopCache.getFrameAtIndex(i).origin, _center) / NUM_PLACES;
}

void LazyDreamLoop::step() {
    _phase += TURN_RATE;
    _loopCache.setCacheWithTwistRange(_phase, _phase * TWO_PI, 1);
    _depthRange = FloatPair::cleared();
    for (int i = 0; i < _nodes.count(); ++i) {
        // Node 7 sits at place 2, since 7 / 3 is 2, and in the middle row, since 7 % 3 - 1 is 0.
        const double across = (i % DOTS_ACROSS - 1) * DOT_SPACING;
        _nodes[i]->placeNear(_loopCache.getFrameAtIndex(i / DOTS_ACROSS).place({0, across, 0}));
        _depthRange.integrate(_nodes[i]->aY());
    }
}

void LazyDreamLoop::customRender(const ThreeDeeTransform& transform) {
    // The sort and the radius both read depth(), so the nodes are located first.
    for (const Ref<LazyDreamLoopNode>& node : _nodes)
        node->customLocate(transform);
    _drawingOrder.sortOn([](const LazyDreamLoopNode* node) { return node->depth(); });

    graphics().clear();
    // The colour follows y within the ring, not depth on screen, so tilting the view does not
    // change it.
    for (const LazyDreamLoopNode* node : _drawingOrder)
        node->drawToGraphics(graphics(), _colors.getBlend(_depthRange.getProgBetween(node->aY())));
}

void LazyDreamLoop::traceRim(Pen& pen, Point2d center, double share) const {
    // A share of 1 runs through the dots and 0 falls on `center`. No closing line is added.
    for (int i = 0; i < NUM_PLACES; ++i)
        pen.moveOrLineTo(blendPoint2d(center, _nodes[i * DOTS_ACROSS + 1]->placeOnScreen(), share), i == 0);
}

void LazyDreamLoop::setAppearProg(double prog) {
    for (const Ref<LazyDreamLoopNode>& node : _nodes)
        node->setAppearProg(prog);
}

void LazyDreamLoop::stepDissolve(Point2d finger) {
    _dissolveCounter.step();
    for (const Ref<LazyDreamLoopNode>& node : _nodes)
        node->stepBreakup(1 - _dissolveCounter.getProg(), finger);
}

} // namespace quillory::letter_l

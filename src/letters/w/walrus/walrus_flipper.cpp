/*
 * Bends a flat outline along a three-node spine and draws it as a filled shape. The constructor
 * loads two outlines and finds the tips; step() stores the root's height and advances the spring;
 * customRender() rebuilds the spine from the spring's angle, carries the outline points onto it
 * and draws them. step() has to come first in a frame, because both the spine and the root are
 * placed from the height it stores.
 */
#include "letters/w/walrus/walrus_flipper.h"

#include "data/data_manager.h"
#include "display/display_short_cuts.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_set.h"
#include "motion/webs/node_system.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"

namespace quillory::letter_w {

namespace {

constexpr std::array TIP_LABELS{"tipA", "tipB", "tipC", "tipD"};

} // namespace

WalrusFlipper::WalrusFlipper(const Ref<ThreeDeePoint>& anchor, int side, int color)
    : ThreeDeeElement(anchor), spineFlap(HALF_PI, 0, 0.1, SPINE_DRAG), _color(color), _side(side),
      _targetAng(side * PI / 4 + HALF_PI) {
    // Side +1 rests at 3/4 PI and side -1 at 1/4 PI, equally far from the upright PI / 2 at which
    // both springs start.
    spineFlap.setTarget(_targetAng);
    spineFlap.setLooping(false);
    spineBezier = NodeSystem::getEmptyBezierPathForNumNodes(3);

    const Ref<BezierGroup> shape = DataManager::getWeightedBezierGroup("W_walrusFlipper");
    const Ref<BezierPath> right = shape ? shape->getPath("right") : nullptr;
    const Ref<BezierPath> left = shape ? shape->getPath("left") : nullptr;
    spineRootPoint = make<ThreeDeePoint>(anchorPoint);
    if (!right || !left) {
        // Without its drawing the flipper has no outline.
        flipperPoints = make<PointSetBlended>(PointSet::make(0), PointSet::make(0));
        // The point and tip lists stay empty, and the spine and root already exist, so step() and
        // customRender() can still run.
        return;
    }
    shape->rotatePoints(SHAPE_TURN);
    shape->scalePoints(SHAPE_SCALE);
    flipperPoints = make<PointSetBlended>(PointSet::makeFromWeightedBezierPath(*right),
                                          PointSet::makeFromWeightedBezierPath(*left));
    flipperPoints->setProg(0);
    const Bounds bounds = right->getBounds();
    // Dividing an outline x by this width gives its fraction of the spine: 50 in a width of 200
    // gives 0.25.
    maxOutlinePtsX = bounds.xMax - bounds.xMin;
    flipperPoints3D = ThreeDeeUtil::makePointArray(spineRootPoint, flipperPoints->numPoints());
    for (const char* label : TIP_LABELS) {
        const int source = right->getSourceIndexForLabel(label);
        _tipIndices.push(source < 0 ? -1 : right->getDistroIndexForSourceIndex(source));
    }
    _vertexShift = roundToInt(right->initialVertexFrac * flipperPoints->numPoints());
}

void WalrusFlipper::setFlapOsc(double closure) {
    // At closure 1 the side terms cancel and both flippers aim at PI / 2. At 0.5, side +1 aims at
    // 5/8 PI and side -1 at 3/8 PI.
    spineFlap.setTarget(_targetAng - _side * closure * PI / 4);
}

void WalrusFlipper::setIntroProg(double prog) {
    spineFlap.setDrag(SPINE_DRAG * prog * prog * prog);
    _introProg = prog;
}

void WalrusFlipper::step(double y) {
    _anchorY = y;
    spineFlap.stepMotionTrackingX({-y * _side, 0}, 0, MOTION_FACTOR);
    spineFlap.step();
}

/// The spine rises from the root and bends over into the depth by its spring's angle.
void WalrusFlipper::updateSpine() {
    const double a = spineFlap.getPos();
    const double y = _anchorY;
    _spineNodes[0] = {0, y};
    _spineNodes[1] = {0, y - SPINE_SEGMENT};
    // At PI / 2 the spine stands straight, 264 tall. At 3/4 PI its end lies about 93 into positive
    // depth and 93 above the middle node.
    _spineNodes[2] = {-SPINE_SEGMENT * std::cos(a), y - SPINE_SEGMENT - SPINE_SEGMENT * std::sin(a)};
    NodeSystem::updateBezierPathFromNodeArray(*spineBezier, _spineNodes);
}

void WalrusFlipper::customRender(const ThreeDeeTransform& transform, double angle) {
    updateSpine();
    spineRootPoint->setCoords(0, 0, -_anchorY);
    spineRootPoint->customLocate(transform);
    ShortCuts::scaleDisplayObjectFromPoint(*this, spineRootPoint->vPoint(),
                                           0.75 + 0.25 * Curves::easeIn(_introProg));

    const PointArray& outline = flipperPoints->getPoints();
    for (int i = 0; i < outline.count(); ++i) {
        const Point2d spine = spineBezier->getPointAtFrac(outline[i].x / maxOutlinePtsX);
        // Heights are taken from the root, since the points hang from spineRootPoint; the turn by
        // the angle therefore pivots there.
        const Point2d turned = rotatePoint({outline[i].y, _anchorY - spine.y}, angle);
        flipperPoints3D[i]->setCoords(turned.x, spine.x, turned.y);
        flipperPoints3D[i]->customLocate(transform);
    }
    drawOutline();
}

/// A stroke round the fill and a dot on each tip keep thin digits round.
void WalrusFlipper::drawOutline() {
    Graphics& g = graphics();
    const double depth = anchorPoint->depth();
    g.clear();
    g.beginFill(_color);
    g.setFirstRenderVertex(_vertexShift);
    g.lineStyle(depth * OUTLINE_WIDTH, _color);
    ThreeDeeDrawUtil::renderCircuit(g, flipperPoints3D);
    g.endLine();
    for (const int tip : _tipIndices) {
        // A label that was not found is stored as -1 and is skipped here.
        if (tip < 0 || tip >= flipperPoints3D.count()) continue;
        g.beginFill(_color);
        g.drawCircle(flipperPoints3D[tip]->vx, flipperPoints3D[tip]->vy, depth * TIP_RADIUS);
        g.endFill();
    }
}

} // namespace quillory::letter_w

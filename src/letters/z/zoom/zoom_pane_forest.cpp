/*
 * Draws one ring of the zoom as a landscape: a gradient sky strip, repeated hills, trees at
 * several depths and a ring of petals. buildObjects makes the scenery and configDisc the petals,
 * and updateRender dereferences both, so they have to run before it. Trees are drawn once and then
 * only moved, scaled or hidden, while the hills are redrawn on each update to fit the visible
 * width.
 */
#include "letters/z/zoom/zoom_pane_forest.h"

#include "data/data_manager.h"
#include "data/obj_pos_set.h"
#include "display/color_tools.h"
#include "display/frame_bounds.h"
#include "display/gradient_util.h"
#include "geometry/bezier/bezier_path.h"
#include "runtime/numbers.h"
#include "runtime/system_config.h"

#include <cmath>

namespace quillory::letter_z {

namespace {

constexpr double HILL_DROP = 100;
constexpr double HILL_LINE_WIDTH = 1.5;
constexpr double HILL_LINE_BLEND = 0.6;

// Map y is multiplied by this and then by TREE_DEPTH_STEP, so one map unit is 60 units of depth.
constexpr double TREE_MAP_DEPTH_SCALE = 6;
constexpr double TREE_DEPTH_STEP = 10;
constexpr double TREE_SPREAD = 9;
constexpr double TREE_BASE_RADIUS = 900;
constexpr double TREE_LENGTH = 4000;
/// The ground lies this far below the eye, at the pane's front.
constexpr double GROUND_DROP = 410;
constexpr double FOREST_TILT_SHARE = 0.02;
constexpr double HORIZON_LIFT = 25;

} // namespace

ZoomForestHills::ZoomForestHills(int fillColor, int otherColor)
    : _fillColor(fillColor), _blurColor(blendColors(fillColor, otherColor, HILL_LINE_BLEND)) {
    const Ref<BezierPath> path = DataManager::getWeightedBezierPath("End_hills");
    path->zeroPoints();
    path->shiftPoints(0, HILL_DROP);
    _hillPoints = PointSet::makeFromWeightedBezierPath(*path);
    _unitLength = PointSet::getMaxXPoint(*_hillPoints).x;
    _pointsPerSeg = _hillPoints->numPoints();
    addChild(_fillShape);
    addChild(_blurShape);
}

void ZoomForestHills::renderAtPos(double x, double y, double left, double right, double bottom) {
    Graphics& fill = _fillShape->graphics();
    Graphics& line = _blurShape->graphics();
    fill.clear();
    line.clear();
    // Both shapes are already cleared, so an empty range leaves nothing on screen. The negated
    // test also turns away NaN limits, and _unitLength is a divisor below.
    if (_unitLength <= 0 || !(right > left)) return;
    fill.beginFill(_fillColor);
    line.lineStyle(HILL_LINE_WIDTH, _blurColor);
    const PointArray& points = _hillPoints->getPoints();
    // With x = 0, a unit of 200 and limits of -300 and 300, the repeats run from -2 to 1. A plain
    // cast would turn -1.5 into -1 and leave the left end bare.
    const int firstRepeat = static_cast<int>(std::floor((left - x) / _unitLength));
    const int lastRepeat = static_cast<int>(std::floor((right - x) / _unitLength));
    int drawn = 0;
    Point2d previous{x, y};
    for (int repeat = firstRepeat; repeat <= lastRepeat; ++repeat) {
        for (const Point2d point : points) {
            const Point2d p{x + point.x + repeat * _unitLength, y + point.y};
            if (drawn == 0) {
                // Points at or left of the edge are only remembered. The last of them opens the
                // path, so the outline starts outside the range and leaves no gap.
                if (p.x <= left) {
                    previous = p;
                    continue;
                }
                fill.moveTo(previous);
                line.moveTo(previous);
                ++drawn;
            }
            fill.lineTo(p);
            line.lineTo(p);
            ++drawn;
            if (repeat == lastRepeat && p.x > right) break;
        }
    }
    line.lineStyle();
    if (drawn < 2) {
        fill.clear();
        line.clear();
        return;
    }
    fill.lineTo(right, bottom);
    // A bottom edge with as many points as the top keeps the fill's triangles even.
    if (SystemConfig::iPadEquivalentAtLeast(4))
        for (int i = 1; i < drawn; ++i)
            fill.lineTo(blendNumbers(right, left, ratio(i, drawn)), bottom);
    fill.lineTo(left, bottom);
    fill.endFill();
}

ZoomTree::ZoomTree(const Ref<ThreeDeePoint>& anchor, double baseRad, double length)
    : ThreeDeeElement(anchor), _baseRad(baseRad), _length(length) {}

// Draws the body, then a fainter band that follows the body's outline up and down and returns
// HALO_WIDTH outside it, so it tints only the surroundings. The band is in the tree's own units
// and scales with it.
void ZoomTree::setColor(int color) {
    _fillColor = color;
    const double r = _baseRad, l = _length, h = HALO_WIDTH;
    Graphics& g = graphics();
    g.clear();
    g.beginFill(color);
    g.moveTo(-r, 0);
    g.curveTo(-2 * r / 3, -l / 2, 0, -l);
    g.curveTo(2 * r / 3, -l / 2, r, 0);
    // A soft edge round it.
    g.beginFill(color, 0.4);
    g.moveTo(-r, 0);
    g.curveTo(-2 * r / 3, -l / 2, 0, -l);
    g.lineTo(0, -l);
    g.curveTo(2 * r / 3, -l / 2, r, 0);
    g.lineTo(r + h, 0);
    g.curveTo(2 * r / 3 + h, -l / 2, h, -8.333 - l);
    g.lineTo(0, -18.75 - l);
    g.lineTo(-h, -8.333 - l);
    g.curveTo(-h - 2 * r / 3, -l / 2, -h - r, 0);
    g.endFill();
}

// Needs a located anchor with a depth above zero, since depth is the scale itself: 0.5 draws the
// tree at half size.
void ZoomTree::render() {
    setPosition(anchorOnScreen());
    setScaleXY(anchorDepth());
}

ZoomPaneForest::ZoomPaneForest(const Colors& colors)
    : ZoomPaneDisc(colors.sky), _treeColorLight(colors.treeLight), _treeColorDark(colors.treeDark),
      _flapColor(colors.border), _gradientBgColor(colors.skyLight) {
    _hills = make<ZoomForestHills>(colors.hills, blendColors(colors.sky, colors.skyLight, 0.5));
    removePart(*bgDisc);
}

void ZoomPaneForest::buildObjects() {
    _horizonH = HORIZON_HEIGHT;
    Graphics& g = _gradientForm->graphics();
    g.clear();
    GradientUtil::setLinearGradientFill(
        g, {.width = FrameBounds::width, .height = _horizonH, .rotation = HALF_PI},
        {_fillColor, _gradientBgColor}, {0, 255});
    g.drawRect(0, 0, FrameBounds::width, _horizonH);
    g.endFill();

    const Ref<ObjPosSet> map = DataManager::getObjPosSet("Z_zoomTreeMap")->clone();
    map->scaleY(TREE_MAP_DEPTH_SCALE);
    _perspex = 1000;
    _hillPoint = make<ThreeDeePoint>(_anchorPoint, 0, 2 * _paneLength, 0);
    addBgClip(_gradientForm);
    addBgClip(_hills);

    _trees.clear();
    for (const Ref<ObjPosData>& object : map->getObjects())
        _trees.push(makeTree(*object));
    // aY grows with distance, so adding from the end of the sorted list puts the farthest trees in
    // first and nearer ones over them.
    _trees.sortOn([](const Ref<ZoomTree>& tree) { return tree->aY(); });
    for (int i = _trees.count() - 1; i >= 0; --i)
        addFgClip(_trees[i]);
    // Colours alternate from left to right so that neighbours differ. Sorting a copy keeps _trees
    // in depth order.
    Array<Ref<ZoomTree>> leftToRight = _trees.copy();
    leftToRight.sortOn([](const Ref<ZoomTree>& tree) { return tree->aX(); });
    for (int k = 0; k < leftToRight.count(); ++k)
        leftToRight[k]->setColor(k % 2 == 0 ? _treeColorDark : _treeColorLight);
    _workTrans = {};
}

Ref<ZoomTree> ZoomPaneForest::makeTree(const ObjPosData& object) {
    const double size = object.scaleX;
    auto tree = make<ZoomTree>(_anchorPoint, TREE_BASE_RADIUS * size, TREE_LENGTH * size);
    const double depth = _paneLength - TREE_DEPTH_STEP * object.y;
    // The ground falls in proportion to _initY + depth: 410 at depth 0 and 820 at a depth of
    // _initY. This needs a nonzero _initY before the trees are built.
    tree->setCoords(TREE_SPREAD * object.x, depth, -GROUND_DROP * (_initY + depth) / _initY);
    return tree;
}

void ZoomPaneForest::configDisc(double discRad, double) {
    _discRad = discRad;
    _petals = make<ZoomPanePetalsRound>(_anchorPoint, discRad, _flapColor);
    addFgClip(_petals);
}

void ZoomPaneForest::updateRender(const ThreeDeeTransform& transform) {
    _petals->setSpin(_spin);
    _workTrans = transform;
    // Hills and trees take only this small share of the transform, while the petals below take it
    // whole.
    _workTrans.scale(FOREST_TILT_SHARE);
    _hillPoint->customLocate(_workTrans);
    const double depth = _anchorPoint->depth();
    // The ring's radius on screen: a _discRad of 300 at depth 0.5 limits the hills to 150 either
    // side. With the anchor behind the eye, only the frame limits them.
    const double reach = depth >= 0 ? _discRad * depth : INF;
    _hills->renderAtPos(_hillPoint->vx, _hillPoint->vy, std::max(_xMin, -reach), std::min(reach, _xMax),
                        std::min(reach, _yMax));
    for (const Ref<ZoomTree>& tree : _trees) {
        tree->customLocate(_workTrans);
        const bool ahead = tree->anchorPoint->depth() > 0;
        tree->setVisible(ahead);
        if (ahead) tree->render();
    }
    _petals->locate();
    _petals->updateRender(transform);
    const double width = depth > 0 ? std::min(2 * _discRad * depth, FrameBounds::width) : FrameBounds::width;
    _gradientForm->setWidth(width);
    _gradientForm->setX(-width / 2);
    _gradientForm->setY(-_horizonH / 2 + HORIZON_LIFT);
}

} // namespace quillory::letter_z

/*
 * Runs a group of snakes that share one outline: it moves them, passes touches to them and draws
 * them on one surface. A snake is made by name into a hash, and moves and is drawn once activated,
 * which gives it the same index in the arrays of models, drawings and stripe offsets. Each step
 * moves the models, then turns the greatest speed into ticks and into progress of the shared
 * outline from its source to its destination shape. The render pass takes each model's current
 * path, fits the outline to it and paints the groups of the snakes interleaved by depth.
 */
#include "letters/s/snake/multi_snake_handler.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_util.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

namespace quillory::letter_s {

namespace {

/// How near a finger must come to a snake's body to pick that one up.
constexpr double TOUCH_RADIUS = 65;

/// The tick is at full volume from this speed on.
constexpr double TICK_VOLUME_PER_SPEED = 0.02;

// Falls back on a path of two points when the group or the label is missing, so callers need no
// null check. The path found is cloned because the callers flip and scale it in place, which must
// not reach the group it came from.
Ref<BezierPath> pathOf(const BezierGroup* group, std::string_view label) {
    Ref<BezierPath> path = group ? group->getPath(label) : nullptr;
    return path ? path->clone() : BezierPath::makeWithNumPoints(2);
}

/// The same path turned half a turn about the origin, running the other way.
Ref<BezierPath> pointMirrored(const BezierPath& path) {
    // Negating both coordinates is the half turn: (3, 2) goes to (-3, -2). The reversal then puts
    // the old first point last, where the path that is joined on begins.
    Ref<BezierPath> mirrored = path.clone();
    mirrored->scalePointsX(-1);
    mirrored->scalePointsY(-1);
    mirrored->reverse();
    return mirrored;
}

// The label must be "top" or "btm", since updateOutlinePointData looks the blended paths up by
// those names.
void prepareOutlinePath(BezierPath& path, std::string_view label) {
    path.zeroX();
    path.scalePointsY(-1);
    path.label = label;
}

} // namespace

MultiSnakeHandler::MultiSnakeHandler(const Ref<ThreeDeePoint>& anchor, double snakeLength, int numSegs,
                                     int pointsPerRing, int numStripes)
    : ThreeDeePart(anchor), _touchTranslator(make<CoordTranslator3DRoteZPlane>(anchorPoint)),
      _numSegs(numSegs), _numDiscPts(pointsPerRing), _numStripes(numStripes), _totalLength(snakeLength),
      _outlinePointData(TubeOutline::filled(numSegs + 1)) {
    // The touch handler and this part hold the same translator, so each transform given to it in
    // updateRender or activate also applies to touches.
    _touchHandler =
        make<TouchHandler>(*this, TouchInterface::makeGlobalYes(false), bind(&MultiSnakeHandler::onTouch),
                           bind(&MultiSnakeHandler::onRelease), "snakes");
    _touchHandler->setReserve(false);
    _touchHandler->setTranslator(_touchTranslator);
    // The groups must exist before the first blend. Progress starts at -1, so setting it to 0 here
    // counts as a change and fills the outline.
    deriveOutlines();
    setFormBlendProg(0);
}

/// The long sock with its twin turned about the opening: a sock at each end.
void MultiSnakeHandler::deriveOutlines() {
    const Ref<BezierGroup> sock = DataManager::getBezierGroup("S_sockB");
    const Ref<BezierPath> top = pathOf(sock.get(), "top");
    const Ref<BezierPath> btm = pathOf(sock.get(), "btm");
    // A half turn swaps above and below, so the turned bottom edge continues the top edge, and the
    // turned top edge continues the bottom one.
    const Ref<BezierPath> doubledTop =
        BezierUtil::joinSegmentsWithOverlappingPoint(*pointMirrored(*btm), *top);
    const Ref<BezierPath> doubledBtm =
        BezierUtil::joinSegmentsWithOverlappingPoint(*pointMirrored(*top), *btm);
    prepareOutlinePath(*doubledTop, "top");
    prepareOutlinePath(*doubledBtm, "btm");
    _sourceGroup = make<BezierGroup>(BezierPaths{doubledTop, doubledBtm});

    const Ref<BezierGroup> snake = DataManager::getBezierGroup("S_snake");
    const Ref<BezierPath> snakeTop = pathOf(snake.get(), "top");
    const Ref<BezierPath> snakeBtm = pathOf(snake.get(), "btm");
    prepareOutlinePath(*snakeTop, "top");
    prepareOutlinePath(*snakeBtm, "btm");
    _destGroup = make<BezierGroup>(BezierPaths{snakeTop, snakeBtm});
    // Blends are written here, so the two groups they are made from stay as they were loaded.
    _workGroup = BezierGroup::getEmptyGroupBasedOn(*_destGroup);
}

// Runs the curve once over each half: x = 0.75 becomes 0.5 plus half the curve at 0.5.
double MultiSnakeHandler::doubleSCurve(double x) {
    return x >= 0.5 ? 0.5 + 0.5 * curveScurve(2 * x - 1) : 0.5 * curveScurve(2 * x);
}

double MultiSnakeHandler::shapeBlendFunc(double x, double blend) {
    return blendNumbers(doubleSCurve(x), x, blend);
}

// Progress above 1 is held at 1. An unchanged value returns early and saves the rebuilding of the
// outline.
void MultiSnakeHandler::setFormBlendProg(double prog) {
    const double clamped = std::min(prog, 1.0);
    // Once whole, the outline no longer changes.
    if (clamped == _formProg) return;
    _formProg = clamped;
    updateOutlinePointData(curveScurve(_formProg));
}

void MultiSnakeHandler::updateOutlinePointData(double blend) {
    BezierGroup::blendGroups(*_sourceGroup, *_destGroup, *_workGroup, blend);
    S_Util::updateShapeOutlineData(_outlinePointData, _numSegs, *_workGroup->getPath("top"),
                                   *_workGroup->getPath("btm"), &MultiSnakeHandler::shapeBlendFunc, blend);
}

// The model and its drawing are stored together under the name, for activateSnake to find. An eye
// becomes a child of this part, not of the drawing.
Ref<SnakeModel> MultiSnakeHandler::addSnake(std::string_view name, bool complexEye) {
    auto model = make<SnakeModel>();
    const SnakeLook look{.totalLength = _totalLength,
                         .numSegs = _numSegs,
                         .pointsPerRing = _numDiscPts,
                         .numStripes = _numStripes,
                         .hasComplexEye = complexEye};
    auto render = make<SnakeRender>(anchorPoint, look, *this);
    if (render->hasComplexEye()) addChild(render->getEye());
    _generatedSnakeHash.addObject(name, {model, render});
    return model;
}

// An unknown name does nothing. The three arrays are pushed together because the render pass reads
// them by one shared index.
void MultiSnakeHandler::activateSnake(std::string_view name, const NodeChain& source, Point2d mirrorPoint) {
    const Snake* snake = _generatedSnakeHash.find(name);
    if (!snake) return;
    snake->model->initNodeChain(source, mirrorPoint);
    _snakeModels.push(snake->model);
    _snakeRenderForms.push(snake->render);
    _stripeOffsets.push(0);
}

Ref<SnakeRender> MultiSnakeHandler::getRenderFormForSnake(std::string_view name) const {
    const Snake* snake = _generatedSnakeHash.find(name);
    return snake ? snake->render : nullptr;
}

void MultiSnakeHandler::setTouchActive(bool active) {
    _touchHandler->setActive(active);
}

const Ref<TouchResponse>& MultiSnakeHandler::getTouchResponse() const {
    return _touchHandler->getTouchResponse();
}

/// Tries depth slices from the top down, so that a snake above wins where two cross.
SnakeModel* MultiSnakeHandler::getModelUnderTouch(const Ref<TouchTracker>& touch) const {
    const Point2d point = touch->getCoords();
    for (int i = 0; i < _numStripes; ++i) {
        const double frac = 1 - ratio(i, _numStripes - 1);
        for (const Ref<SnakeModel>& snake : _snakeModels)
            if (snake->touchOverlapsDepthFrac(point, frac, TOUCH_RADIUS)) return snake.get();
    }
    return nullptr;
}

/// A finger on no snake still picks up the first, by its nearest node.
void MultiSnakeHandler::onTouch(const Ref<TouchTracker>& touch) {
    SnakeModel* snake = getModelUnderTouch(touch);
    if (!snake && !_snakeModels.isEmpty()) snake = _snakeModels.first().get();
    if (snake) snake->onTouchBegin(touch);
}

// Which snake took the touch is not recorded here, so each active one is told of the release.
void MultiSnakeHandler::onRelease(const Ref<TouchTracker>& touch) {
    for (const Ref<SnakeModel>& snake : _snakeModels)
        snake->onTouchRelease(touch);
}

void MultiSnakeHandler::setModelBlendProg(double prog) {
    for (const Ref<SnakeModel>& snake : _snakeModels)
        snake->setIntro(prog);
}

// The models must move first, since the ticks and the outline are driven by the speed they end
// with. A speed of 30 adds 30 / 300 = 0.1 to the progress, so ten such frames complete the change.
void MultiSnakeHandler::step() {
    SnakeModel::stepSnakes(_snakeModels);

    // Only the snakes that move of their own count; a shadow moves with its source.
    double speed = 0;
    for (const Ref<SnakeModel>& snake : _snakeModels)
        if (!snake->isShadowing()) speed = std::max(speed, snake->getSpeed());
    if (speed < MIN_SPEED) speed = 0;
    _maxVelFactor = speed / TRANSFORM_TRAVEL;

    stepTicks(speed);
    setFormBlendProg(_formProg + _maxVelFactor);
}

// A tick sounds when the total distance passes a multiple of 75: going from 70 to 80 sounds one,
// at volume 10 * 0.02 = 0.2. A frame that passes several multiples still sounds only one.
void MultiSnakeHandler::stepTicks(double speed) {
    const double before = _totalDistanceMoved;
    _totalDistanceMoved += speed;
    constexpr double TICKS_PER_UNIT = 1 / TICK_TRAVEL;
    if (std::floor(before * TICKS_PER_UNIT) != std::floor(_totalDistanceMoved * TICKS_PER_UNIT))
        fireSoundAtVolume("snake.move.tick", clampToUnit(speed * TICK_VOLUME_PER_SPEED));
}

void MultiSnakeHandler::updateRender(const ThreeDeeTransform& transform) {
    customLocate(transform);
    _touchTranslator->updateTransform(transform);
    graphics().clear();

    const double shapeProg = curveScurve(_formProg);
    for (int j = 0; j < _snakeModels.count(); ++j) {
        BezierPath& path = *_snakeModels[j]->updateBezierPath();
        path.initNormalize();
        SnakeRender& render = *_snakeRenderForms[j];
        render.customLocate(transform);
        render.setTransform(shapeProg, false);
        render.preRender(_outlinePointData, path, transform);
        // The cast drops the fraction towards zero: an offset of -0.55 with ten stripes gives -5.
        // The offsets must all be fresh before drawInterleaved reads them.
        _stripeOffsets[j] = static_cast<int>(_snakeModels[j]->getDepthOffset() * _numStripes);
    }
    drawInterleaved();
}

/// Each snake is drawn from its tail group to its head; a lower depth offset starts it earlier by so many
/// groups, so that a snake well below lies wholly beneath, and the two interleave as it rises.
void MultiSnakeHandler::drawInterleaved() {
    // Starting both bounds at 0 keeps the plain range of groups in the loop, whatever the offsets
    // are.
    int lowest = 0;
    int highest = 0;
    for (const int offset : _stripeOffsets) {
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    for (int i = lowest; i < _numStripes + highest; ++i) {
        for (int j = 0; j < _snakeRenderForms.count(); ++j) {
            // With ten stripes, offset 0 draws groups 9 to 0 at i = 0 to 9. Offset -10 draws them
            // at i = -10 to -1, wholly before, while offset -5 uses i = -5 to 4 and so shares half
            // its turns with the first. Turns outside a snake's own groups are skipped.
            const int group = _stripeOffsets[j] + _numStripes - 1 - i;
            if (group >= 0 && group < _numStripes) _snakeRenderForms[j]->renderSeg(graphics(), group);
        }
    }
}

} // namespace quillory::letter_s

/*
 * Hangs three tassels from a branch, each simulated by a model and drawn by a separate renderer
 * that reads that model. In a step, the branch's bottom edge is fed to each model as its anchor,
 * the cord and bell swing move on, and the pull on the anchor goes back to the branch tip as a
 * force. Rendering then fits a smooth path through the cord's nodes, strews beads along it and
 * bends the bell from the cord's end. A brushing finger acts on the last node's velocity, so its
 * effect shows through the next steps.
 */
#include "letters/t/danglers/tassel_dangler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_path_point.h"
#include "letters/t/tree/tree_model.h"
#include "runtime/random.h"
#include "runtime/system_config.h"
#include "sound/sound_shortcuts.h"
#include "threedee/three_dee_transform.h"
#include "threedee/tubes/curvable_sleeve_disc.h"
#include "timing/curves.h"

#include <cmath>

namespace quillory::letter_t {
namespace {

constexpr double FOCAL_LENGTH = 2000;
constexpr double BELL_SCALE = 0.2;

/// The cord at rest, before it is scaled by half the tassel's size.
constexpr double NODE_SPACING = 100;
constexpr double CORD_NODE_WEIGHT = 0.2;
// This and the next two are multiplied by the tassel's scale, which is half its size, so that
// small tassels move in proportion. At size 0.5 the scale is 0.25 and gravity becomes 0.125.
constexpr double DRAG_LIMIT = 10;
constexpr double GRAVITY = 0.5;
constexpr double STRETCH = 0.5;

/// The bell lags the cord's end across it, and is pulled back to hang straight down.
constexpr double BELL_LAG = 0.0125;
constexpr double BELL_PULL = 0.075;
constexpr double BELL_DRAG = 0.85;
constexpr double RING_THRESHOLD = 0.011;
constexpr double RING_GAIN = 10;

// Multiplied by the scale, not the size: the tassels get 24, 36 and 48 beads. The largest cord
// rests at 150 long, so its beads of radius 3 overlap into a continuous string.
constexpr double BEADS_PER_SCALE = 96;
constexpr double BEAD_RADIUS = 3;
constexpr double BEAD_CIRCLE_RESOLUTION = 0.125;
constexpr int CORD_DENSITY = 5;
constexpr double HANDLE_SHARE = 2.0 / 3;
constexpr double END_TURN_BLEND = 0.1;

constexpr double BRUSH_RADIUS = 50;
constexpr double BRUSH_HIT_BLEND = 0.5;

// The fraction runs along the branch, with 1 at its tip, and the bell is the name of the profile
// that shapes it.
struct TasselPlace {
    double attachFrac;
    double size;
    const char* bell;
};

/// From the smallest, a little way back along the branch, to the largest at its tip.
constexpr std::array<TasselPlace, 3> TASSELS{
    {{0.9, 0.5, "bellA"}, {0.95, 0.75, "bellB"}, {1.0, 1.0, "bellC"}}};

/// A path point at the blend of two points, its handles reaching two thirds of the way to each.
void configNodeBetweenPoints(BezierPathPoint& point, Point2d from, Point2d to, double t) {
    const Point2d at = blendPoint2d(from, to, t);
    point.fromPoint(at);
    // Handles at two thirds make each cubic segment equal to a quadratic curve whose control point
    // is the node between two midpoints, so the cord bends smoothly past its inner nodes without
    // passing through them.
    point.setHandleCoords(0, (from.x - at.x) * HANDLE_SHARE, (from.y - at.y) * HANDLE_SHARE);
    point.setHandleCoords(1, (to.x - at.x) * HANDLE_SHARE, (to.y - at.y) * HANDLE_SHARE);
}

} // namespace

// Turns a flat profile into a stack of discs, reading each sample's x as a radius and its y as a
// height. The batch starts with a count of one and is resized once the profile is loaded and its
// number of samples is known.
TasselBellHandler::TasselBellHandler(int color, int bottomColor, std::string_view bellName)
    : _root(ThreeDeePoint::makeRoot(FOCAL_LENGTH)), _bezierProcessor(1, true),
      _dangleBez(BezierPath::makeWithNumPoints(2)) {
    const Ref<BezierPath> profile = DataManager::getWeightedBezierPath("T_tasselBell", bellName);
    if (SystemConfig::iPadEquivalent > 5) profile->roundDistroToScale(2);
    profile->scalePoints(BELL_SCALE);
    _numBellDiscs = profile->totalDistroPoints();
    _bezierProcessor.overrideNumPoints(_numBellDiscs);

    _form = make<ThreeDeeCurvableSleeveDisc>(_root, _numBellDiscs);
    _form->setColor(color);
    // Disc 0 is the far end of the bell, away from the cord, so it alone takes the bottom colour.
    _form->getDisc(0)->setColors(bottomColor, color);
    for (int i = 0; i < _numBellDiscs; ++i) {
        const Point2d sample = profile->getPointAtDistroIndex(i);
        _formZVals.push(sample.y);
        _form->setSegOrient(i, {0, 0, -1});
        _form->setSegRad(i, sample.x);
    }
    const int last = _numBellDiscs - 1;
    _totalLength = std::abs(_formZVals[last] - _formZVals[0]);
    _progVals.setLength(_numBellDiscs);
    // Filled in reverse, so the fractions ascend from the cord's end, as the sampling call needs.
    // This relies on heights falling from the first disc to the last: heights 30, 20, 0 give
    // fractions 0, 0.67, 1.
    for (int i = 0; i < _numBellDiscs; ++i)
        _progVals[last - i] = (_formZVals[i] - _formZVals[last]) / _totalLength;
}

// Bends the bell along a curve of two points, then seats each disc at its own fraction of that
// curve, facing along it.
void TasselBellHandler::updateRender(Point2d cordEnd, double cordEndAngle, Point2d bellEnd,
                                     double bellEndAngle, const ThreeDeeTransform& transform) {
    BezierPathPoint& start = *_dangleBez->getFirstPoint();
    BezierPathPoint& end = *_dangleBez->getLastPoint();
    start.fromPoint(cordEnd);
    start.setBezierLength(_totalLength / 2);
    start.setBezierAngle(cordEndAngle);
    end.fromPoint(bellEnd);
    end.setBezierLength(_totalLength / 2);
    end.setBezierAngle(bellEndAngle);
    // The curve is rebuilt once both ends and their handles are set, and normalized after that,
    // before any disc is sampled from it.
    _dangleBez->rebuild();
    _dangleBez->initNormalize();

    const PointAnglePairs& samples =
        _bezierProcessor.processNormalizedPointsAndAnglesWithAscendingProgs(*_dangleBez, _progVals);
    const int last = _numBellDiscs - 1;
    for (int i = 0; i < _numBellDiscs; ++i) {
        // Samples run from the cord outward while discs run from the far end inward, so the index
        // is mirrored here.
        const PointAnglePair& sample = samples[last - i];
        // The swing lies in the plane of x and z, with the path's y negated to become z. The
        // facing below uses the same mapping, or the discs would tilt against the bend.
        _form->setSegPos(i, sample.pt.x, 0, -sample.pt.y);
        _form->setSegOrient(i, {std::cos(sample.ang), 0, -std::sin(sample.ang)});
    }
    _form->locateAndRender(transform);
}

// Scaling alone would shift the bell, so the position makes up for it and the top disc stays put.
// With the top at (10, 40) and a scale of 0.5, the offset is (5, 20), and half the top plus that
// offset is (10, 40) again.
void TasselBellHandler::setScale(double scale) {
    const Point2d top = _form->getDisc(_numBellDiscs - 1)->anchorPoint->vPoint();
    _form->setScaleXY(scale);
    _form->setPosition(top * (1 - scale));
}

// Links four nodes in a chain, in order from the branch down. The rest of the class counts on that
// order: the first node is the anchor and the last carries the bell. Only the two middle nodes get
// the light cord weight.
TasselModel::TasselModel(double size, double attachFrac) : _scl(size / 2), _attachFrac(attachFrac) {
    const Ref<Node> anchor = _nodeWeb.addNodeToWeb(0, NODE_SPACING, 0);
    const Ref<Node> upper = _nodeWeb.addNodeToWeb(0, 2 * NODE_SPACING, 0, {anchor});
    const Ref<Node> lower = _nodeWeb.addNodeToWeb(0, 3 * NODE_SPACING, 0, {upper});
    _nodeWeb.addNodeToWeb(0, 4 * NODE_SPACING, 0, {lower});
    upper->weight = lower->weight = CORD_NODE_WEIGHT;
    _nodeWeb.scaleStructure(_scl);
    _nodeWeb.setDefaultPhysics();
    _nodeWeb.setDefaultCompressK(0);
    _nodeWeb.setDefaultMaxDragVel(DRAG_LIMIT * _scl);
    _nodeWeb.setDefaultGrav(GRAVITY * _scl);
    _nodeWeb.setDefaultStretchK(STRETCH * _scl);
    for (const auto& node : _nodeWeb.nodes)
        node->snapToCenter = true;
}

// Moves the cord, pins its top to the branch, then swings the bell from the movement of the cord's
// end.
void TasselModel::step(Point2d anchor) {
    _nodeWeb.step();
    Node& anchorNode = *_nodeWeb.nodes.first();
    // Read before the anchor is pinned. Its velocity was zeroed at the end of the last step, so
    // what it holds now is the pull the web gave it in this one, and zeroing first would leave the
    // branch with no tug.
    _anchorVel = anchorNode.getVel();
    anchorNode.setPos(anchor);
    anchorNode.setVel(0, 0);

    const Point2d end = *_nodeWeb.nodes.last();
    const Point2d moved = end - _bellCoords;
    const double angle = _bellSwingAng;
    // The first part takes the movement across the bell, the second the pull toward hanging down,
    // where the angle is -HALF_PI and its cosine is zero. From rest, a cord end moving 4 to the
    // right gives 0.0125 * 4 = 0.05.
    const double accel =
        BELL_LAG * (moved.y * std::cos(angle) - moved.x * std::sin(angle)) - BELL_PULL * std::cos(angle);
    _bellSwingVel = (_bellSwingVel + accel) * BELL_DRAG;
    _bellSwingAng += _bellSwingVel;
    _bellCoords = end;

    // A bell sounds only when its acceleration changes sign, or is zero. The stored direction
    // starts at 0, so the first step gets through too.
    if (accel * _lastAccelDir > 0) return;
    _lastAccelDir = accel < 0 ? -1 : 1;
    // An acceleration of 0.05 gives 0.5 before the random factor, which brings it to between 0.125
    // and 0.5.
    fireSoundAboveThreshold("tassels.bell",
                            (0.25 + 0.75 * randomFraction()) * clampToUnit(RING_GAIN * std::abs(accel)),
                            RING_THRESHOLD);
}

/// The cord drops open from a heap at the anchor.
void TasselModel::reset(Point2d anchor) {
    // The bell's last known place moves with the cord, or the next step would read the jump as a
    // violent swing.
    _bellCoords = anchor;
    for (int i = 0; i < _nodeWeb.numNodes(); ++i) {
        Node& node = *_nodeWeb.getNode(i);
        node.setPos(anchor.x, anchor.y + 0.1 * i);
        // Lower nodes start faster, from 0 at the anchor to 3 at the bell, which spreads the heap
        // as it falls.
        node.setVel(0, i);
    }
}

Point2d TasselModel::getBellMidPoint() const {
    // Until a bell is attached the length counts as zero and the midpoint is the end of the cord.
    const double halfLength = _hitObject ? _hitObject->totalLength() / 2 : 0;
    return _nodeWeb.nodes.last()->toPoint() + polarToPoint(halfLength, _bellSwingAng + PI);
}

void TasselModel::onBrushTouch(Point2d touch, Point2d touchVel, double radius, bool bellHit) {
    const double distance = pointDistance(getBellMidPoint(), touch);
    if (!bellHit && distance >= radius) return;
    // A direct hit on the bell gets the full 0.5, whatever the distance, which also keeps the
    // square root from a negative number. A near miss fades toward the radius: at 37.5 of 50 the
    // share is 0.5 * sqrt(0.25) = 0.25.
    const double share = bellHit ? BRUSH_HIT_BLEND : BRUSH_HIT_BLEND * std::sqrt(1 - distance / radius);
    Node& end = *_nodeWeb.nodes.last();
    const Point2d flicked = blendPoint2d(end.getVel(), touchVel, share);
    // The blend is taken only when it is faster, so a slow finger cannot brake a swinging tassel.
    if (pointLength(flicked) > pointLength(end.getVel())) end.setVel(flicked);
}

// The bead batch is sized from the bead count, so the count must stay declared ahead of it in the
// class.
TasselRender::TasselRender(const TasselModel& model, int cordColor, int bellColor, int bellBottomColor,
                           std::string_view bellName)
    : _model(model), _numCordKnobs(static_cast<int>(std::ceil(BEADS_PER_SCALE * model.getScale()))),
      _danglePath(BezierPath::makeWithNumPoints(5)), _bellHandler(bellColor, bellBottomColor, bellName),
      _ptBatch(_numCordKnobs, true), _baseColor(cordColor) {
    _danglePath->setNormalizationDensity(CORD_DENSITY);
}

void TasselRender::fitPathToNodes() {
    const NodeList& nodes = _model.getDangleNodes();
    const Point2d n0 = *nodes[0], n1 = *nodes[1], n2 = *nodes[2], n3 = *nodes[3];
    const BezierPath& path = *_danglePath;
    // The path starts exactly on the first node and, below, ends exactly on the last. The three
    // points between them sit halfway along the links.
    configNodeBetweenPoints(*path.getPoint(0), n0, blendPoint2d(n0, n1, 0.5), 0);
    configNodeBetweenPoints(*path.getPoint(1), n0, n1, 0.5);
    configNodeBetweenPoints(*path.getPoint(2), n1, n2, 0.5);
    configNodeBetweenPoints(*path.getPoint(3), n2, n3, 0.5);
    configNodeBetweenPoints(*path.getPoint(4), blendPoint2d(n2, n3, 0.5), n3, 1);
    _danglePath->rebuild();
}

/// Each bead is a fill of its own: circles in one fill would be joined into one outline, which spans the
/// bend of a swinging cord as a solid wedge.
void TasselRender::drawCord(Graphics& graphics) {
    _danglePath->initNormalize();
    graphics.setCircleResolution(BEAD_CIRCLE_RESOLUTION);
    for (const Point2d bead : _ptBatch.processNormalizedPoints(*_danglePath)) {
        graphics.beginFill(_baseColor);
        graphics.drawCircle(bead.x, bead.y, BEAD_RADIUS);
        graphics.endFill();
    }
    // The three tassels share this Graphics, so the coarse bead setting is undone before anything
    // else is drawn on it.
    graphics.setCircleResolution(1);
}

void TasselRender::render(Graphics& graphics) {
    fitPathToNodes();
    drawCord(graphics);
    const BezierPathPoint& end = *_danglePath->getLastPoint();
    // The last point's first handle points back up the cord, hence the half turn. Only a tenth of
    // the change is taken at each render, which keeps the top of the bell from snapping about with
    // the last link.
    _dangleEndAng = blendAngle(_dangleEndAng, end.getHandleAngle(0) + PI, END_TURN_BLEND);

    const double halfLength = _bellHandler.totalLength() / 2;
    const double swing = _model.getBellOrient() + PI;
    // Half the bell's length follows the cord and half follows the swing. When both point straight
    // down the end lies one full length below the cord.
    const Point2d bellEnd =
        _model.getBellCoords() + polarToPoint(halfLength, _dangleEndAng) + polarToPoint(halfLength, swing);
    _bellHandler.updateRender(end, _dangleEndAng, bellEnd, swing, ThreeDeeTransform::nullTransform());
}

void TasselDangler::buildForm() {
    _drawShape = _container->addBgClip(make<Shape>(), 0);
    // The colours must be read before the tassels are added, since each renderer is given them
    // when it is made.
    _baseColor = _palette->getColor("base");
    _bellColor = _palette->getColor("bell.top");
    _bellColorBtm = _palette->getColor("bell.btm");
    for (const auto& tassel : TASSELS)
        addTassel(tassel.attachFrac, tassel.size, tassel.bell);

    _brushTouchHandler = make<TouchHandler>(
        *_container, TouchInterface(bind(&TasselDangler::brushHitTest), TouchDepthHandler::maxDepth),
        bind(&TasselDangler::brushTouch), bind(&TasselDangler::brushRelease), "tasselBrush");
    _brushTouchHandler->setReserve(false);
    _brushTouchHandler->setSticky(false);
    _brushTouchHandler->setPickup(true);
}

// The model is made first because the renderer keeps a reference to it, and the model then gets a
// plain pointer to the renderer's bell. Both are held by unique_ptr, so growing the arrays does
// not move them and the links stay valid.
void TasselDangler::addTassel(double attachFrac, double size, std::string_view bellName) {
    auto& model = *_tasselModels.push(std::make_unique<TasselModel>(size, attachFrac));
    auto& render = *_tasselForms.push(
        std::make_unique<TasselRender>(model, _baseColor, _bellColor, _bellColorBtm, bellName));
    model.setHitForm(&render.getBellHandler());
    _container->addBgClip(render.getBellHandler().form());
}

void TasselDangler::setFormVisible(bool visible) {
    _drawShape->setVisible(visible);
    // Showing and hiding both restart the cords from a heap at their places on the branch.
    for (const auto& model : _tasselModels)
        model->reset(_attachBranch->getBottomEdgePos(model->getAttachFrac()));
}

void TasselDangler::setFormScale(double scale) {
    for (const auto& render : _tasselForms)
        render->setBellScale(scale);
}

void TasselDangler::setTouchActive(bool active) {
    TreeDangler::setTouchActive(active);
    _brushTouchHandler->setActive(active);
}

/// The tassels hang from the underside of the branch, and their sway tugs it.
void TasselDangler::stepForm() {
    // The tug on the branch is scaled by how far the tassels have grown.
    const double tug = curveEaseOut(growProg());
    Node& tip = *_attachBranch->getTipNode();
    for (const auto& model : _tasselModels) {
        model->step(_attachBranch->getBottomEdgePos(model->getAttachFrac()));
        tip.addForce(model->getAnchorNodeForce() * tug);
    }
}

void TasselDangler::renderForm() {
    Graphics& graphics = _drawShape->graphics();
    // Cleared once for all the tassels, since each adds its cord to the same shape.
    graphics.clear();
    for (const auto& render : _tasselForms)
        render->render(graphics);
}

/// Once the tassels hang, only the end of the branch takes a finger to drag it.
bool TasselDangler::formHitTest(double x, double y, bool) const {
    return pointDistance(_container->globalToLocal({x, y}), _pos) < BRUSH_RADIUS;
}

bool TasselDangler::bellIsHit(const TasselModel& model, Point2d global) const {
    return model.getBellHandler()->form()->hitTestPoint(global.x, global.y, true);
}

bool TasselDangler::brushHitTest(double x, double y, bool) const {
    // The distance test works in the container's coordinates and the bell's shape test in global
    // ones, so both forms of the point are needed.
    const Point2d local = _container->globalToLocal({x, y});
    return std::ranges::any_of(_tasselModels, [&](const auto& model) {
        return model->distToTouch(local) < BRUSH_RADIUS || bellIsHit(*model, {x, y});
    });
}

/// Each touch is a single flick: it lets go at once, and a finger sliding on over the tassels flicks again.
void TasselDangler::brushTouch(const Ref<TouchTracker>& tracker) {
    const Point2d touch = tracker->getCoords();
    const Point2d global = _container->localToGlobal(touch);
    // Each model is offered the touch and ignores it if it is neither hit nor within reach, so one
    // flick can move several tassels.
    for (const auto& model : _tasselModels)
        model->onBrushTouch(touch, tracker->getVel(), BRUSH_RADIUS, bellIsHit(*model, global));
    _brushTouchHandler->forceRelease(tracker);
}

void TasselDangler::brushRelease(const Ref<TouchTracker>& tracker) {
    for (const auto& model : _tasselModels)
        model->releaseTouch(tracker);
}

} // namespace quillory::letter_t

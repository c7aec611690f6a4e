/*
 * Shapes a tongue around a chain of spring-linked nodes whose first two are pinned to a branch
 * tip. Stepping moves the pins, lets the chain settle, and refits a Bezier spine through its
 * nodes. Rendering samples that spine at fixed shares of its length, sets an edge point to either
 * side along the depth axis, and fills the outline they make, then lays the surface marks over it.
 * Rendering reads the spine and the turn that stepping left behind, so a step has to come first.
 */
#include "letters/t/danglers/tongue_dangler.h"

#include "data/data_manager.h"
#include "data/palette.h"
#include "display/depth_container.h"
#include "display/shape.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "letters/t/tree/tree_model.h"
#include "motion/webs/node_chain.h"
#include "sound/sound_shortcuts.h"
#include "threedee/drawing/three_dee_draw_util.h"
#include "threedee/three_dee_util.h"
#include "timing/curves.h"
#include "touch/touch_interface.h"

namespace quillory::letter_t {
namespace {

constexpr double FOCAL_LENGTH = 2000;

/// The chain at rest, from the bulb out, before it is turned to hang to the left.
constexpr std::array<Point2d, 4> CHAIN_REST{{{0, 0}, {70, 0}, {165, -60}, {200, -145}}};
// Equals the gap between the first two nodes of CHAIN_REST, (0, 0) and (70, 0); change the two
// together, or the pins will pull the first link away from its rest shape.
constexpr double PIN_DISTANCE = 70;

/// The tongue turns to and fro about the upright, between these angles, once in about 667 frames.
constexpr double TURN_RATE = 0.003;
constexpr double TURN_REST = 9 * PI / 32;
// Added to TURN_REST as the eased value goes from 0 to 1, so the angle runs from 9 PI / 32 to 11
// PI / 32, about 51 to 62 degrees.
constexpr double TURN_REACH = PI / 16;

/// Stretches summed over the springs, in units, for the loudest snap.
constexpr double FULL_STRETCH = 300;
// A share of FULL_STRETCH: 0.015 of 300 means 4.5 units of summed stretch before the sound sets
// in.
constexpr double STRETCH_THRESHOLD = 0.015;
constexpr double DIMPLE_ALPHA = 0.25;
constexpr double TUG_SHARE = 0.5;

} // namespace

TongueSurfaceMark::TongueSurfaceMark(const Ref<ThreeDeePoint>& anchor, const BezierPath& outline, int color,
                                     double alpha)
    : _points(ThreeDeeUtil::convertOutlintPointsTo3d(BezierUtil::getPointsFromWeightedBezierPath(outline),
                                                     anchor, Vector3D::X_AXIS, Vector3D::Y_AXIS)),
      _color(color), _alpha(alpha) {
    // Keeps the flat outline as ix and iy, because updateAndRender overwrites the working
    // coordinates at each call and derives them afresh from these.
    for (const auto& point : _points)
        point->fuseInitCoords();
    _quad.setLength(4);
}

void TongueSurfaceMark::updateAndRender(Graphics& graphics, const BezierPath& spine,
                                        const ThreeDeeTransform& transform, double across, double grown,
                                        Point2d root) {
    for (const auto& point : _points) {
        // Here ix is a share of the tongue's length, since the outline was scaled by the width
        // profile's length. During growth it shrinks with the tongue: ix 0.8 at grown 0.5 samples
        // the spine at 0.4.
        const PointAnglePair onSpine = spine.getNormalizedPointAndAngleAtFrac(point->ix * grown);
        const double turn = onSpine.ang;
        // Screen y runs down and z runs up, hence the swapped subtraction for z. The `across`
        // terms are at right angles to the spine: where it runs left, with an angle of PI, they
        // add nothing to x and `across` to z, which lifts the mark to the upper side.
        point->setCoords((onSpine.pt.x - root.x) * grown - across * std::sin(turn), -point->iy * grown,
                         (root.y - onSpine.pt.y) * grown - across * std::cos(turn));
        point->customLocate(transform);
    }
    const int count = _points.count();
    // Cuts the mark into strips between its two facing sides. With 10 points the first strip is 0,
    // 1, 8, 9 and the last 3, 4, 5, 6; an odd count leaves the middle point out, and fewer than
    // four points draw nothing.
    for (int i = 1; i < count / 2; ++i) {
        _quad[0] = _points[i - 1];
        _quad[1] = _points[i];
        _quad[2] = _points[count - 1 - i];
        _quad[3] = _points[count - i];
        // Tested strip by strip, because on a curled tongue some strips can face the viewer while
        // others are turned away.
        if (ThreeDeeUtil::getVizWindingDir(_quad) != 1) continue;
        graphics.beginFill(_color, _alpha);
        ThreeDeeDrawUtil::renderCircuit(graphics, _quad);
        graphics.endFill();
    }
}

// The name passed in is ignored; the tongue comes out with its own release sound.
void TongueDangler::setSoundEventName(std::string_view) {
    _introEventName = "tongue.release";
}

void TongueDangler::buildForm() {
    _drawShape = _container->addBgClip(make<Shape>(), 0);
    _regPos = _attachBranch->getTipNode()->toPoint();
    _drawShape->setPosition(_regPos);

    _aPt = ThreeDeePoint::makeRoot(FOCAL_LENGTH);
    // Made before the outline, whose spine points hang from it. In the same way _regPos has to be
    // set before buildChain, which shifts the nodes there.
    _tongueBase = make<ThreeDeePoint>(_aPt);
    buildChain();
    buildOutline();
    _baseColor = _palette->getColor("base");

    _spineNodeChain->configTouch(*_container, TouchInterface(bind([this](double x, double y, bool shapeFlag) {
                                                                 return _container->hitTestPoint(x, y,
                                                                                                 shapeFlag);
                                                             }),
                                                             TouchDepthHandler::maxDepth));
    _spineNodeChain->getTouchHandler()->setReserve(true);
    _spineNodeChain->getTouchHandler()->setName("tongueChain");
    _spineNodeChain->setTouchCallbacks({}, bind(&TongueDangler::onNodeChainRelease));

    const Ref<BezierPath> width = DataManager::getWeightedBezierPath("T_tongue", "width");
    // Brings lengths to shares of the tongue, so that marks and width profile agree. If the
    // profile ended at x 200, a mark point at x 50 would land at 0.25. The profile's last x must
    // not be zero.
    const double lengthScale = 1 / width->getLastPoint()->x;
    for (const auto name : {"gleam", "dimple"}) {
        const Ref<BezierPath> outline = DataManager::getWeightedBezierPath("T_tongue", name);
        outline->scalePointsX(lengthScale);
        const bool isGleam = std::string_view(name) == "gleam";
        (isGleam ? _gleam : _dimple) = std::make_unique<TongueSurfaceMark>(
            _tongueBase, *outline, isGleam ? _palette->getColor("gleam") : _bgColor,
            isGleam ? 1 : DIMPLE_ALPHA);
    }
}

/// The chain hangs from the bulb to the left and down, and curls back to that shape when let go.
void TongueDangler::buildChain() {
    _spineNodeChain = make<NodeChain>();
    Ref<Node> previous;
    for (const Point2d rest : CHAIN_REST)
        previous = _spineNodeChain->addNodeToChain(rest.x, rest.y, 0, previous);
    // Turned while the bulb node still lies at the origin, then moved to the branch tip. The half
    // turn takes the last node from (200, -145) to (-200, 145), which is left of the bulb and,
    // with y running down, below it.
    _spineNodeChain->rotateNodes(PI);
    _spineNodeChain->shiftNodes(_regPos.x, _regPos.y);
    // Has to follow the turn, so that the hanging pose is the one the chain curls back to.
    _spineNodeChain->fuseCurlAngles();
    _spineNodeChain->NodeSystem::setDefaultPhysics();
    // Comes after the default physics so that they cannot put another gravity in its place.
    _spineNodeChain->setDefaultGrav(0);
    _bezSpine = NodeSystem::getEmptyBezierPathForNumNodes(_spineNodeChain->numNodes());
}

/// The edges lie along the depth axis of the tongue's frame, so that they show as it turns.
void TongueDangler::buildOutline() {
    const Ref<BezierPath> width = DataManager::getWeightedBezierPath("T_tongue", "width");
    width->scalePointsX(1 / width->getLastPoint()->x);
    _numSpinePoints = width->totalDistroPoints();
    for (int i = 0; i < _numSpinePoints; ++i) {
        const auto spinePoint = _spinePoints.push(make<ThreeDeePoint>(_tongueBase));
        _edgePointsLeft.push(make<ThreeDeePoint>(spinePoint));
        // Inserting at the front makes this list run from tip to root, so left edge followed by
        // right edge goes once round the tongue. Spine point i therefore has its right edge at
        // _numSpinePoints - 1 - i: of 5 points, number 1 pairs with 3.
        _edgePointsRight.insert(0, make<ThreeDeePoint>(spinePoint));
        const Point2d sample = width->getPointAtDistroIndex(i);
        _lengthProgs.push(sample.x);
        _widthVals.push(sample.y);
    }
}

/// The chain takes fingers only once the tongue is there to hold.
void TongueDangler::setFormVisible(bool visible) {
    _drawShape->setVisible(visible);
    _chainLive = visible;
    _spineNodeChain->setTouchActive(visible);
}

void TongueDangler::setTouchActive(bool active) {
    TreeDangler::setTouchActive(active);
    // Both conditions count: switching touch on for the dangler must not wake the chain while the
    // tongue is hidden.
    _spineNodeChain->setTouchActive(active && _chainLive);
}

// Scales the width alone; the length follows growProg in renderForm. The edge points are children
// of their spine points, so a change of y moves them straight out from the spine.
void TongueDangler::setFormScale(double scale) {
    const double spread = curveScurve(scale);
    for (int i = 0; i < _numSpinePoints; ++i) {
        _edgePointsLeft[i]->y = -_widthVals[i] * spread;
        _edgePointsRight[_numSpinePoints - 1 - i]->y = _widthVals[i] * spread;
    }
}

void TongueDangler::onTipTouch(const Ref<TouchTracker>& tracker) {
    TreeDangler::onTipTouch(tracker);
    _touchHandler->setReserve(false);
}

// Links shorter than their rest length count against the others: stretches of 60, 40 and -10 sum
// to 90 and give 0.3. The clamp turns a slack chain into 0 and anything past 300 into 1.
double TongueDangler::getStretchVal() const {
    double stretch = 0;
    for (const auto& connector : _spineNodeChain->connectors)
        stretch += connector->stretchDist - connector->baseDist;
    return clampToUnit(stretch / FULL_STRETCH);
}

void TongueDangler::onNodeChainRelease(Node&) {
    fireSoundAtVolume("tongue.release", getStretchVal());
}

/// The swinging tongue tugs its branch along.
void TongueDangler::transferDragFromHandler(const TouchHandler& handler) {
    TreeDangler::transferDragFromHandler(handler);
    const int count = _spineNodeChain->numNodes();
    Point2d swing;
    // Starts at 2 because nodes 0 and 1 are pinned to the branch and would only hand its own
    // motion back to it.
    for (int i = 2; i < count; ++i)
        swing += _spineNodeChain->getNode(i)->getVel();
    Node& tip = *_attachBranch->getTipNode();
    // Half the mean velocity of the free nodes, less what the tip already has, so the force steers
    // the tip toward that speed instead of piling up. Two free nodes at 4 and 8 give 12 * 0.5 / 2
    // = 3. The chain must have more than two nodes.
    tip.addForce(swing * (TUG_SHARE / (count - 2)) - tip.getVel());
}

void TongueDangler::stepForm() {
    _oscVal += TURN_RATE;
    const double turn = curveScurve(_oscVal) * TURN_REACH + TURN_REST;
    const double foreshortening = std::abs(std::cos(turn));

    const Point2d tip = _attachBranch->getTipNode()->toPoint();
    const double facing = _attachBranch->getTipAngle();
    _spineNodeChain->getNode(0)->setPin(tip);
    // The turn about the upright narrows the tongue sideways on screen by the cosine of its angle.
    // Shortening the vertical part of this offset by the same factor keeps the direction in which
    // the tongue leaves the bulb in line with the branch.
    _spineNodeChain->getNode(1)->setPin(
        tip + Point2d{PIN_DISTANCE * std::cos(facing), PIN_DISTANCE * foreshortening * std::sin(facing)});
    _localTransform.reset({rote3dAboutZ(turn)});

    _spineNodeChain->step();
    if (_spineNodeChain->isDragging())
        sustainSoundAboveThreshold("tongue.stretch", getStretchVal(), STRETCH_THRESHOLD);
    // The spine is refitted after the chain has moved and normalized after that, since renderForm
    // samples it by share of length.
    NodeSystem::updateBezierPathFromNodeArray(*_bezSpine, _spineNodeChain->nodes);
    _bezSpine->initNormalize();
}

void TongueDangler::renderForm() {
    Graphics& graphics = _drawShape->graphics();
    graphics.clear();
    const Point2d root = _spineNodeChain->getNode(0)->toPoint();
    // The shape sits at _regPos, so the root is given relative to it, with y turned into upward z.
    _tongueBase->x = root.x - _regPos.x;
    _tongueBase->z = _regPos.y - root.y;
    _tongueBase->locate();

    const double grown = curveScurve(growProg());
    for (int i = 0; i < _numSpinePoints; ++i) {
        const Point2d onSpine = _bezSpine->getNormalizedPointAtFrac(_lengthProgs[i]);
        ThreeDeePoint& spinePoint = *_spinePoints[i];
        spinePoint.setCoords((onSpine.x - root.x) * grown, 0, (root.y - onSpine.y) * grown);
        // The spine point is located before its two edge points, which build on its position.
        spinePoint.customLocate(_localTransform);
        _edgePointsLeft[i]->customLocate(_localTransform);
        _edgePointsRight[_numSpinePoints - 1 - i]->customLocate(_localTransform);
    }

    const double tipRadius = _attachBranch->getTipRad();
    graphics.beginFill(_baseColor);
    // The stroke adds one tip radius all round the fill, which gives the tongue body where its
    // surface is seen nearly edge on. The marks are shifted by the same radius to lie on that
    // upper edge.
    graphics.lineStyle(2 * tipRadius * _tongueBase->depth(), _baseColor);
    ThreeDeeDrawUtil::renderPath(graphics, _edgePointsLeft);
    ThreeDeeDrawUtil::renderPath(graphics, _edgePointsRight, false);
    graphics.lineStyle();
    graphics.endFill();

    for (auto* mark : {_gleam.get(), _dimple.get()})
        mark->updateAndRender(graphics, *_bezSpine, _localTransform, tipRadius, grown, root);
}

} // namespace quillory::letter_t

/*
 * Simulates the body as a web of nodes joined by springs and bends the drawn outlines to follow
 * it. The constructor loads the outlines, lays out the web, derives leg and bridge curves from its
 * nodes, and binds each outline to a curve while the two still lie in matching places. step() sets
 * gravity, mouth, blends and stiffness, moves the web, and then carries the nodes' new places
 * through the curves into the outline points. The leg points settle whether the body touches the
 * ground and how far it must be lifted.
 */
#include "letters/m/monster/monster_model.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_util.h"
#include "runtime/short_cuts.h"
#include "sound/sound_shortcuts.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"
#include "touch/touch_interface.h"

#include <cmath>

namespace quillory::letter_m {
namespace {

constexpr double BREATH_RATE = 0.01;
constexpr double MAX_GRIP_RADIUS = 50;
constexpr double ANTENNA_PULL_TO_OPEN = 10;

/// A closed outline from its right half, which runs down from the axis back to it.
Ref<BezierPath> wholeFromHalf(const BezierPath& half, std::string_view label, double height) {
    Ref<BezierPath> whole = BezierUtil::makeMirroredCopy(half, true);
    whole->shiftPoints(0, height);
    whole->initialVertexFrac = 0.25;
    whole->label = label;
    return whole;
}

/// The left leg, its mirror, and the bridge and the mouth made whole, stood on the ground, y up.
Ref<BezierGroup> prepSkinGroup(const BezierGroup& data, double height) {
    Ref<BezierPath> leftLeg = data.getPath("leftLeg")->clone();
    leftLeg->shiftPoints(0, height);
    Ref<BezierPath> rightLeg = leftLeg->clone();
    rightLeg->scalePointsX(-1);
    // updateOutlineBlends() looks the legs up by label, so the copy needs its own. It keeps the
    // left leg's point order, which lets one point distribution serve both.
    rightLeg->label = "rightLeg";
    Ref<BezierGroup> group = make<BezierGroup>(
        BezierPaths{leftLeg, rightLeg, wholeFromHalf(*data.getPath("bridge"), "bridge", height),
                    wholeFromHalf(*data.getPath("mouth"), "mouth", height)});
    // The flip comes after the shift, so a point drawn at y ends at -(y + height): y = 0 lands at
    // -height, level with the feet as buildSpine() lays them.
    group->scalePointsY(-1);
    return group;
}

double groupWidth(const BezierGroup& group) {
    const Bounds bounds = group.getBounds();
    return bounds.xMax - bounds.xMin;
}

} // namespace

MonsterModel::MonsterModel() {
    const Ref<BezierGroup> letterShape = DataManager::getBezierGroup("M_monsterInit");
    const Bounds legBounds = letterShape->getPath("leftLeg")->getBounds();
    const double halfWidth = groupWidth(*letterShape) - (legBounds.xMax - legBounds.xMin);
    _height = letterShape->getBounds().height();

    // The order matters: the outlines need _height, the curves need the nodes, and the binding
    // needs both outlines and curves.
    buildSkinGroups();
    buildSpine(2 * halfWidth, _height);
    updateSpineCurves();
    bindOutlines();
    kickOscillators = {SimpleGravitySwing(0, 0, -0.05, 0.98), SimpleGravitySwing(0, 0, -0.05, 0.98)};
    _mouthTimeoutCounter.setProg(1);
    // With the binding done, the web rises until its feet are at y = 0; the next step() brings the
    // outlines along.
    spine->shiftNodes(0, _height);
    setBlend(1);
}

void MonsterModel::buildSkinGroups() {
    const auto prep = [this](std::string_view key) {
        return prepSkinGroup(*DataManager::getBezierGroup(key), _height);
    };
    // The groups nest: breathing blends A with B, the mouth blends that with the zoom pair, and
    // the end shape blends the result with the shut one. The work group is modelled on the
    // letter's outline and receives the final blend of letter and monster.
    initSkinGroup = prep("M_monsterInit");
    _blendedWorkGroup = BezierGroup::getEmptyGroupBasedOn(*initSkinGroup);
    breathingSkinGroup = make<BezierGroupBlended>(prep("M_monsterOpenA"), prep("M_monsterOpenB"));
    zoomBezierBlend = make<BezierGroupBlended>(prep("M_monsterOpenC"), prep("M_monsterOpenD"));
    zoomBezierBlend->setProg(0);
    mouthOpenGroup = make<BezierGroupBlended>(breathingSkinGroup, zoomBezierBlend);
    endSkinGroup = make<BezierGroupBlended>(mouthOpenGroup, prep("M_monsterShut"));
    endSkinGroup->setProg(0);
}

Ref<NodeConnector> MonsterModel::connect(const Ref<Node>& a, const Ref<Node>& b) {
    return spine->connectNodes(a, b);
}

/// The web is built standing below the ground, its feet at y = -height, and lifted once the outlines are
/// bound to it.
void MonsterModel::buildSpine(double width, double height) {
    const double X = 0.75 * width;
    const double J = height;
    const auto node = [&](double x, double y, const NodeList& joinTo = {}) {
        // Heights are given from the feet up. With a height of 500, a knee at 0.6 J lies at 300 -
        // 500 = -200, and at 300 after the lift.
        return spine->addNodeToWeb(x, y - J, 0, joinTo);
    };
    midNodeRight = node(X, 0.6 * J);
    midNodeCenter = node(0, 0.6 * J);
    midNodeLeft = node(-X, 0.6 * J);
    topNodeRight = node(X, J);
    topNodeCenter = node(0, 0.8 * J, {midNodeCenter});
    topNodeLeft = node(-X, J);
    btmNodeRight = node(X, 0, {midNodeRight});
    btmNodeLeft = node(-X, 0, {midNodeLeft});

    makeLegConnector(topNodeRight, midNodeRight, btmNodeRight, legConnectorRight);
    makeLegConnector(topNodeLeft, midNodeLeft, btmNodeLeft, legConnectorLeft);

    const auto topRightMidRight = connect(topNodeRight, midNodeRight);
    const auto topLeftMidLeft = connect(topNodeLeft, midNodeLeft);
    const auto midCenterMidRight = connect(midNodeCenter, midNodeRight);
    const auto midCenterMidLeft = connect(midNodeCenter, midNodeLeft);
    const auto btmRightMidLeft = connect(btmNodeRight, midNodeLeft);
    const auto btmLeftMidRight = connect(btmNodeLeft, midNodeRight);
    const auto topRightMidCenter = connect(topNodeRight, midNodeCenter);
    const auto topLeftMidCenter = connect(topNodeLeft, midNodeCenter);
    const auto midLeftMidRight = connect(midNodeLeft, midNodeRight);
    connect(topNodeLeft, topNodeCenter);
    connect(topNodeRight, topNodeCenter);
    connect(topNodeCenter, midNodeRight);
    connect(topNodeCenter, midNodeLeft);
    connect(btmNodeLeft, topNodeCenter);
    connect(btmNodeLeft, midNodeCenter);
    connect(btmNodeRight, topNodeCenter);
    connect(btmNodeRight, midNodeCenter);
    connect(btmNodeLeft, topNodeLeft);
    connect(btmNodeRight, topNodeRight);
    btmConnector = connect(btmNodeLeft, btmNodeRight);

    spine->setDefaultGrav(GRAVITY);
    spine->setDefaultVelDrag(0.975);
    spine->setDefaultVelDampen(0.9);
    spine->setDefaultBendK(5);
    spine->setDefaultCompressK(0.5);
    spine->setDefaultStretchK(0.5);
    spine->setDefaultMaxDragVel(MAX_DRAG_SPEED);
    spine->setDampenInternalVelocity(true);

    topRightMidRight->compressK = topLeftMidLeft->compressK = 1;
    topRightMidCenter->compressK = topLeftMidCenter->compressK = 2;
    btmConnector->compressK = 0.35;
    // The feet are laid out 10 farther apart than this leaves as their base distance, which draws
    // them gently inward.
    btmConnector->baseDist -= 10;
    for (const auto& waist : {midCenterMidRight, midCenterMidLeft}) {
        waist->stretchK = 1;
        waist->compressK = 0.35;
    }
    // With no stretch stiffness these braces push back when a foot nears the opposite knee, yet
    // let the two part freely.
    for (const auto& cross : {btmRightMidLeft, btmLeftMidRight}) {
        cross->compressK = 0.3;
        cross->stretchK = 0;
    }
    midLeftMidRight->stretchK = 0;
    connect(topNodeLeft, topNodeRight);

    makeAntenna(0, -1, topNodeLeft, midNodeLeft);
    makeAntenna(1, 1, topNodeRight, midNodeRight);
    spine->activateComplexGravity();

    // Each list runs from top to foot, which sets the direction of the leg curves. The feet are
    // listed left first, and stepFeet() relies on that for the sign of the kick.
    leftNodes = {topNodeLeft, midNodeLeft, btmNodeLeft};
    rightNodes = {topNodeRight, midNodeRight, btmNodeRight};
    footNodes = {btmNodeLeft, btmNodeRight};
}

/// A second connector from the foot to the knee, which bends the leg back toward its rest curl.
void MonsterModel::makeLegConnector(const Ref<Node>& top, const Ref<Node>& mid, const Ref<Node>& btm,
                                    Ref<NodeConnector>& connector) {
    connector = connect(btm, mid);
    btm->addBendPartner(0, mid);
    mid->addBendPartner(0, top);
    mid->addBendPartner(1, btm);
    top->addBendPartner(1, mid);
    // The rest curl is taken from the partners, so they must be in place first, with the leg still
    // in its laid-out pose.
    NodeSystem::setBaseCurlFromNodePartners(*mid);
    connector->doRunBend = true;
}

void MonsterModel::makeAntenna(int index, double side, const Ref<Node>& topSide, const Ref<Node>& midSide) {
    const double X = topNodeRight->x;
    const double J = _height;
    // The base lies 100 above the top corners, the tip 40 higher still and 90 farther out. With X
    // = 300 the right antenna has (100, 100) and (190, 140), so its length is about 98.5; the left
    // one mirrors it and has the same length.
    const Ref<Node> base = spine->addNodeToWeb(side * X / 3, J + 100 - J, 0);
    const Ref<Node> tip = spine->addNodeToWeb(side * X / 3 + 90 * side, J + 140 - J, 0);
    _antennaLength = pointDistance(*base, *tip);
    for (const Ref<Node>& node : {base, tip}) {
        node->weight = 1;
        node->grav = 0;
    }
    tip->r = ANTENNA_TIP_RADIUS;
    tip->velDrag = 0.98;
    base->allowTouch = false;

    for (const Ref<Node>& holder : {topSide, midSide, midNodeCenter}) {
        const Ref<NodeConnector> connector =
            holder == midNodeCenter ? connect(base, holder) : connect(holder, base);
        connector->stretchK = connector->compressK = 1.5;
        antennaBaseConnectors.push(connector);
    }
    const Ref<NodeConnector> stem = connect(base, tip);
    stem->stretchK = 1.5;
    stem->compressK = 1;
    stem->doRunBend = true;
    midSide->addBendPartner(1, base);
    base->addBendPartner(0, midSide);
    base->addBendPartner(1, tip);
    tip->addBendPartner(0, base);
    NodeSystem::setBaseCurlFromNodePartners(*base);
    antennaNodes[index] = {base, tip};
}

void MonsterModel::bindOutlines() {
    leftLegCurveSpine = legCurveLeft->clone();
    _legPointDistro = make<PointDistroHandler>(initSkinGroup->getPath("leftLeg")->numPoints(), 8, true);
    _legPointDistro->setDistro(1, 2);
    _legPointDistro->setDistro(2, 1);
    _legPointDistro->setDistro(3, 4);
    _legPointDistro->setDistro(4, 6);
    _legPointDistro->roundToScale(0.5);
    const SkinBinding binding{.rotateSkinWithSpine = true};
    leftLegBezierShape = make<BezierShapeWithSpine>(*initSkinGroup->getPath("leftLeg"), *leftLegCurveSpine,
                                                    *_legPointDistro, binding);

    // The right leg is bound to the mirror of the left one's curve, and follows its own nodes from then on.
    rightLegCurveSpine = legCurveLeft->clone();
    rightLegCurveSpine->scalePointsX(-1);
    rightLegBezierShape = make<BezierShapeWithSpine>(*initSkinGroup->getPath("rightLeg"), *rightLegCurveSpine,
                                                     *_legPointDistro, binding);

    bridgeCurveSpine = bridgeCurve->clone();
    _bridgePointDistro = make<PointDistroHandler>(initSkinGroup->getPath("bridge")->numPoints(), 8, true);
    for (const auto& [segment, count] : {std::pair{6, 12}, {5, 3}, {3, 4}, {4, 4}, {2, 3}, {1, 12}})
        _bridgePointDistro->setDistro(segment, count);
    _bridgePointDistro->roundToScale(0.75);
    bridgeBezierShape = make<BezierShapeWithSpine>(*initSkinGroup->getPath("bridge"), *bridgeCurveSpine,
                                                   *_bridgePointDistro, binding);

    _mouthPointDistro = make<PointDistroHandler>(initSkinGroup->getPath("mouth")->numPoints(), 12, true);
    // The mouth has no curve of its own: bound to the bridge's, it bends with the bridge.
    mouthBezierShape = make<BezierShapeWithSpine>(*initSkinGroup->getPath("mouth"), *bridgeCurveSpine,
                                                  *_mouthPointDistro, binding);
}

void MonsterModel::initTouch(DisplayObject& touchSpace, DisplayObject& touched,
                             Ref<CoordTranslator> translator) {
    // Copied before the move below, which may empty the parameter. The web and stepGround() then
    // share one translator, so the lift reaches later touches.
    _touchTranslator = translator;
    spine->configTouch(touchSpace, TouchInterface::fromDispObj(touched), std::move(translator));
    spine->setTouchActive(true);
    getTouchHandler()->setReserve(false);
    getTouchHandler()->setPickup(true);
    getTouchHandler()->setName("monsterBody");
}

void MonsterModel::setBounds(const Bounds& bounds) {
    _baseBounds = bounds;
    spine->setDefaultBounds(bounds);
}

void MonsterModel::setMouthOpen(bool held) {
    _mouthOpen = held;
    if (held) _mouthTimeoutCounter.reset();
}

/// An ungrown antenna floats up against the body's weight; a grown one has no pull of its own.
void MonsterModel::setAntennaWeight(double left, double right) {
    _antennaGravs = {2 - 2 * left, 2 - 2 * right};
}

void MonsterModel::step() {
    stepGravity();
    stepMouth();
    _breathingOsc += BREATH_RATE;
    stepBend();
    updateOutlineBlends();
    stepStiffness();
    stepAntennae();
    // The calls before this work from the last step's node positions; those after it need the
    // moved nodes. stepGround() in particular must follow updateOutlines(), whose leg points it
    // measures.
    spine->step();
    updateSpineCurves();
    updateOutlines();
    stepGround();
    stepFeet();
    sustainMoveSound();
}

void MonsterModel::stepGravity() {
    const Point2d body = ShortCuts::getReasonableDeviceGravity(GRAVITY, 0.1);
    spine->updateComplexGravity(body.x, body.y);
    // Written after the web's own gravity so that the antenna nodes keep separate values: none at
    // the base, and at the tip a pull that depends on growth.
    for (int i = 0; i < 2; ++i) {
        antennaNodes[i][0]->setComplexGravity(0, 0);
        const Point2d tip = ShortCuts::getReasonableDeviceGravity(_antennaGravs[i], 0);
        antennaNodes[i][1]->setComplexGravity(tip.x, tip.y);
    }
}

/// Held, or let go less than 90 frames ago, or locked, the mouth springs open; otherwise it closes slowly.
void MonsterModel::stepMouth() {
    if (!_mouthOpen) _mouthTimeoutCounter.step(1);
    if (!_mouthTimeoutCounter.isComplete() || _lockedOpen) {
        _mouthOpenCounter.setSpringK(0.075);
        _mouthOpenCounter.stepToTarget(1);
    } else {
        _mouthOpenCounter.setSpringK(0.01);
        _mouthOpenCounter.stepToTarget(0);
    }
}

/// How far the middle row is bent: a body bent the other way shuts its mouth.
void MonsterModel::stepBend() {
    const double right = angleBetweenPoints(*midNodeRight, *midNodeCenter);
    const double left = angleBetweenPoints(*midNodeCenter, *midNodeLeft);
    // A straight row gives a difference of 0, and so 0.5 before the curve; the ends are reached
    // half a radian either way. Only a quarter of the new value enters per step, so from 0 a
    // target of 1 is approached as 0.25, then 0.4375.
    bendFactor = (3 * bendFactor + curveScurve(clampToUnit(angleDifference(right, left) + 0.5))) / 4;
}

void MonsterModel::updateOutlineBlends() {
    const double open = getOpenFrac();
    breathingSkinGroup->setProg(curveScurve(_breathingOsc), {.linearHandles = true});
    mouthOpenGroup->setProg(open);
    // An opening mouth drives out the bend: a bend of 0.8 counts as 0.4 at half open and as 0 when
    // fully open.
    endSkinGroup->setProg(bendFactor * (1 - open), {.linearHandles = true});
    if (_blendProg <= 1)
        BezierGroup::blendGroups(*initSkinGroup, *endSkinGroup, *_blendedWorkGroup, _blendProg);
    leftLegBezierShape->replaceSkinBezier(*_blendedWorkGroup->getPath("leftLeg"), false);
    bridgeBezierShape->replaceSkinBezier(*_blendedWorkGroup->getPath("bridge"), false);
    rightLegBezierShape->replaceSkinBezier(*_blendedWorkGroup->getPath("rightLeg"), false);
    mouthBezierShape->replaceSkinBezier(*_blendedWorkGroup->getPath("mouth"), false);
}

bool MonsterModel::nodeIsHeld(const Node& node) const {
    for (const Ref<Node>& held : spine->pickupNodes())
        if (held.get() == &node) return true;
    return false;
}

bool MonsterModel::antennaIsHeld(int index) const {
    return nodeIsHeld(*antennaNodes[index][0]) || nodeIsHeld(*antennaNodes[index][1]);
}

void MonsterModel::stepStiffness() {
    const bool held = spine->isDragging();
    // The count is stepped by -30 per frame while held and by 1 after, so in the air the feet soon
    // part freely, and once let go they are drawn together again only gradually.
    stretchCounter.step(held ? -30 : 1);
    btmConnector->stretchK = 0.15 * curveEaseIn(stretchCounter.getProg());
    modulateKnee(*midNodeRight, *legConnectorRight, 1);
    modulateKnee(*midNodeLeft, *legConnectorLeft, -1);

    const bool antennaHeld = held && (antennaIsHeld(0) || antennaIsHeld(1));
    for (const Ref<NodeConnector>& connector : antennaBaseConnectors)
        connector->stretchK = connector->compressK = antennaHeld ? 1.5 : 0.5;
    // The grip radius moves a tenth of the way per step: 0, 5, 9.5 and on toward 50 while held,
    // and back toward 0 in the same manner.
    for (Node* top : {topNodeLeft.get(), topNodeRight.get()})
        top->r = (9 * top->r + (nodeIsHeld(*top) ? MAX_GRIP_RADIUS : 0)) / 10;
}

/// While the body is carried, a knee bent the wrong way is pushed hard back; at rest the legs hang free.
void MonsterModel::modulateKnee(const Node& knee, NodeConnector& connector, double side) const {
    if (!spine->isDragging()) {
        connector.bendK = 0;
        return;
    }
    const double footToKnee = connector.getAngle();
    const double f = angleDifference(knee.getAlignmentAngle(1), footToKnee + PI);
    const double g = side * f / PI;
    // Bent the wrong way, 0.15 gives the floor of 10 and 0.3 gives 20. Between -0.2 and 0.1 the
    // knee is left alone, and below -0.2 the stiffness rises from 0 without a jump: -0.5 gives
    // 1.2.
    if (g > 0.1)
        connector.bendK = 10 * std::max(10 * g - 1, 1.0);
    else if (g >= -0.2)
        connector.bendK = 0;
    else
        connector.bendK = -4 * g - 0.8;
}

/// The eye swells while its tip is held; pulled out beyond its rest length, it opens the mouth.
void MonsterModel::stepAntennae() {
    for (int i = 0; i < 2; ++i) {
        const Node& base = *antennaNodes[i][0];
        const Node& tip = *antennaNodes[i][1];
        const bool held = nodeIsHeld(tip);
        if (held && !_antennaDragging[i]) fireSoundAtVolume("monster.eye.expand", 1);
        const bool pulled = pointDistance(base, tip) > _antennaLength + ANTENNA_PULL_TO_OPEN;
        // Once pulled past the threshold, an antenna counts as dragging until it is let go, even
        // if it shortens again. With a rest length of 98.5 that takes more than 108.5.
        _antennaDragging[i] = held && (_antennaDragging[i] || pulled);
    }
}

void MonsterModel::updateSpineCurves() {
    NodeSystem::updateBezierPathFromNodeArray(*legCurveLeft, leftNodes);
    NodeSystem::updateBezierPathFromNodeArray(*legCurveRight, rightNodes);
    const Point2d center = *topNodeCenter;
    // The bridge runs from right to left, its inner points three quarters of the way to the
    // middle: corners at 300 and -300 around 0 give 75 and -75. This direction is why the left
    // antenna is rooted at two thirds of the curve.
    const PointArray bridgePoints{*topNodeRight, blendPoint2d(*topNodeRight, center, 0.75),
                                  blendPoint2d(*topNodeLeft, center, 0.75), *topNodeLeft};
    NodeSystem::updateBezierPathFromNodeArray(*bridgeCurve, bridgePoints);
    for (int i = 0; i < 2; ++i) {
        const Node& base = *antennaNodes[i][0];
        const Node& tip = *antennaNodes[i][1];
        const Point2d start = bridgeCurve->getPointAtFrac(i == 0 ? 2.0 / 3 : 1.0 / 3);
        // The stem stops one radius short of the tip node, at the rim of the ball and not at its
        // middle.
        const Point2d end = tip.toPoint() - scalePointToLength(tip - base.toPoint(), ANTENNA_TIP_RADIUS);
        NodeSystem::updateBezierPathFromNodeArray(*antennaPaths[i], PointArray{start, base, end});
    }
}

void MonsterModel::updateOutlines() {
    leftLegCurveSpine->matchState(*legCurveLeft);
    rightLegCurveSpine->matchState(*legCurveRight);
    bridgeCurveSpine->matchState(*bridgeCurve);
    leftLegBezierShape->updateSpineBezier(leftLegCurveSpine);
    rightLegBezierShape->updateSpineBezier(rightLegCurveSpine);
    bridgeBezierShape->updateSpineBezier(bridgeCurveSpine);
    mouthBezierShape->updateSpineBezier(bridgeCurveSpine);
    rightLegBezierShape->updateSkinPoints();
    bridgeBezierShape->updateSkinPoints();
    leftLegBezierShape->updateSkinPoints();
    mouthBezierShape->updateSkinPoints();
}

/// The body is lifted so that its lowest leg point stands on the ground.
void MonsterModel::stepGround() {
    double lowest = INF;
    for (const Ref<PointSet>& leg : {getLeftLegPoints(), getRightLegPoints()})
        for (const Point2d point : leg->getPoints())
            lowest = std::min(lowest, point.y);
    _touchingGround = lowest < 0;
    // In contact the lift covers the full depth at once but sinks slowly: with a lowest point of
    // -12, a lift of 5 jumps to 12, while one of 20 eases to 18.4. Off the ground it loses a fifth
    // per step.
    if (_touchingGround)
        _yOffset = _yOffset <= -lowest ? -lowest : 0.8 * _yOffset + 0.2 * -lowest;
    else
        _yOffset *= 0.8;
    // Touches must be offset by the same lift that is drawn. Before initTouch() there is no
    // translator.
    if (_touchTranslator) _touchTranslator->setCoordOffset(0, _yOffset);
}

/// A foot off the ground kicks as the body is swung up and down; one on the ground is held by friction.
void MonsterModel::stepFeet() {
    const Point2d motion = spine->getTotalVel();
    for (int i = 0; i < 2; ++i) {
        Node& foot = *footNodes[i];
        // This is 0 up to a height of 10, 0.5 at 60 and 1 from 110 on.
        const double k = clampToUnit(0.01 * foot.y - 0.1);
        Point2d vel = foot.getVel();
        // Halved every step, the sideways speed of a foot near the ground dies quickly; near a
        // side bound the vertical speed does.
        if (foot.y < 10) vel.x *= 0.5;
        if (std::abs(foot.x - _baseBounds.xMin) < 10 || std::abs(foot.x - _baseBounds.xMax) < 10)
            vel.y *= 0.5;
        foot.setVel(vel);
        SimpleGravitySwing& kick = kickOscillators[i];
        if (k > 0) kick.addVel(motion.y * (i == 0 ? -0.00075 : 0.00075));
        // The damping follows the height: at k = 0 the kick is wiped out, at 0.25 it is halved
        // each step, and at 1 it is left alone.
        kick.setVel(kick.getVel() * std::sqrt(k));
        kick.setAngle(kick.getAngle() * std::sqrt(k));
        kick.step();
    }
}

void MonsterModel::sustainMoveSound() const {
    const Point2d mean = spine->getTotalVel();
    double sum = 0;
    // Each node's own gravity and the body's overall velocity are taken off, so that inner wobble
    // counts and not the carrying of the whole.
    for (const Ref<Node>& node : spine->nodes)
        sum += pointLength(node->getVel() - Point2d{0, node->grav} - mean);
    const double v = clampToUnit(0.0025 * sum);
    // Nothing sounds up to a sum of 80, and the level is full from 400 on: a sum of 240 gives v =
    // 0.6 and a level of 0.5.
    if (v > 0.2) sustainSound("monster.move", (v - 0.2) / 0.8);
}

} // namespace quillory::letter_m

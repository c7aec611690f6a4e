/*
 * Works out the ostrich's pose in its side plane, frame by frame, and answers where its body and
 * head can be hit. The behaviour manager supplies the walk position and the head's place; two
 * touch springs add whatever a finger pulls on top. From these, step derives the body's bob and
 * tilt, then the neck, then the legs, each stage reading what earlier ones stored. The middle of
 * the neck is left to a web of springy nodes whose ends are set from the body and the head.
 * Getters hand out the stored points for drawing.
 */
#include "letters/o/ostrich/ostrich_model.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/bezier/bezier_path.h"
#include "geometry/bezier/bezier_util.h"
#include "motion/walks/limb_util.h"
#include "motion/webs/node_web.h"
#include "runtime/system_config.h"
#include "timing/curves.h"
#include "touch/touch_handler.h"

#include <algorithm>
#include <cmath>

namespace quillory::letter_o {
namespace {

// Lengths here are for scale 1; the constructor multiplies them by the build's scale.
constexpr double LEG_SEG_LENGTH = 60;
constexpr double ANKLE_LENGTH = 15;
constexpr double NECK_SEG_LENGTH = 53;
constexpr double HEAD_CONNECT_OFFSET = 10;
constexpr Gait GAIT{.groundDist = 60, .liftHeight = -22, .airStrideRatio = 0.8, .residualMomentumFactor = 1};

/// On a phone the raised head stands further forward and lower, nearer the finger.
constexpr Point2d PHONE_RAISED_SHIFT{75, -50};
constexpr double RAISED_ANGLE = -PI / 8;
constexpr double RAISED_BOB = 3;
constexpr double BODY_BOB = 6;
// At most 5.625 degrees of tilt change per step, and no further back than 22.5 degrees.
constexpr double MAX_TILT_STEP = PI / 32;
constexpr double MIN_TILT = -PI / 8;
constexpr double HINGE_PUSH = 0.25;
constexpr double HINGE_MIN = 10;
/// An ostrich's head is out of reach until it is first placed.
constexpr double OUT_OF_REACH = -1800;

// Flips the artwork because the model's y runs upward: at scale 2, a point at (10, -40) becomes
// (20, 80).
Ref<BezierGroup> loadFlipped(std::string_view name, double scale) {
    Ref<BezierGroup> group = DataManager::getBezierGroup(name);
    group->scalePoints(scale);
    group->scalePointsY(-1);
    return group;
}

Point2d pointOf(const BezierPath& path, int index) {
    return path.getPoint(index)->toPoint();
}

} // namespace

// The skeleton drawing is read by point order: the leg runs from hip to foot, and the neck from
// its joint with the body, through its base, to the head. The neck points are kept as offsets,
// each from the one before, so they can be turned with the body. The scaled lengths need _scl to
// stay declared ahead of them, and the ball is held by reference, so it must outlive the model.
OstrichModel::OstrichModel(const OstrichBuild& build, const OrangeRollModel& ball)
    : _scl(build.scale), _ballModel(ball), _walkModel(build.scale, 0, GAIT), _centerRad(build.bodyRadius),
      _centerZOffset(build.bodyCenterZOffset), _legSegLength(LEG_SEG_LENGTH * _scl),
      _ankleLength(ANKLE_LENGTH * _scl), _neckSegLength(NECK_SEG_LENGTH * _scl),
      _headConnectOffset(HEAD_CONNECT_OFFSET * _scl), _headAnkleOffset(8 * _scl), _headTipOffset(30 * _scl) {
    const Ref<BezierGroup> skeleton = loadFlipped("O_ostrich", _scl);
    const Ref<BezierGroup> head = loadFlipped("O_ostrichHead", _scl * build.headScale);
    const Ref<BezierPath> neck = skeleton->getPath("neck");
    const Ref<BezierPath> leg = skeleton->getPath("leg");

    _hipOffsetFromGround = pointOf(*leg, 0);
    _neckConnectOffsetFromHip = pointOf(*neck, 0) - _hipOffsetFromGround;
    _neckBaseOffsetFromConnect = pointOf(*neck, 1) - pointOf(*neck, 0);
    const PointAnglePair baseHeadPos{pointOf(*neck, neck->numPoints() - 1), 0};
    _baseRaisedPos = baseHeadPos;
    if (SystemConfig::isPhoneOrPod) _baseRaisedPos.shift(PHONE_RAISED_SHIFT.x, PHONE_RAISED_SHIFT.y);
    _baseRaisedPos.ang = RAISED_ANGLE;
    _raisedPos = _baseRaisedPos;

    _headBaseOutline = head->getPath("beak");
    _headOutline = _headBaseOutline->clone();
    _headOutline->shiftPoints(0, OUT_OF_REACH);

    for (PointArray* joint : {&_hipPoints, &_kneePoints, &_anklePoints})
        *joint = {Point2d{}, Point2d{}};
    const Point2d foot = pointOf(*leg, leg->numPoints() - 1);
    _feet = {foot, foot};
    // Filled up front because placeNeck and placeLegs assign by index and never grow these arrays.
    for (int i = 0; i < 6; ++i)
        _neckNodes.push(Point2d{});

    buildNeck(pointOf(*neck, 0), build.startOffset);
    _behaviorManager = std::make_unique<OstrichBehaviorManager>(_scl, build.startOffset, ball, _raisedPos);
}

OstrichModel::~OstrichModel() = default;

/// Five nodes from the head down to the body and up again to under the head, held apart by struts.
void OstrichModel::buildNeck(Point2d neckStart, double startOffset) {
    _neckNodeChain = make<NodeWeb>();
    NodeWeb& web = *_neckNodeChain;
    web.setDefaultPhysics();
    web.setDefaultVelDrag(0.85);
    web.setDefaultCompressK(0.1);
    web.setDefaultStretchK(0.5);
    const double x0 = neckStart.x + startOffset;
    const double y0 = neckStart.y;
    const Ref<Node> n0 = web.addNodeToWeb(x0 + 10, y0, 0);
    const Ref<Node> n1 = web.addNodeToWeb(x0 + 50, y0, 0, {n0});
    const Ref<Node> n2 = web.addNodeToWeb(x0 + 80, y0 + 110, 0, {n1});
    const Ref<Node> n3 = web.addNodeToWeb(x0 + 100, y0 + 180, 0, {n2});
    web.addNodeToWeb(x0 + 50, y0 + 150, 0, {n3});
    web.getConnector(0)->baseDist = pointDistance(_neckBasePos, _neckToBodyConnectPos);
    // Two links of 0.6 span 1.2 segments when straight, while the struts below want 1 segment
    // across them, so the neck keeps a bend. From the first step on, tightenNeck sets these
    // lengths anew.
    for (int i = 1; i <= 3; ++i)
        web.getConnector(i)->baseDist = 0.6 * _neckSegLength;

    // With no stretch force and full compress force, this strut pushes its two nodes apart when
    // they come too close but never pulls them together.
    _rootConnector = web.connectNodesByIndex(0, 2);
    _rootConnector->baseDist = _neckSegLength;
    _rootConnector->stretchK = 0;
    _rootConnector->compressK = 1;
    // Each strut skips over one node, which keeps that node from folding shut. Its pull is halved,
    // so it gives way more easily when stretched.
    for (const auto& [a, b] : {std::pair{1, 3}, std::pair{2, 4}}) {
        const Ref<NodeConnector> strut = web.connectNodesByIndex(a, b);
        strut->baseDist = _neckSegLength;
        strut->stretchK /= 2;
    }
}

void OstrichModel::configTouch(const Ref<CoordTranslator>& translator, DisplayObject& body,
                               DisplayObject& head) {
    _bodyTouchHandler =
        make<TouchHandler>(body, TouchInterface::fromDispObj(body), bind(&OstrichModel::onBodyTouch),
                           bind(&OstrichModel::onBodyRelease), "ostrichBody");
    _bodyTouchHandler->setTranslator(translator);
    _headTouchHandler =
        make<TouchHandler>(head, TouchInterface::fromDispObj(head), bind(&OstrichModel::onHeadTouch),
                           bind(&OstrichModel::onHeadRelease), "ostrichHead");
    _headTouchHandler->setTranslator(translator);
}

void OstrichModel::setTouchActive(bool active) {
    // The handlers do not exist until configTouch has run, so a call before that does nothing.
    if (_bodyTouchHandler) _bodyTouchHandler->setActive(active);
    if (_headTouchHandler) _headTouchHandler->setActive(active);
}

void OstrichModel::onBodyTouch(const Ref<TouchTracker>& tracker) {
    // The spring is given the hip without its own displacement. getHipCenter already includes that
    // displacement and would feed the pull back into itself.
    _bodyTouchSpring.setTouch(tracker, getBaseHipCenter());
}

void OstrichModel::onBodyRelease(const Ref<TouchTracker>&) {
    _bodyTouchSpring.releaseTouch();
}

void OstrichModel::onHeadTouch(const Ref<TouchTracker>& tracker) {
    _headTouchSpring.setTouch(tracker, _behaviorManager->getHeadPos().pt);
}

void OstrichModel::onHeadRelease(const Ref<TouchTracker>&) {
    _headTouchSpring.releaseTouch();
}

Point2d OstrichModel::getBaseHipCenter() const {
    return {_behaviorManager->getWalkPos() + _hipOffsetFromGround.x, _hipOffsetFromGround.y + _bodyBob};
}

// At zero tilt the centre lies straight above the hip: a radius of 50 and an offset of 10 put it
// 40 higher. A positive tilt swings it toward negative x.
Point2d OstrichModel::getBodyCenter() const {
    const double rise = _centerRad - _centerZOffset;
    return getHipCenter() + Point2d{-rise * std::sin(_bodyTilt), rise * std::cos(_bodyTilt)};
}

PointAnglePair OstrichModel::getHeadAdjustedPos() const {
    PointAnglePair head = _behaviorManager->getHeadPos();
    // A pull on the head moves it but leaves its angle as the behaviour set it.
    head.pt += _headTouchSpring.getPos();
    return head;
}

bool OstrichModel::step() {
    _bodyTouchSpring.step(getBaseHipCenter());
    _headTouchSpring.step(_behaviorManager->getHeadPos().pt);
    _walkModel.setStrideFactor(1);
    // The legs advance by the walking speed as the behaviour last left it, since the behaviour
    // itself steps further down.
    const bool stepped = _walkModel.step(_behaviorManager->getWalkVel());

    // Starts again from the base pose each frame, because shift adds the whole walk position and
    // would otherwise pile up.
    _raisedPos = _baseRaisedPos;
    _raisedPos.shift(_behaviorManager->getWalkPos(), -RAISED_BOB * _walkModel.getBobOsc(0.6));
    _behaviorManager->step(getBodyCenter(), _bodyTouchSpring.isDragging(), _bodyTouchSpring.getPos().x);
    // Its legs turn round by themselves.
    _behaviorManager->checkAndResetReverseFlag();

    tightenNeck(Curves::scurve(_behaviorManager->getHeadRaisedStrength()));
    _bodyBob = -BODY_BOB * _walkModel.getBobOsc(0.5);
    // The tilt comes before the neck and legs, which both turn by it, and after the behaviour has
    // placed the head it leans toward.
    tiltBody();
    placeNeck();
    placeLegs();
    return stepped;
}

/// A raised head shortens and stiffens the neck.
void OstrichModel::tightenNeck(double raised) {
    // Runs before placeNeck, which reads both head offsets. At scale 1 and half raised, the ankle
    // offset is 13 and each link is 0.675 of a segment.
    _headAnkleOffset = _scl * blendNumbers(15, 11, raised);
    for (int i = 1; i <= 3; ++i)
        _neckNodeChain->getConnector(i)->baseDist = _neckSegLength * blendNumbers(0.75, 0.6, raised);
    _neckNodeChain->setDefaultCompressK(blendNumbers(0.1, 0.5, Curves::easeIn(raised)));
    _neckNodeChain->setDefaultVelDampen(blendNumbers(0.975, 0.95, Curves::easeIn(raised)));
    _headTipOffset = _scl * blendNumbers(30, 10, Curves::easeIn(raised));
}

/// The body leans toward the head, a little at a time, and never far back.
void OstrichModel::tiltBody() {
    // Aims for half the angle from hip to head. With the head at 45 degrees the target is 22.5,
    // which an upright body reaches in four steps.
    const double target = 0.5 * angleBetweenPoints(getHeadAdjustedPos().pt, getHipCenter());
    _bodyTilt += std::clamp(angleDifference(target, _bodyTilt), -MAX_TILT_STEP, MAX_TILT_STEP);
    _bodyTilt = std::max(_bodyTilt, MIN_TILT);
}

void OstrichModel::placeNeck() {
    _neckToBodyConnectPos = getHipCenter() + rotatePoint(_neckConnectOffsetFromHip, _bodyTilt);
    _neckBasePos = _neckToBodyConnectPos + rotatePoint(_neckBaseOffsetFromConnect, _bodyTilt);

    // Works backward from the head's tip: to its centre along the head's own angle, then to the
    // neck joint and the point under it along the connecting angle.
    const PointAnglePair head = getHeadAdjustedPos();
    const Point2d center = head.pt - polarToPoint(_headTipOffset, head.ang);
    const double up = _behaviorManager->getNeckToHeadConnectAngle();
    _neckToHeadConnectPos = center - polarToPoint(_headConnectOffset, up);
    _neckAnklePos = _neckToHeadConnectPos - polarToPoint(_headAnkleOffset, up);

    NodeWeb& web = *_neckNodeChain;
    // Nodes 0, 1 and 4 are dictated by the head and body, so they are set before the web steps.
    // Nodes 2 and 3 are then free to settle between them.
    web.getNode(0)->setPin(_neckToHeadConnectPos);
    web.getNode(1)->setPin(_neckBasePos);
    web.getNode(4)->setPos(_neckAnklePos);
    web.step();
    // The pushes are added after the web has stepped, so they bear on the hinges from the next
    // step.
    popNeckNode(2, 1);
    popNeckNode(3, 1);

    _headCenterPos = center;
    _headTipPos = head.pt;
    // Copying the base outline each time keeps turns and shifts from adding up, and drops the
    // starting shift that held the head out of reach.
    _headOutline->matchState(*_headBaseOutline);
    _headOutline->rotatePoints(angleBetweenPoints(_headTipPos, _headCenterPos));
    _headOutline->shiftPoints(center);

    // Reordered to run from body to head; in the web, node 0 is the head end.
    _neckNodes[0] = _neckToBodyConnectPos;
    _neckNodes[1] = _neckBasePos;
    _neckNodes[2] = web.getNode(2)->toPoint();
    _neckNodes[3] = web.getNode(3)->toPoint();
    _neckNodes[4] = _neckAnklePos;
    _neckNodes[5] = _neckToHeadConnectPos;
}

/// A hinge that strays to the given side of the line through its neighbours is pushed back across it.
void OstrichModel::popNeckNode(int index, int side) {
    // Measures the hinge in a frame where the node before it is the origin and the node after it
    // lies on the x axis, so the sign of y tells the side. The index needs a neighbour on both
    // sides.
    const Node& before = *_neckNodeChain->getNode(index - 1);
    const Node& after = *_neckNodeChain->getNode(index + 1);
    Node& node = *_neckNodeChain->getNode(index);
    const double direction = angleBetweenPoints(after.toPoint(), before.toPoint());
    const Point2d offset = rotatePoint(node.toPoint() - before.toPoint(), -direction);
    if (offset.y * side <= 0) return;
    // Aims at the mirror image across the line, but at least HINGE_MIN beyond it. With side 1, a y
    // of 4 aims for -10 and a y of 25 aims for -25; the force is a quarter of the way there.
    const double across = offset.y * side < HINGE_MIN ? -HINGE_MIN * side : -offset.y;
    const Point2d target = before.toPoint() + rotatePoint({offset.x, across}, direction);
    node.addForce((target - node.toPoint()) * HINGE_PUSH);
}

void OstrichModel::placeLegs() {
    const Point2d hip = getHipCenter();
    const Point2d body = getBodyCenter();
    const double walkPos = _behaviorManager->getWalkPos();
    for (int k = 0; k < 2; ++k) {
        _hipPoints[k] = body + rotatePoint(hip - body, _bodyTilt);
        // Foot positions come relative to the walker, so the walk position is added. The ankle
        // stands straight above the foot, and the knee comes last because it is solved from hip
        // and ankle.
        const Point2d foot = _walkModel.getFootCoords(k);
        _feet[k] = {foot.x + walkPos, foot.y};
        _anklePoints[k] = {foot.x + walkPos, foot.y + _ankleLength};
        _kneePoints[k] = LimbUtil::getKneeCoords2D(_hipPoints[k], _anklePoints[k], _legSegLength, -1);
    }
}

/// Where the head's outline is nearest the orange, and how that place moved over the last frame.
CollisionCircle OstrichModel::getHeadCollisionPointAndVelWithBall(Point2d ball) const {
    const double frac =
        BezierUtil::getClosestFracToCoords(*_headOutline, ball, {.coarseSamples = 5, .refinements = 5});
    const Point2d contact = _headOutline->getPointAtFrac(frac);
    const PointAnglePair& headVel = _behaviorManager->getHeadVel();
    // Undoes the head's last turn about its centre and its last move to find where this spot was.
    // Without a turn, a head velocity of (3, 0) gives the contact exactly (3, 0); with one, spots
    // further from the centre move faster.
    const Point2d before = rotatePoint(contact - _headCenterPos, -headVel.ang) - headVel.pt + _headCenterPos;
    return {.pos = contact, .vel = contact - before, .rad = 0};
}

} // namespace quillory::letter_o

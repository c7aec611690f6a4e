/*
 * Assembles the robot and carries its flat run model into the scene each frame. The model works in
 * two dimensions with y down; the skeleton turns its head, hip, knee and ankle positions into
 * scene points, and the head and legs are anchored to those points, so moving the points moves the
 * parts. Stepping the model and drawing are separate calls: updateRender shows whatever state the
 * last step left. The rain outlines skip the skeleton and are written straight from the model in
 * its own units.
 */
#include "letters/r/robot/robot_handler.h"

#include "data/data_manager.h"
#include "geometry/bezier/bezier_group.h"
#include "geometry/points/point_group.h"
#include "letters/r/robot/robot_foot.h"
#include "letters/r/robot/robot_head.h"
#include "letters/r/robot/robot_joint.h"
#include "letters/r/robot/robot_segment.h"
#include "threedee/input/plane_translators.h"
#include "timing/curves.h"

namespace quillory::letter_r {
namespace {

constexpr double S = RobotModel::ROBOT_SCL;
constexpr double JOINT_R = 75 * S;
// Half of this goes to each side, so a disc stands 20 * S proud of the bar.
constexpr double JOINT_EXTRA = 40 * S; ///< Thicker than the bar.
// The foot's slabs stand 30 * S proud of the bar on each side, 10 * S more than the joints' discs.
constexpr double FOOT_EXTRA = 60 * S;
// Narrower than a joint's diameter of 150 * S, so the discs overhang the bar by 15 * S on either
// edge.
constexpr double BAR_WIDTH = 120 * S;

} // namespace

// The model is held by reference and must outlive the skeleton. The head, hips, knees and ankles
// are all children of _anchorPoint, which therefore has to be initialised before them.
RobotSkeleton::RobotSkeleton(const Ref<ThreeDeePoint>& anchor, const RobotModel& model)
    : _model(model), _anchorPoint(make<ThreeDeePoint>(anchor)),
      _headPoint(make<ThreeDeePoint>(_anchorPoint)) {
    for (int leg = 0; leg < 2; ++leg) {
        _hipPoints[leg] = make<ThreeDeePoint>(_anchorPoint);
        _kneePoints[leg] = make<ThreeDeePoint>(_anchorPoint);
        _anklePoints[leg] = make<ThreeDeePoint>(_anchorPoint);
    }
}

// The model's y becomes height with its sign turned, and depth is 0: (30, 50) goes to (30, 0,
// -50).
void RobotSkeleton::place(ThreeDeePoint& point, Point2d model, const ThreeDeeTransform& view) {
    point.setCoords(model.x, 0, -model.y);
    point.customLocate(view);
}

// The anchor is located first, because the other points are located relative to it.
void RobotSkeleton::update(const ThreeDeeTransform& view) {
    _anchorPoint->customLocate(view);
    place(*_headPoint, _model.getHeadPos(), view);
    for (int leg = 0; leg < 2; ++leg) {
        const Point2d hip = _model.getHipPos(leg);
        const Point2d knee = _model.getKneePos(leg);
        const Point2d ankle = _model.getAnklePos(leg);
        place(*_hipPoints[leg], hip, view);
        place(*_kneePoints[leg], knee, view);
        place(*_anklePoints[leg], ankle, view);
        const double thigh = angleBetweenPoints(knee, hip);
        const double shin = angleBetweenPoints(ankle, knee);
        // Angles change sign because the model's y points down and the scene's z up. The knee
        // takes the direction halfway between the two bars: a thigh at 80 degrees and a shin at
        // 100 give the hip -80 and the knee -90.
        _jointRotes[leg] = {-thigh, blendAngle(-shin, -thigh, 0.5), -_model.getFootRote(leg)};
    }
}

// The three points must come in the order hip, knee, ankle. Neighbouring parts share a point,
// which keeps the bars' ends on the joints however the leg bends.
RobotLeg::RobotLeg(const Build& build) {
    const auto& [hip, knee, ankle] = build.points;
    // Filled by position, so the values must keep to the order of the fields in RobotJoint::Size;
    // they are all doubles, and the compiler would accept a swap.
    const RobotJoint::Size joint{build.jointRadius, build.jointThickness, build.barWidth, build.barThickness};
    const RobotJoint::Front front = build.cap ? RobotJoint::Front::Cap : RobotJoint::Front::Hole;
    _hipJoint = make<RobotJoint>(hip, build.palette, joint, front);
    _kneeJoint = make<RobotJoint>(knee, build.palette, joint, front);
    _thigh = make<RobotSegment>(hip, knee, build.palette, build.barWidth, build.barThickness);
    _shin = make<RobotSegment>(knee, ankle, build.palette, build.barWidth, build.barThickness);
    _foot = make<RobotFoot>(ankle, build.palette,
                            RobotFoot::Size{build.jointRadius, build.footThickness, build.heelLength,
                                            build.barWidth, build.barThickness});
}

// The order of the list is the order of adding. In front, the joints and the foot come after the
// bars and so lie over their ends, with the knee last of all. The casts give the list one common
// type.
void RobotLeg::addToParent(DepthContainer& fore, DepthContainer& aft) {
    for (RobotPart* part : {static_cast<RobotPart*>(_thigh.get()), static_cast<RobotPart*>(_shin.get()),
                            static_cast<RobotPart*>(_hipJoint.get()), static_cast<RobotPart*>(_foot.get()),
                            static_cast<RobotPart*>(_kneeJoint.get())}) {
        aft.addBgClip(part->aftContainer);
        fore.addFgClip(part->foreContainer);
    }
}

// The angles come in the order of getJointRotes: hip, knee, foot. The bars get none, as each is
// built on the two points it joins.
void RobotLeg::updateRender(const ThreeDeeTransform& view, const std::array<double, 3>& angles) {
    _hipJoint->customRender(view, angles[0]);
    _kneeJoint->customRender(view, angles[1]);
    _foot->customRender(view, angles[2]);
    _thigh->updateRender(view);
    _shin->updateRender(view);
}

void RobotLeg::addCollisionSetsToGroup(PointGroup& group) {
    for (RobotPart* part : {static_cast<RobotPart*>(_hipJoint.get()),
                            static_cast<RobotPart*>(_kneeJoint.get()), static_cast<RobotPart*>(_foot.get()),
                            static_cast<RobotPart*>(_thigh.get()), static_cast<RobotPart*>(_shin.get())})
        part->addRainCollisionSetsToGroup(group);
}

// The joints get angle 0 because their outline is a circle. These angles keep the model's sign,
// unlike those for drawing, since the outlines stay in the model's units.
void RobotLeg::updateRainCollisionPointSet(Point2d hip, Point2d knee, Point2d ankle, double footAngle) {
    _hipJoint->updateRainCollisionPointSet(hip, 0);
    _kneeJoint->updateRainCollisionPointSet(knee, 0);
    _thigh->updateRainCollisionPointSet(hip, angleBetweenPoints(knee, hip));
    _shin->updateRainCollisionPointSet(knee, angleBetweenPoints(ankle, knee));
    _foot->updateRainCollisionPointSet(ankle, footAngle);
}

// The bars are left out: they keep their size, and the joints and the foot grow out of them.
void RobotLeg::setFadeIn(double prog) {
    _hipJoint->setFadeIn(prog);
    _kneeJoint->setFadeIn(prog);
    _foot->setFadeIn(prog);
}

void RobotLeg::onPaletteUpdate() {
    _thigh->onPaletteUpdate();
    _shin->onPaletteUpdate();
    _hipJoint->onPaletteUpdate();
    _kneeJoint->onPaletteUpdate();
    _foot->onPaletteUpdate();
}

RobotHandler::RobotHandler(const Ref<ThreeDeePoint>& anchor, const Paints& paints, double thickness)
    : ThreeDeePart(anchor) {
    const Ref<BezierGroup> drawing = DataManager::getWeightedBezierGroup("R_robot");
    // Scaling comes first, because the model samples the collision path in its constructor and the
    // head makes its shapes from the same drawing.
    drawing->scalePoints(S);
    _runModel = make<RobotModel>(*drawing->getPath("collision"));
    _touchTranslator = make<CoordTranslator3DRoteZPlane>(anchorPoint);
    _touchTranslator->setSeedZ(0);
    _runModel->initTouch(*this, _touchTranslator);
    // Made before the head and the legs, which are anchored to its points.
    _skeleton3d = std::make_unique<RobotSkeleton>(anchorPoint, *_runModel);

    // The head reads these paths while it is built and keeps only what it made from them.
    _head = make<RobotHead>(_skeleton3d->headPoint(), paints.near, thickness,
                            RobotHead::Outlines{*drawing->getPath("top"), *drawing->getPath("bottom"),
                                                *drawing->getPath("dots"), *drawing->getPath("collision")});
    buildParts(paints, thickness);
}

/// Back to front: both legs' aft parts, the head, leg 0's fore parts, and last leg 1's. Leg 0 is the far leg,
/// in the shade.
void RobotHandler::buildParts(const Paints& paints, double thickness) {
    for (int leg = 0; leg < 2; ++leg)
        _legs.push(RobotLeg({.points = _skeleton3d->getLegPoints(leg),
                             .palette = leg == 0 ? paints.far : paints.near,
                             .jointRadius = JOINT_R,
                             .jointThickness = thickness + JOINT_EXTRA,
                             .footThickness = thickness + FOOT_EXTRA,
                             .barWidth = BAR_WIDTH,
                             .barThickness = thickness,
                             .heelLength = RobotModel::HEEL_EXT,
                             .cap = leg == 1}));
    // Leg 1's fore parts gather in a container of their own, which enters the scene as one clip
    // over leg 0's fore parts.
    const auto frontLeg = make<DepthContainer>();
    _legs[0].addToParent(*this, *this);
    _legs[1].addToParent(*frontLeg, *this);
    addBgClip(_head);
    addFgClip(frontLeg);

    // The group is filled once, here; after that each frame only moves the points of the outlines.
    _collisionPointGroup = make<PointGroup>();
    _head->addRainCollisionSetsToGroup(*_collisionPointGroup);
    for (RobotLeg& leg : _legs)
        leg.addCollisionSetsToGroup(*_collisionPointGroup);
}

void RobotHandler::setPhaseIn(double prog) {
    _head->setFadeIn(prog);
    for (RobotLeg& leg : _legs)
        leg.setFadeIn(prog);
}

void RobotHandler::onPaletteUpdate() {
    _head->onPaletteUpdate();
    for (RobotLeg& leg : _legs)
        leg.onPaletteUpdate();
}

// The order matters: the robot's own anchor is located, then the skeleton's points, and only then
// the parts that hang from them.
void RobotHandler::updateRender(const ThreeDeeTransform& view) {
    _touchTranslator->updateTransform(view);
    customLocate(view);
    _skeleton3d->update(view);
    for (int leg = 0; leg < 2; ++leg)
        _legs[leg].updateRender(view, _skeleton3d->getJointRotes(leg));

    // Winding advances once per call of this method, not per model step. At full strength 0.01
    // turns a frame makes one turn of the key in 100 frames. The head has to receive the value
    // before it is drawn.
    _windVal += TURNS_PER_FRAME * curveEaseOut(_runModel->getRunStrength());
    _head->setWindup(_windVal);
    _head->customRender(view, _skeleton3d->getHeadRote());
    updateRainCollisionSets();
}

void RobotHandler::updateRainCollisionSets() {
    const RobotModel& model = *_runModel;
    _head->updateRainCollisionPointSet(model.getHeadPos(), model.getHeadRote());
    for (int leg = 0; leg < 2; ++leg)
        _legs[leg].updateRainCollisionPointSet(model.getHipPos(leg), model.getKneePos(leg),
                                               model.getAnklePos(leg), model.getFootRote(leg));
}

} // namespace quillory::letter_r

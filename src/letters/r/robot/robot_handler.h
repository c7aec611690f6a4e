#pragma once

#include "letters/r/robot/robot_model.h"
#include "threedee/three_dee_part.h"

#include <array>

namespace quillory {
class CoordTranslator3DRoteZPlane;
class Palette;
class PointGroup;
} // namespace quillory

namespace quillory::letter_r {

class RobotFoot;
class RobotHead;
class RobotJoint;
class RobotPart;
class RobotSegment;

/// The run model's points carried into the scene: a model point (x, y) stands at (x, 0, -y).
class RobotSkeleton {
public:
    RobotSkeleton(const Ref<ThreeDeePoint>& anchor, const RobotModel& model);

    void update(const ThreeDeeTransform& view);

    const Ref<ThreeDeePoint>& headPoint() const { return _headPoint; }
    /// Hip, knee and ankle.
    std::array<Ref<ThreeDeePoint>, 3> getLegPoints(int leg) const {
        return {_hipPoints[leg], _kneePoints[leg], _anklePoints[leg]};
    }
    /// Hip joint, knee joint and foot, about the depth axis.
    const std::array<double, 3>& getJointRotes(int leg) const { return _jointRotes[leg]; }
    double getHeadRote() const { return -_model.getHeadRote(); }

private:
    static void place(ThreeDeePoint& point, Point2d model, const ThreeDeeTransform& view);

    const RobotModel& _model;
    Ref<ThreeDeePoint> _anchorPoint;
    Ref<ThreeDeePoint> _headPoint;
    std::array<Ref<ThreeDeePoint>, 2> _hipPoints;
    std::array<Ref<ThreeDeePoint>, 2> _kneePoints;
    std::array<Ref<ThreeDeePoint>, 2> _anklePoints;
    std::array<std::array<double, 3>, 2> _jointRotes{};
};

/// Two joints, two bars and a foot.
class RobotLeg {
public:
    struct Build {
        std::array<Ref<ThreeDeePoint>, 3> points; ///< Hip, knee and ankle.
        Ref<Palette> palette;
        double jointRadius = 0;
        double jointThickness = 0;
        double footThickness = 0;
        double barWidth = 0;
        double barThickness = 0;
        double heelLength = 0;
        bool cap = false; ///< The joints have capped axles, or else holes.
    };

    explicit RobotLeg(const Build& build);

    /// Each part's aft container goes behind, its fore container in front.
    void addToParent(DepthContainer& fore, DepthContainer& aft);
    void updateRender(const ThreeDeeTransform& view, const std::array<double, 3>& angles);
    void addCollisionSetsToGroup(PointGroup& group);
    void updateRainCollisionPointSet(Point2d hip, Point2d knee, Point2d ankle, double footAngle);
    void setFadeIn(double prog);
    void onPaletteUpdate();

private:
    Ref<RobotJoint> _hipJoint;
    Ref<RobotJoint> _kneeJoint;
    Ref<RobotSegment> _thigh;
    Ref<RobotSegment> _shin;
    Ref<RobotFoot> _foot;
};

/// The R made into a wind-up robot: its body and two legs follow the run model, and the key on its face winds
/// as it runs. The finger drags it.
class RobotHandler : public ThreeDeePart {
public:
    /// The body and the near leg wear one paint, the far leg the other. The drawings are those of the robot,
    /// in the letter's units.
    struct Paints {
        Ref<Palette> near;
        Ref<Palette> far;
    };

    RobotHandler(const Ref<ThreeDeePoint>& anchor, const Paints& paints, double thickness);

    void activateTouch() { _runModel->setTouchActive(true); }
    void step() { _runModel->step(); }
    void updateRender(const ThreeDeeTransform& view);

    double getGroundVel() const { return _runModel->getGroundVel(); }
    bool isBeingDragged() const { return _runModel->isBeingDragged(); }
    bool isRunningOnGround() const { return _runModel->isRunningOnGround(); }
    bool isRunning() const { return _runModel->isRunning(); }
    void allowRun() { _runModel->allowRun(); }
    double getWindVal() const { return _windVal; }
    const RobotModel& getRunModel() const { return *_runModel; }

    /// The rain's outlines of every part, in the run model's units.
    const Ref<PointGroup>& getCollisionPointGroup() const { return _collisionPointGroup; }
    void setPhaseIn(double prog);
    void onPaletteUpdate();

private:
    static constexpr double TURNS_PER_FRAME = 0.01; ///< Of the key, at full run.

    void buildParts(const Paints& paints, double thickness);
    void updateRainCollisionSets();

    Ref<RobotModel> _runModel;
    Ref<CoordTranslator3DRoteZPlane> _touchTranslator;
    std::unique_ptr<RobotSkeleton> _skeleton3d;
    Array<RobotLeg> _legs;
    Ref<RobotHead> _head;
    Ref<PointGroup> _collisionPointGroup;
    double _windVal = 0;
};

} // namespace quillory::letter_r

#pragma once

#include "geometry/pairs.h"
#include "geometry/point_array.h"
#include "letters/o/orange/orange_roll_model.h"
#include "letters/o/ostrich/ostrich_behavior.h"
#include "motion/walks/walk_model_2d.h"
#include "runtime/object.h"
#include "touch/touch_spring_handler_2d.h"

#include <array>
#include <memory>

namespace quillory {
class BezierPath;
class CoordTranslator;
class DisplayObject;
class NodeConnector;
class NodeWeb;
class TouchHandler;
class TouchTracker;
} // namespace quillory

namespace quillory::letter_o {

/// What the ostrich is made of.
struct OstrichBuild {
    double scale = 1;
    double headScale = 1;
    double bodyRadius = 0;
    double bodyCenterZOffset = 0; ///< How far the body's centre lies below the hips' reach.
    double startOffset = 0;       ///< Where along the ground it starts.
};

/// The ostrich's skeleton in its side plane, x along the ground and y up: two walking legs, a body that
/// tilts and bobs, and a springy neck up to a head that its behaviour places. The body and head can each
/// be pulled on a spring.
class OstrichModel : public Object {
public:
    OstrichModel(const OstrichBuild& build, const OrangeRollModel& ball);
    ~OstrichModel() override;

    void configTouch(const Ref<CoordTranslator>& translator, DisplayObject& body, DisplayObject& head);
    void setTouchActive(bool active);
    /// True on a frame on which a leg begins a new step.
    bool step();
    void followBall() { _behaviorManager->followBall(); }
    void allowPoke() { _behaviorManager->allowPoke(); }

    CollisionCircle getBodyCollisionPoint() const {
        return {.pos = getBodyCenter(), .vel = {}, .rad = _centerRad};
    }
    CollisionCircle getHeadCollisionPointAndVelWithBall(Point2d ball) const;

    const PointArray& getHipPoints() const { return _hipPoints; }
    const PointArray& getKneePoints() const { return _kneePoints; }
    const PointArray& getAnklePoints() const { return _anklePoints; }
    const PointArray& getFeetPositions() const { return _feet; }
    const PointArray& getNeckNodes() const { return _neckNodes; }
    Point2d getFinalHeadPos() const { return _headCenterPos; }
    Point2d getBodyCenter() const;
    double getBodyAngle() const { return _bodyTilt; }
    double getHeadRote() const { return angleBetweenPoints(_headTipPos, _headCenterPos); }
    double getCenterRad() const { return _centerRad; }
    double getLegSpacing() const { return LEG_SPACING * _scl; }
    double getStepProg(int leg) const { return _walkModel.getAirProg(leg); }
    Point2d getBaseHipCenter() const;
    Point2d getHipCenter() const { return getBaseHipCenter() + _bodyTouchSpring.getPos(); }
    PointAnglePair getHeadAdjustedPos() const;
    const OstrichBehaviorManager& behavior() const { return *_behaviorManager; }
    double getWalkPos() const { return _behaviorManager->getWalkPos(); }

private:
    static constexpr double LEG_SPACING = 16;

    void buildNeck(Point2d neckStart, double startOffset);
    void onBodyTouch(const Ref<TouchTracker>& tracker);
    void onBodyRelease(const Ref<TouchTracker>& tracker);
    void onHeadTouch(const Ref<TouchTracker>& tracker);
    void onHeadRelease(const Ref<TouchTracker>& tracker);
    void tightenNeck(double raised);
    void tiltBody();
    void placeNeck();
    void popNeckNode(int index, int side);
    void placeLegs();

    double _scl;
    const OrangeRollModel& _ballModel;
    WalkModel2D _walkModel;
    double _centerRad;
    double _centerZOffset;
    Point2d _hipOffsetFromGround;
    double _legSegLength;
    double _ankleLength;
    double _neckSegLength;
    double _headConnectOffset;
    double _headAnkleOffset;
    double _headTipOffset;
    Point2d _neckConnectOffsetFromHip;
    Point2d _neckBaseOffsetFromConnect;
    PointAnglePair _baseRaisedPos;
    PointAnglePair _raisedPos;
    std::unique_ptr<OstrichBehaviorManager> _behaviorManager;
    Ref<BezierPath> _headBaseOutline;
    Ref<BezierPath> _headOutline;
    Ref<NodeWeb> _neckNodeChain;
    Ref<NodeConnector> _rootConnector;

    Point2d _neckToBodyConnectPos;
    Point2d _neckBasePos;
    Point2d _neckAnklePos;
    Point2d _neckToHeadConnectPos;
    Point2d _headCenterPos;
    Point2d _headTipPos;
    PointArray _neckNodes;
    PointArray _hipPoints;
    PointArray _kneePoints;
    PointArray _anklePoints;
    PointArray _feet;

    TouchSpringHandler2d _bodyTouchSpring;
    TouchSpringHandler2d _headTouchSpring;
    Ref<TouchHandler> _bodyTouchHandler;
    Ref<TouchHandler> _headTouchHandler;
    double _bodyTilt = 0;
    double _bodyBob = 0;
};

} // namespace quillory::letter_o

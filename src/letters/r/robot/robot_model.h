#pragma once

#include "runtime/object.h"
#include "runtime/points.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

#include <array>

namespace quillory {
class BezierPath;
class CoordTranslator;
class DisplayObject;
} // namespace quillory

namespace quillory::letter_r {

using PointPair = std::array<Point2d, 2>;

/// The wind-up robot as one rigid body in the letter's upright plane: x to the right, y down, the ground at
/// y = 0. Gravity pulls at its feet and head, the ground pushes back on whatever sinks below it, and each
/// foot circles an ellipse under its hip while the robot has run in it. A planted foot that slides back sets
/// the speed at which the ground passes, for the body itself is held near the middle.
///
/// Points of the body ("local") turn into the ground's frame ("global") by the body's turn and place.
class RobotModel : public Object {
public:
    static constexpr double ROBOT_SCL = 0.8;
    static constexpr double HEEL_EXT = 48; ///< From the ankle to the sole.

    /// Takes the head's outline in local units, about the head's centre.
    explicit RobotModel(const BezierPath& headOutline);

    /// The drag is a target over that object, seen through the translator.
    void initTouch(DisplayObject& target, Ref<CoordTranslator> translator);
    void setTouchActive(bool active) { _touchHandler->setActive(active); }

    void step();

    // Where the body is, in global units.
    Point2d getHeadPos() const { return localToGlobal(_headCenter); }
    Point2d getHipPos(int leg) const { return localToGlobal(_hipPoints[leg]); }
    Point2d getKneePos(int leg) const { return localToGlobal(_kneePoints[leg]); }
    Point2d getAnklePos(int leg) const { return localToGlobal(_anklePoints[leg]); }
    Point2d getFootPos(int leg) const { return localToGlobal(_footPoints[leg]); }
    double getHeadRote() const { return _globalRote; }
    double getFootRote(int leg) const { return _globalRote + _heelAngles[leg]; }

    /// Positive while the ground passes to the right under the robot.
    double getGroundVel() const { return -_groundVel; }
    bool isBeingDragged() const { return _touchHandler && _touchHandler->isEngaged(); }
    bool isRunning() const { return _isRunning; }
    double getRunStrength() const { return _runCounter.getProg(); }
    /// Upright and low, whether it runs or stands.
    bool isRunningOnGround() const;
    /// From now on a drag makes it run.
    void allowRun() { _allowRun = true; }

    Point2d localToGlobal(Point2d local) const { return rotatePoint(local, _globalRote) + _globalPos; }
    Point2d globalToLocal(Point2d global) const { return rotatePoint(global - _globalPos, -_globalRote); }

private:
    static constexpr int HEAD_CONTACT = 4;
    static constexpr int HEAD_SAMPLES = 100;

    void onPress(const Ref<TouchTracker>& tracker);
    void onRelease(const Ref<TouchTracker>& tracker);
    Point2d touchInGlobal() const;
    void stepDrag();

    void addForceFromPoint(Point2d local, Point2d force);
    void addGravityFromPoint(Point2d local, double weight) { addForceFromPoint(local, {0, _grav * weight}); }
    /// Pushes a point that has sunk into the ground back out, and answers where it meets the ground.
    Point2d resistFromPoint(Point2d local, bool isFoot, int index);
    void updateGravityCenter();
    void stepDriftTowardsMiddle();

    void stepHead();
    void stepRunStrength();
    void stepLeg(int leg);
    void stepKneeGuard(int leg);
    void stepGroundVel(const PointPair& feetBefore);

    double getHeelAngle(double phase) const;
    Point2d getFootContactPos(Point2d foot, double heelAngle) const;
    Point2d getHeadContactPos() const;

    PointPair _relFootMotionCenters{{{96, 320}, {-80, 320}}};
    PointPair _hipPoints{};
    PointPair _footPoints{};
    PointPair _anklePoints{};
    PointPair _kneePoints{};
    std::array<double, 2> _heelAngles{0, 0};
    double _grav = 0.35;
    Point2d _headCenter{0, -160};
    Point2d _headContactPos{0, 0};
    Point2d _gravCenter{-8, -40}; ///< The pivot of every torque.
    std::array<double, 2> _footMotionAngles{0, 0};
    double _footOsc = 0; ///< The feet's phase, in cycles.
    Point2d _globalPos{0, -136.89003046377084};
    double _globalRote = -0.006;
    double _globalRoteVel = 0;
    Point2d _globalVel{0, 0};
    Ref<TouchHandler> _touchHandler;
    Point2d _initDragSpot = UNSET_POINT; ///< Where the finger holds the body, in local units.
    Point2d _initHeadPos{0, -160};
    double _centerDriftCorrectionVel = 0;
    std::array<Point2d, HEAD_SAMPLES> _headOutline{}; ///< Evenly along the outline, about the head's centre.
    PointPair _relativeHipPoints{{{96, 80}, {-80, 80}}};
    bool _isRunning = false;
    ProgCounter _runCounter{120};
    double _groundVel = 0;
    bool _allowRun = false;
    /// Feet, knee guards and the head: whether each touched the ground at its last test.
    std::array<bool, 5> _hitArr{true, true, false, false, false};
    std::array<double, 2> _lastKneeAngDiffs{0, 0};
    PointPair _footPosLog{};
    bool _centered = false;
};

} // namespace quillory::letter_r

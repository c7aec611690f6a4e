#pragma once

#include "geometry/points/point_set.h"
#include "letters/l/log/log_motion_handler.h"
#include "timing/prog_counter.h"
#include "touch/touch_handler.h"

#include <optional>

namespace quillory::letter_l {

/// What a dragged log needs to know of the scene.
struct LogDragSetting {
    Ref<CoordTranslator> translator; ///< From the screen to the log's plane.

    /// The live outline that stops the log: across the letter's top, then down its back to the floor.
    const PointArray& barrier;

    double lockX = 0; ///< Where the log ends up under the lazy letter.
};

/// Lets the child drag a log on a soft spring. Left alone it falls, and drifts toward the letter.
class LogMotionHandlerDrag : public LogMotionHandler {
public:
    /// Carries on from another motion.
    LogMotionHandlerDrag(RollingLog& log, const LogMotionHandler& before, const LogDragSetting& setting);

    void step() override;

    /// From now on the log drifts when it is let go, starting gently.
    void restartDrift();

    /// From now on the log ignores the finger and rolls to its place under the letter.
    void lock();

    bool isBeingDragged() const { return _touchHandler.isEngaged(); }
    bool readyForLazy() const { return _hasBumpedLetter && _inLazyRange; }

private:
    static constexpr double LOCK_LENGTH = 60;
    static constexpr double DRIFT_BUILD_UP = 300;

    void onTouch(const Ref<TouchTracker>& tracker);
    std::optional<Point2d> stepTarget(double restHeight);
    void pullToward(Point2d target);
    void fallAndDrift();

    // These two answer whether the log met the floor.
    bool move(double restHeight);
    bool pushOutOfBarrier(Point2d lastPos, double restHeight);

    std::optional<Point2d> checkCollision();
    void stayBehindLetter();
    void updateLazyRange();
    void stepRoll(bool onFloor, double restHeight);

    TouchHandler _touchHandler;
    const PointArray& _barrier;
    PointSet _collisionOutline;
    Point2d _dragPos; ///< The log rises only half as far as this point does.
    double _lockX = 0;
    double _rollVel = 0;
    ProgCounter _lockCounter{LOCK_LENGTH};
    ProgCounter _driftCounter{DRIFT_BUILD_UP};
    bool _doDrift = false;
    bool _doRollSound = false;
    bool _hasBumpedLetter = false;
    bool _inLazyRange = false;
    bool _isLocking = false;
    bool _dropsThroughLetter = false;
};

} // namespace quillory::letter_l

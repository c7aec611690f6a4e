/*
 * Declares the owner of the first log, which offers the log's launch, drag and null motions as one
 * set of calls. Which motion is present is not stored here: it is asked of the log each time, so
 * the queries about a launch or a drag answer false under another motion.
 */
#pragma once

#include "letters/l/log/log_motion_handler_drag.h"
#include "letters/l/log/log_motion_handler_launch.h"
#include "letters/l/log/rolling_log.h"

namespace quillory::letter_l {

/// The first log, from the hatch until the lizard walks off it, with the band of shade that the lazy letter
/// casts across it.
class SingleLogHandler {
public:
    SingleLogHandler(const Ref<ThreeDeePoint>& anchor, const LogStyle& style, const PointGroup& section,
                     int shadeColor, double shadeThickness);

    RollingLog& getLog() const { return *_log; }

    void step() { _log->stepHandler(); }
    void updateRender(const ThreeDeeTransform& view);
    void updateLengthAndRad(double length, double radius);

    void launchLog(DepthContainer& startLayer, DepthContainer& fallLayer, int delay);
    void updateLaunchPosAndAngle(const PointAnglePair& muzzle);
    bool getEjectionComplete() const { return launch() && launch()->isEjected(); }
    bool readyForDrag() const { return launch() && launch()->isSettled(); }

    void switchToDrag(const LogDragSetting& setting);
    void restartDrift();
    void lockToCoords();
    bool isBeingDragged() const { return drag() && drag()->isBeingDragged(); }
    bool readyForLazy() const { return drag() && drag()->readyForLazy(); }

    void switchToNullHandler();

    void setShadowFadeIn(double alpha) { _shade->setAlpha(alpha); }
    void setMarkingsFade(double alpha) { _log->setMarkingsAlpha(alpha); }

private:
    // Null unless the log is in that motion, so callers test it first.
    LogMotionHandlerLaunch* launch() const { return _log->motionAs<LogMotionHandlerLaunch>(); }
    LogMotionHandlerDrag* drag() const { return _log->motionAs<LogMotionHandlerDrag>(); }

    // The unscaled shape, from which the other is made afresh at each change of size.
    Ref<PointGroup> _fullSection;
    Ref<PointGroup> _scaledSection;
    double _fullRadius = 0;
    // Declared before the shade's point sets, which are built from its anchor and outline.
    Ref<RollingLog> _log;

    double _shadeThickness = 0;
    ThreeDeePointSet _shadeNear;
    ThreeDeePointSet _shadeFar;
    Ref<ThreeDeeLooseShapeSet> _shade = make<ThreeDeeLooseShapeSet>();
};

} // namespace quillory::letter_l

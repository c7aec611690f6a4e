#include "letters/l/log/multi_log_handler.h"

#include "letters/l/loop/loop_handler.h"
#include "runtime/random.h"
#include "timing/curves.h"

namespace quillory::letter_l {
namespace {

/// The share of the intro that one log takes to roll in.
constexpr double ROLL_IN_SHARE = 0.5;
constexpr double START_JITTER = 0.25;

FloatArray staggerStarts(int count) {
    // With three logs the jitter is about 0.083, and the starts lie around 0.083, 0.5 and 0.917
    // before they are halved. The margin at both ends keeps them between 0 and 0.5, so the last
    // log can still finish its half of the intro by 1.
    const double jitter = START_JITTER / count;
    FloatArray starts;
    for (int i = 0; i < count; ++i) {
        // The divisor is at least 1, so a single log gets place 0 and no division by zero.
        const double place = ratio(i, std::max(count - 1, 1));
        starts.push((blendNumbers(jitter, 1 - jitter, place) + randomPlusMinus(jitter)) *
                    (1 - ROLL_IN_SHARE));
    }
    return starts;
}

} // namespace

MultiLogHandler::MultiLogHandler(Ref<ThreeDeePoint> anchor, const LogStyle& style,
                                 Ref<PointGroupBlended> section, Row row, LoopHandler& loop)
    : _anchor(std::move(anchor)), _section(std::move(section)), _loop(loop), _firstLogIndex(row.numAftLogs),
      _foreStarts(staggerStarts(row.numForeLogs)), _aftStarts(staggerStarts(row.numAftLogs)) {
    for (int i = 0; i < row.numAftLogs + 1 + row.numForeLogs; ++i)
        _logs.push(make<RollingLog>(_anchor, _section, style, RollingLog::Bark::Plain));
    // The rungs stay hidden until swapLogs, or they would show in the same places as these logs.
    _loop.setLogsVisible(false);
    _loop.setNonFirstLizardsVisible(false);
}

void MultiLogHandler::initLogPositions(const LogMotionHandler& firstLog) {
    for (int i = 0; i < _logs.count(); ++i) {
        if (i != _firstLogIndex) _logs[i]->setMotion<LogMotionHandlerToss>(signFromBool(i > _firstLogIndex));
        _loop.addBgClip(_logs[i]);
    }
    _logs[_firstLogIndex]->setMotion<LogMotionHandlerNull>(firstLog.getPos().x, firstLog.getRoll());
    // Stepped at once, so that the first log stands in its place before the next regular step.
    _logs[_firstLogIndex]->stepHandler();
}

void MultiLogHandler::stepIntroHandlers(double prog) {
    introLogsInDir(1, _foreStarts, prog);
    introLogsInDir(-1, _aftStarts, prog);
}

void MultiLogHandler::introLogsInDir(int direction, const FloatArray& starts, double prog) {
    for (int i = 0; i < starts.count(); ++i) {
        const int index = _firstLogIndex + direction * (i + 1);
        const double rollIn = (prog - starts[i]) / ROLL_IN_SHARE;
        // A log that has finished rolling in is left alone from here on.
        if (rollIn >= 1) continue;
        _logs[index]->setVisible(rollIn > 0);
        if (rollIn > 0)
            setBounceIntro(index, curveEaseOut(rollIn));
        else
            _loop.setLogVisible(index, false);
    }
}

void MultiLogHandler::setBounceIntro(int index, double prog) {
    const Point3d place = _loop.getRungPos(rungOf(index)) - _anchor->toPoint3d();
    // The cast holds for the logs beside the first one only, since initLogPositions gives that one
    // a different motion. The rung's x and height go to the motion, and its y, which the motion
    // knows nothing of, is set on the log.
    _logs[index]->motionAs<LogMotionHandlerToss>()->setBounceIntro(prog, sideViewOf(place));
    _logs[index]->setYOffset(place.y);
}

void MultiLogHandler::stepHandlers() {
    for (const Ref<RollingLog>& log : _logs)
        log->stepHandler();
}

void MultiLogHandler::customRender(const ThreeDeeTransform& view) {
    for (int i = 0; i < _logs.count(); ++i) {
        if (!_logs[i]->visible()) continue;
        ThreeDeeTransform orientation = _loop.getRungTransform(rungOf(i)).pushTransform(view);
        // Behind its start the band has been through its half twist.
        if (rungOf(i) < 0) orientation.insertRotation(rote3dAboutX(PI));
        _logs[i]->customRender(view, orientation);
    }
}

void MultiLogHandler::blendLogs(double roundness) {
    // The logs share one section, so the blend is set once, and then every log has to copy the new
    // points into its shapes.
    _section->setProg(roundness);
    for (const Ref<RollingLog>& log : _logs) {
        log->setShadowAlpha(1 - roundness);
        log->updateFormAfterBlend();
    }
}

void MultiLogHandler::swapLogs() {
    for (const Ref<RollingLog>& log : _logs)
        log->setVisible(false);
    _loop.setLogsVisible(true);
    _loop.setNonFirstLizardsVisible(true);
}

} // namespace quillory::letter_l

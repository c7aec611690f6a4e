#pragma once

#include "geometry/morph/point_sequence.h"
#include "letters/l/log/rolling_log.h"

namespace quillory::letter_l {

class LoopHandler;

/// The row of logs that the lizard first walks on: one in the first log's place and more that roll in from
/// both sides. They grow round, and are then exchanged for the loop's own rungs.
class MultiLogHandler {
public:
    /// How many logs lie ahead of the first one, and how many behind it.
    struct Row {
        int numForeLogs = 0;
        int numAftLogs = 0;
    };

    MultiLogHandler(Ref<ThreeDeePoint> anchor, const LogStyle& style, Ref<PointGroupBlended> section, Row row,
                    LoopHandler& loop);

    /// Puts the logs on stage, taking over from the first one where it lies.
    void initLogPositions(const LogMotionHandler& firstLog);

    void stepIntroHandlers(double prog);
    void stepHandlers();
    void customRender(const ThreeDeeTransform& view);
    void blendLogs(double roundness);
    void swapLogs();

private:
    void introLogsInDir(int direction, const FloatArray& starts, double prog);
    void setBounceIntro(int index, double prog);
    int rungOf(int index) const { return index - _firstLogIndex; }

    Ref<ThreeDeePoint> _anchor;
    Ref<PointGroupBlended> _section;
    LoopHandler& _loop;
    Array<Ref<RollingLog>> _logs; ///< From left to right.
    int _firstLogIndex = 0;

    // When in the intro each log of a side sets off, the nearest first.
    FloatArray _foreStarts;
    FloatArray _aftStarts;
};

} // namespace quillory::letter_l

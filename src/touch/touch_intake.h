#pragma once

#include "touch/touch_vector.h"

#include <cstdint>

namespace quillory {

/// Whatever tells one finger from another while it is down.
using FingerId = std::int64_t;

/// The fingers on the glass. It follows each with a TouchVector, and queues its beginning and end with the
/// touch manager. Places are in stage units; a finger that is not down is ignored.
class TouchIntake {
public:
    /// A finger that is down already lifts first.
    void begin(FingerId finger, Point2d place);
    void move(FingerId finger, Point2d place);
    void end(FingerId finger);
    void endAll();

    /// At the end of every frame.
    void logPositions();

    /// Null when the finger is not down.
    Ref<TouchVector> getTouchVectorForTouch(FingerId finger) const;
    const Array<Ref<TouchVector>>& touchVectors() const { return _touchVectors; }

private:
    Array<FingerId> _fingers;
    Array<Ref<TouchVector>> _touchVectors;
};

} // namespace quillory

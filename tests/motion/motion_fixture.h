#pragma once

#include "support/test_stage.h"

#include <gmock/gmock.h>

namespace quillory {

MATCHER_P3(IsWithin, tolerance, x, y, "") {
    return pointDistance(arg, {double(x), double(y)}) <= tolerance;
}

inline auto IsAt(double x, double y) {
    return IsWithin(1e-6, x, y);
}

template <class Model, class... Args>
void stepTimes(int count, Model& model, const Args&... args) {
    for (int i = 0; i < count; ++i)
        model.step(args...);
}

/// A stage that real fingers can touch.
class TouchedModel : public testing::Test {
protected:
    /// Runs whole frames of the stage, with the model stepping in each.
    template <class Model>
    void play(int frames, Model& model) {
        stage.onStep = [&] { model.step(); };
        stage.step(frames);
    }

    TestStage stage;
    TouchIntake& fingers = stage.fingers();
    Sprite& root = stage.root();
};

} // namespace quillory

/*
 * Runs a scene one frame at a time for a test, with touches, timers, the scene's own work and
 * drawing in a fixed order. The constructor resets frame size, touches, timers and chance, which
 * are all global, so two stages cannot be used side by side. Every finger gesture ends in `step`,
 * so when it returns, the scene has already had a frame to respond.
 */
#include "support/test_stage.h"

#include "display/frame_bounds.h"
#include "platform/files.h"
#include "runtime/random.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"
#include "touch/touch_manager.h"

#include <stdexcept>

namespace quillory {

TestStage::TestStage(double width, double height) : _easel(width, height) {
    FrameBounds::width = width;
    FrameBounds::height = height;
    // Stays at 1 up to a width of 1024 and grows beyond it: 2048 gives 2.
    FrameBounds::horizontalOverflowFactor = std::max(width / 1024, 1.0);
    TouchManager::init();
    StepManager::reset();
    startMillisecondClock();
    seedRandom(1);
    _root->setAsRoot();
}

TestStage::~TestStage() {
    TouchManager::init();
    StepManager::reset();
}

Point2d TestStage::center() const {
    return {FrameBounds::width / 2, FrameBounds::height / 2};
}

void TestStage::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StepClock::advance();
        TouchManager::processPendingTouches();
        TouchManager::step();
        StepManager::step();
        if (onStep) onStep();
        view().buildFrame(*_root);
        _fingers.logPositions();
    }
}

void TestStage::down(Point2d place, FingerId finger) {
    view().buildFrame(*_root); // What was added since the last frame has no matrix to be hit through yet.
    _fingers.begin(finger, place);
    step();
}

void TestStage::move(Point2d place, int frames, FingerId finger) {
    const Ref<TouchVector> touch = _fingers.getTouchVectorForTouch(finger);
    if (!touch) throw std::logic_error("that finger is not down");
    // Copied as a point, so each blend starts where the finger stood before the loop, not where
    // the last frame left it.
    const Point2d start = *touch;
    for (int i = 1; i <= frames; ++i) {
        _fingers.move(finger, blendPoint2d(start, place, ratio(i, frames)));
        step();
    }
}

void TestStage::up(FingerId finger) {
    _fingers.end(finger);
    step();
}

void TestStage::tap(Point2d place) {
    down(place);
    up();
}

// Moving for 10 frames takes 12 in all.
void TestStage::drag(Point2d from, Point2d to, int frames) {
    down(from);
    move(to, frames);
    up();
}

void savePicture(std::string_view name, const Image& picture) {
    const std::string path = (programDirectory() + "/pictures/").append(name) + ".png";
    if (!writePng(path, picture)) throw std::runtime_error("cannot write " + path);
}

} // namespace quillory

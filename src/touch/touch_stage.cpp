/*
 * Runs a frame in a fixed order, touches, then timers, then the stage's own step, so that the last
 * sees both already updated.
 */
#include "touch/touch_stage.h"

#include "display/frame_bounds.h"
#include "runtime/step_manager.h"
#include "touch/touch_manager.h"

namespace quillory {

TouchStage::TouchStage() {
    TouchManager::init();
}

void TouchStage::drawBackground(int color) {
    graphics().clearAndFill(color);
    graphics().drawRect(0, 0, FrameBounds::width, FrameBounds::height);
    graphics().endFill();
}

void TouchStage::metaStep() {
    if (!isReady) return;
    TouchManager::step();
    StepManager::step();
    step();
}

} // namespace quillory

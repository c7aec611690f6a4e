/*
 * Runs a show on top of the shared managers for touch, steps, sound and drawing. The constructor
 * readies those that the show needs before launching it, step moves them all on by one frame in a
 * fixed order, and the destructor resets them. Touches are gathered between steps and take effect
 * in the next one, apart from the four-corner gesture, which acts as the fourth finger lands.
 */
#include "app/app_delegate.h"

#include "data/local_saved_data.h"
#include "display/frame_bounds.h"
#include "display/sprite.h"
#include "runtime/settings.h"
#include "runtime/step_clock.h"
#include "runtime/step_manager.h"
#include "sound/audio_playback.h"
#include "touch/touch_manager.h"

namespace quillory {

AppDelegate::AppDelegate(const DeviceProfile& device, Show::Launcher launch) : _stage(sizeStage(device)) {
    // The bounds and the atlases must be ready before the launch, for screens place themselves by
    // FrameBounds as they are built.
    FrameBounds::width = _stage.width;
    FrameBounds::height = _stage.height;
    FrameBounds::horizontalOverflowFactor = _stage.overflowFactor;
    startMillisecondClock();
    TouchManager::init();

    AtlasLibrary::initialize(&_view);
    AtlasLibrary::setCurrentAtlasSet("main");
    AtlasLibrary::doPendingLoad();
    _view.setDisplaySizeAndScale(device.screenWidth, device.screenHeight, AlphabetSettings::DISPLAY_SCALE_X,
                                 AlphabetSettings::DISPLAY_SCALE_Y);

    _show = launch(_stage);
    _view.buildFrame(_show->root());
}

// The body runs before the members are destroyed, so the show still exists while the managers are
// reset.
AppDelegate::~AppDelegate() {
    LocalSavedData::synchronize();
    AudioPlayback::close();
    StepManager::reset();
    TouchManager::init();
}

void AppDelegate::step() {
    StepClock::advance();
    // Touches go before the show's step, so that the frame built below already shows what they
    // did.
    TouchManager::processPendingTouches();
    TouchManager::step();
    StepManager::step();
    _show->step();
    AudioPlayback::pump();
    _view.buildFrame(_show->root());
    _touches.logPositions();
}

void AppDelegate::onTouchBegin(FingerId finger, Point2d place) {
    _touches.begin(finger, place);
    // Tested as a finger lands, and for exactly four: sliding into the corners does nothing, nor
    // does a fifth finger.
    if (_touches.touchVectors().count() == 4 && hasFingerInEveryCorner()) openEveryLetter();
}

void AppDelegate::setActive(bool active) {
    // A repeated call with the same state does nothing, so progress is saved once for each move to
    // the background.
    if (std::exchange(_isActive, active) == active) return;
    AudioPlayback::setPaused(!active);
    if (active) return;
    _touches.endAll();
    LocalSavedData::synchronize();
}

bool AppDelegate::touchWithinCoords(double x, double y, double width, double height) const {
    return std::ranges::any_of(_touches.touchVectors(), [&](const Ref<TouchVector>& touch) {
        return x < touch->x && touch->x < x + width && y < touch->y && touch->y < y + height;
    });
}

bool AppDelegate::hasFingerInEveryCorner() const {
    constexpr double CORNER = 50;
    // On a stage 1024 wide, the right-hand squares start at 974.
    for (const double x : {0.0, _stage.width - CORNER})
        for (const double y : {0.0, _stage.height - CORNER})
            if (!touchWithinCoords(x, y, CORNER, CORNER)) return false;
    return true;
}

} // namespace quillory

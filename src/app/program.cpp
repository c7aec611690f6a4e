#include "app/program.h"

#include "data/local_saved_data.h"
#include "platform/files.h"
#include "platform/wall_clock.h"
#include "runtime/journal.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "sound/audio_playback.h"

#include <random>

namespace quillory {

Program::Program(const Options& options, Show::Launcher launch)
    : _atlasPage(std::async(std::launch::async, TexturePixels::fromFile, bundlePath(MAIN_ATLAS_PAGE) + ".png",
                            PixelFormat::RGBA8888)),
      _window("Quillory", options.windowSize, Settings::doHighQualityRender) {
    const PixelSize screen = _window.launchSize();
    const DeviceProfile device = options.device.value_or(
        DeviceProfile::forScreen(screen.width, screen.height, _window.pixelsPerPoint()));

    seedRandom(std::random_device()());
    if (const std::string folder = stateDirectory(); !folder.empty())
        LocalSavedData::useFile(folder + "/progress");
    const bool hasSound = AudioPlayback::openDevice();
    _app.emplace(device, launch);
    if (const auto page = _atlasPage.get()) _app->view().uploadImage(MAIN_ATLAS_PAGE, *page);

    logDeviceFacts(device, _app->stage());
    if (!hasSound) logLine("no sound device; playing in silence");
}

void Program::run() {
    constexpr double BACKGROUND_WAIT = 1;
    _pacer.restart(wallSeconds());
    while (!_hasQuit) {
        _window.dispatchEvents(*this,
                               _app->isActive() ? _pacer.secondsUntilStep(wallSeconds()) : BACKGROUND_WAIT);
        if (_app->isActive()) runDueSteps();
        if (std::exchange(_needsDrawing, false)) draw();
    }
}

void Program::runDueSteps() {
    for (int due = _pacer.takeSteps(wallSeconds()); due > 0; --due) {
        DeviceMotion::setReading(_tilt.read());
        _app->step();
        _needsDrawing = true;
    }
}

void Program::draw() {
    _app->view().setViewport(letterbox().viewport());
    _app->view().drawFrame();
    _window.present();
}

void Program::onFingerDown(FingerId finger, Point2d place) {
    if (_app->isActive()) _app->onTouchBegin(finger, letterbox().toStage(place));
}

void Program::onFingerMove(FingerId finger, Point2d place) {
    _app->onTouchMove(finger, letterbox().toStage(place));
}

void Program::onFocusChange(bool hasFocus) {
    _app->setActive(hasFocus);
    _pacer.restart(wallSeconds());
}

} // namespace quillory

#include "app/program.h"

#include "data/local_saved_data.h"
#include "platform/audio_output.h"
#include "platform/files.h"
#include "platform/memory.h"
#include "platform/wall_clock.h"
#include "runtime/journal.h"
#include "runtime/random.h"
#include "runtime/settings.h"
#include "sound/audio_playback.h"

#include <random>

namespace quillory {
namespace {

/// The atlas page, the mask targets that the title draws into, and room for the vertices of its first frame.
std::size_t firstFrameBytes(PixelSize launchSize) {
    constexpr std::size_t RGBA = 4;
    constexpr std::size_t ATLAS_PAGE_PIXELS = 2 * ATLAS_PAGE_UNITS;
    constexpr std::size_t TITLE_MASKS = 2;
    constexpr std::size_t VERTICES = 2 << 20;
    const auto screenPixels =
        static_cast<std::size_t>(launchSize.width) * static_cast<std::size_t>(launchSize.height);
    return RGBA * (ATLAS_PAGE_PIXELS * ATLAS_PAGE_PIXELS + TITLE_MASKS * screenPixels) + VERTICES;
}

DataLoader::Ahead readDataAhead() {
    DataLoader::Ahead late = DataLoader::readAhead();
    giveBackFreedMemory();
    return late;
}

} // namespace

Program::Program(const Options& options, Show::Launcher launch)
    : _window("Quillory", options.windowSize, Settings::doHighQualityRender,
              [this](PixelSize launchSize) { readBundleAhead(launchSize); }) {
    // This thread ran nothing but the window's opening meanwhile, so what the others made is safe to take.
    DataLoader::keepAhead(_dataAhead.get());
    // Only now, as reading the data ends by giving back what the heap holds free.
    _firstFrameHeap->handOver();

    const PixelSize screen = _window.launchSize();
    const DeviceProfile device = options.device.value_or(
        DeviceProfile::forScreen(screen.width, screen.height, _window.pixelsPerPoint()));

    // Only once there is a window, so that a launch without a display says just that. The sound engine
    // runs without a device until then, and the first step is the first to need one.
    std::future<std::unique_ptr<AudioOutput>> output =
        std::async(std::launch::async, AudioOutput::openDevice);
    seedRandom(std::random_device()());
    if (const std::string folder = stateDirectory(); !folder.empty())
        LocalSavedData::useFile(folder + "/progress");
    if (!options.journalPath.empty()) _journal = make<JournalChannel>(options.journalPath);
    _app.emplace(device, launch);
    if (const auto page = _atlasPage.get()) _app->view().uploadImage(MAIN_ATLAS_PAGE, *page);
    const bool hasSound = AudioPlayback::useDevice(output.get());

    logDeviceFacts(device, _app->stage());
    if (!hasSound) logLine("no sound device; playing in silence");
}

void Program::readBundleAhead(PixelSize launchSize) {
    _firstFrameHeap.emplace(firstFrameBytes(launchSize));
    _atlasPage = std::async(std::launch::async, TexturePixels::fromFile, bundlePath(MAIN_ATLAS_PAGE) + ".png",
                            PixelFormat::RGBA8888);
    _dataAhead = std::async(std::launch::async, readDataAhead);
}

void Program::run() {
    _pacer.restart(wallSeconds());
    while (!_hasQuit) {
        _window.dispatchEvents(*this, secondsToWait());
        if (_app->isActive()) runDueSteps();
        if (std::exchange(_needsDrawing, false)) draw();
        if (_journal) _journal->tellFrameAndAnswer(letterbox(), _window);
    }
}

double Program::secondsToWait() {
    constexpr double BACKGROUND_WAIT = 1, HELD_WAIT = 0.002;
    if (!_app->isActive()) return BACKGROUND_WAIT;
    return isHeld() ? HELD_WAIT : _pacer.secondsUntilStep(wallSeconds());
}

bool Program::isHeld() {
    return _journal && _journal->holdsSteps();
}

void Program::runDueSteps() {
    for (int due = _pacer.takeSteps(wallSeconds()); due > 0 && !isHeld(); --due) {
        DeviceMotion::setReading(_tilt.read());
        _app->step();
        _needsDrawing = true;
    }
}

void Program::draw() {
    _app->view().setViewport(letterbox().viewport());
    _app->view().drawFrame();
    _window.present();
    if (_firstFrameHeap) {
        _firstFrameHeap->settle();
        _firstFrameHeap.reset();
    }
}

void Program::onFingerDown(FingerId finger, Point2d place) {
    if (!_app->isActive()) return;
    _app->onTouchBegin(finger, letterbox().toStage(place));
    tellTouch("down");
}

void Program::onFingerUp(FingerId finger) {
    _app->onTouchEnd(finger);
    tellTouch("up");
}

/// A touch that a watcher held the steps for lands in the next, as if no time had passed meanwhile, and the
/// steps are held again after that one.
void Program::tellTouch(std::string_view change) {
    if (_journal && _journal->tellTouch(change)) _pacer.restart(wallSeconds());
}

void Program::onFingerMove(FingerId finger, Point2d place) {
    _app->onTouchMove(finger, letterbox().toStage(place));
    if (_journal && _app->touches().getTouchVectorForTouch(finger)) tellTouch("move");
}

void Program::onFocusChange(bool hasFocus) {
    _app->setActive(hasFocus);
    if (_journal) _journal->tellFocus(hasFocus);
    _pacer.restart(wallSeconds());
}

} // namespace quillory

#pragma once

#include "app/app_delegate.h"
#include "app/frame_pacer.h"
#include "app/journal_channel.h"
#include "app/letterbox.h"
#include "data/data_loader.h"
#include "platform/prewarmed_heap.h"
#include "platform/tilt_input.h"
#include "render/texture_pixels.h"

#include <future>

namespace quillory {

/// The show in a window, in real time, with sound and saved progress.
class Program final : private WindowListener {
public:
    struct Options {
        std::optional<PixelSize> windowSize; ///< Without one, the whole screen.
        std::optional<DeviceProfile> device; ///< Without one, a tablet of the window's shape.
        std::string journalPath;             ///< Where to tell a watcher what happens, if anywhere.
    };

    /// Throws a std::runtime_error without a display, a GL context or a bundle.
    Program(const Options& options, Show::Launcher launch);

    /// Until the user quits.
    void run();

private:
    void onFingerDown(FingerId finger, Point2d place) override;
    void onFingerMove(FingerId finger, Point2d place) override;
    void onFingerUp(FingerId finger) override;
    void onFocusChange(bool hasFocus) override;
    void onExpose() override { _needsDrawing = true; }
    void onCornerShortcut() override { _app->openEveryLetter(); }
    void onQuit() override { _hasQuit = true; }

    Letterbox letterbox() const { return {_app->stage(), _window.pixelSize()}; }
    /// Starts decoding the atlas, reading the data and mapping the first frame's memory on other threads
    /// while the window opens, which takes longer still.
    void readBundleAhead(PixelSize launchSize);
    double secondsToWait();
    /// While a watcher is about to touch.
    bool isHeld();
    void runDueSteps();
    void tellTouch(std::string_view change);
    void draw();

    std::optional<PrewarmedHeap> _firstFrameHeap;
    std::future<std::optional<TexturePixels>> _atlasPage;
    std::future<DataLoader::Ahead> _dataAhead;
    Window _window;
    TiltInput _tilt;
    Ref<JournalChannel> _journal;
    std::optional<AppDelegate> _app;
    FramePacer _pacer;
    bool _needsDrawing = false;
    bool _hasQuit = false;
};

} // namespace quillory

#pragma once

#include "runtime/points.h"

#include <cstdint>
#include <functional>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace quillory {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// What a window tells the program. Places are in pixels from its top left.
class WindowListener {
public:
    virtual void onFingerDown(std::int64_t finger, Point2d place) = 0;
    virtual void onFingerMove(std::int64_t finger, Point2d place) = 0;
    virtual void onFingerUp(std::int64_t finger) = 0;
    virtual void onFocusChange(bool hasFocus) = 0;

    /// The picture has to be drawn again, as after a resize.
    virtual void onExpose() = 0;

    /// Ctrl+Shift+M, a keyboard's four-corner touch.
    virtual void onCornerShortcut() = 0;

    /// Ctrl+Q, closing the window, or a signal.
    virtual void onQuit() = 0;

protected:
    ~WindowListener() = default;
};

/// The program's one window, with its OpenGL ES 2.0 context current. The mouse counts as one finger.
class Window {
public:
    /// Without a size, in screen points, it fills the screen. `whileOpening` is called with the launch size
    /// once the display is reached and before the window opens, which takes the longest, so that what it
    /// starts on other threads runs meanwhile. Reaching the display can start a helper process, which must
    /// not inherit a lock that another thread holds: none may run before then. Throws a std::runtime_error
    /// that says what is lacking.
    Window(const char* title, std::optional<PixelSize> size, bool multisample,
           const std::function<void(PixelSize)>& whileOpening = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size asked for, or the screen's, in points.
    PixelSize launchSize() const { return _launchSize; }
    PixelSize pixelSize() const;
    double pixelsPerPoint() const;

    /// Where the mouse is in pixels, from the point that it is at: the middle of that point.
    Point2d fromPoints(int x, int y) const;
    /// The point at which the mouse would be at a pixel, not rounded to a whole one.
    Point2d toPoints(Point2d pixel) const { return pixel / pixelsPerPoint() - Point2d{0.5, 0.5}; }

    /// Hands over all that has happened, first waiting for something for at most this long.
    void dispatchEvents(WindowListener& listener, double waitSeconds);
    void present();

private:
    /// The video system, for as long as the window lives; it takes a half-made window down with it.
    struct Video {
        Video();
        ~Video();
    };

    bool tryToOpen(const char* title, bool fullScreen, int samples);
    void dispatch(const SDL_Event& event, WindowListener& listener);
    void dispatchWindowChange(int change, WindowListener& listener);
    Point2d fromFractions(double x, double y) const;

    Video _video;
    PixelSize _launchSize;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    int _heldButton = 0; ///< The mouse button that is the finger, or 0.
};

} // namespace quillory

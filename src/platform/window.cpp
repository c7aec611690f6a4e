/*
 * Opens the SDL window with its OpenGL ES 2.0 context and turns SDL's events into calls on a
 * `WindowListener`. The constructor starts the video system, settles the launch size, then tries
 * to open with multisampling if asked and without it if that fails. Afterwards `dispatchEvents`
 * drains the queue through `dispatch`, which converts places to pixels. `_heldButton` ties the
 * mouse's finger to one button from press to release.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace quillory {
namespace {

constexpr std::int64_t MOUSE_FINGER = -1;

/// Fingers are numbered for each touch screen.
std::int64_t fingerOf(const SDL_TouchFingerEvent& touch) {
    // The shift binds tighter than the `^`, so the device goes above the finger: device 1 and
    // finger 2 give 0x100000002.
    return touch.touchId << 32 ^ touch.fingerId;
}

/// A touchpad's fingers are already the mouse.
bool isOnScreen(const SDL_TouchFingerEvent& touch) {
    return SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

void dispatchKey(const SDL_KeyboardEvent& key, WindowListener& listener) {
    // A key held down sends repeats, which are skipped so that one press gives one call.
    if (key.repeat || !(key.keysym.mod & KMOD_CTRL)) return;
    if (key.keysym.sym == SDLK_q) listener.onQuit();
    if (key.keysym.sym == SDLK_m && key.keysym.mod & KMOD_SHIFT) listener.onCornerShortcut();
}

} // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Both translations are off, or a touch would arrive a second time as a mouse click, and a
    // click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    // Wayland comes first, because its X server stretches a coarse picture over a high-density screen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open a display ({})", SDL_GetError()));
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
}

Window::Video::~Video() {
    // Members are destroyed after the body of `~Window`, so the context and the window are gone
    // before SDL shuts down.
    SDL_Quit();
}

Window::Window(const char* title, std::optional<PixelSize> size, bool multisample,
               const std::function<void(PixelSize)>& whileOpening) {
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    _launchSize = size.value_or(PixelSize{screen.w, screen.h});
    if (whileOpening) whileOpening(_launchSize);
    // No size means full screen. Without `multisample` the first attempt is skipped and only the
    // one with 0 samples is made.
    if (!(multisample && tryToOpen(title, !size, 4)) && !tryToOpen(title, !size, 0))
        throw std::runtime_error(fmt::format("cannot make an OpenGL ES 2.0 context ({})", SDL_GetError()));
    // Applies to the current context, so it has to follow a successful `tryToOpen`. With 1, swaps
    // wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

bool Window::tryToOpen(const char* title, bool fullScreen, int samples) {
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both. Each attempt sets them all, which clears the sample count of a failed one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 shape = fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _launchSize.width,
                               _launchSize.height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | shape);
    if (!_window) return false;
    _context = SDL_GL_CreateContext(_window);
    // Destroyed so that the next attempt can open another window in its place.
    if (!_context) SDL_DestroyWindow(_window);
    return _context != nullptr;
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window, &size.width, &size.height);
    return size;
}

double Window::pixelsPerPoint() const {
    // Starts at 1 so that the division has a usable divisor if SDL does not fill it in.
    int width = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    return ratio(pixelSize().width, width);
}

void Window::dispatchEvents(WindowListener& listener, double waitSeconds) {
    // Given null, SDL leaves the event in the queue for the loop below. Rounding up keeps a short
    // wait from becoming none: 0.0004 seconds waits 1 millisecond.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, ceilToInt(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);)
        dispatch(event, listener);
}

void Window::present() {
    SDL_GL_SwapWindow(_window);
}

void Window::dispatch(const SDL_Event& event, WindowListener& listener) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
    case SDL_FINGERDOWN:
        if (isOnScreen(touch)) listener.onFingerDown(fingerOf(touch), fromFractions(touch.x, touch.y));
        break;
    // Moves and lifts are passed on without the device test, so a listener has to cope with a
    // finger that it never saw go down. The mouse likewise sends moves with no button held.
    case SDL_FINGERMOTION: listener.onFingerMove(fingerOf(touch), fromFractions(touch.x, touch.y)); break;
    case SDL_FINGERUP: listener.onFingerUp(fingerOf(touch)); break;
    case SDL_MOUSEBUTTONDOWN:
        // A second button pressed meanwhile is ignored, and so is its release, which does not
        // match `_heldButton`.
        if (_heldButton != 0) break;
        _heldButton = event.button.button;
        listener.onFingerDown(MOUSE_FINGER, fromPoints(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        listener.onFingerMove(MOUSE_FINGER, fromPoints(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != _heldButton) break;
        _heldButton = 0;
        listener.onFingerUp(MOUSE_FINGER);
        break;
    case SDL_KEYDOWN: dispatchKey(event.key, listener); break;
    case SDL_WINDOWEVENT: dispatchWindowChange(event.window.event, listener); break;
    case SDL_QUIT: listener.onQuit(); break;
    default: break;
    }
}

void Window::dispatchWindowChange(int change, WindowListener& listener) {
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: listener.onFocusChange(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window, and a button still counted as held would block the
        // next press. No `onFingerUp` is sent here, so the listener has to end the touch itself on
        // `onFocusChange(false)`.
        _heldButton = 0;
        listener.onFocusChange(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: listener.onExpose(); break;
    default: break;
    }
}

Point2d Window::fromPoints(int x, int y) const {
    // At 2 pixels a point, point 10 gives (10 + 0.5) * 2 = 21. `toPoints` is the inverse, so the
    // two have to change together.
    return Point2d{x + 0.5, y + 0.5} * pixelsPerPoint();
}

Point2d Window::fromFractions(double x, double y) const {
    const PixelSize size = pixelSize();
    // SDL gives a touch as fractions of the window, so 0.25 across 1600 pixels is 400.
    return {x * size.width, y * size.height};
}

} // namespace quillory

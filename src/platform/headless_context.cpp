/*
 * Sets up OpenGL ES 2.0 drawing into an off-screen pbuffer, so no window is needed. `create` goes
 * from the shared display to a config, then to a context, and ends in `resize`, which makes the
 * surface and makes both current. The display is common to all contexts, while each object owns
 * its context and surface and destroys them itself.
 */
#include "platform/headless_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace quillory {
namespace {

/// Opened once and never terminated: contexts share it, and an unloaded driver looks like a leak.
EGLDisplay sharedDisplay() {
    static const EGLDisplay display = [] {
        // The surfaceless platform is tried before the default display. The static keeps the
        // outcome, even EGL_NO_DISPLAY, so later calls do not try again.
        for (EGLDisplay each : {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr),
                                eglGetDisplay(EGL_DEFAULT_DISPLAY)})
            if (eglInitialize(each, nullptr, nullptr)) return each;
        return EGL_NO_DISPLAY;
    }();
    return display;
}

EGLConfig chooseConfig(EGLDisplay display) {
    // EGL_SAMPLES is a minimum: asking for 4 demands multisampling, and the second round with 0
    // also accepts a config without it.
    for (const EGLint samples : {4, 0}) {
        // clang-format off
        const EGLint wanted[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
            EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
            EGL_SAMPLES, samples,
            EGL_NONE};
        // clang-format on
        EGLConfig config = nullptr;
        EGLint count = 0;
        // With no match the call still succeeds and sets the count to 0, so both are tested.
        if (eglChooseConfig(display, wanted, &config, 1, &count) && count > 0) return config;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int pixelWidth, int pixelHeight) {
    std::unique_ptr<HeadlessContext> made(new HeadlessContext);
    made->_display = sharedDisplay();
    made->_config = chooseConfig(made->_display);
    if (!made->_config || !eglBindAPI(EGL_OPENGL_ES_API)) return nullptr;

    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    made->_context = eglCreateContext(made->_display, made->_config, EGL_NO_CONTEXT, version);
    // When `resize` fails, `made` goes out of scope and its destructor frees the context and any
    // surface.
    if (!made->_context || !made->resize(pixelWidth, pixelHeight)) return nullptr;
    return made;
}

HeadlessContext::~HeadlessContext() {
    if (!_context) return;
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_surface) eglDestroySurface(_display, _surface);
    eglDestroyContext(_display, _context);
}

bool HeadlessContext::resize(int pixelWidth, int pixelHeight) {
    const EGLint size[] = {EGL_WIDTH, pixelWidth, EGL_HEIGHT, pixelHeight, EGL_NONE};
    // Made before the old surface goes, so that on failure the old one stays in place.
    const EGLSurface surface = eglCreatePbufferSurface(_display, _config, size);
    if (!surface) return false;
    // The old surface may still be current here; EGL then puts off its destruction until the call
    // below replaces it.
    if (_surface) eglDestroySurface(_display, _surface);
    _surface = surface;
    return eglMakeCurrent(_display, _surface, _surface, _context);
}

} // namespace quillory

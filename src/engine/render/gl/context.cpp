/*
 * Sets up OpenGL ES for drawing without a window. One EGL display is opened on first use and
 * shared by the whole process, while each Context owns an EGL context of its own. The constructor
 * leaves that context current, and the destructor should run on the same thread, as it releases
 * the calling thread's EGL state.
 */
#include "engine/render/gl/context.h"

#include <EGL/eglext.h>

namespace tovrel::gl {
namespace {

bool Initialise(EGLDisplay display) {
    return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr);
}

EGLDisplay OpenDisplay() {
    // Tried first because it needs no window system; the default display is the fallback.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (Initialise(display)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return Initialise(display) ? display : EGL_NO_DISPLAY;
}

/// Shared by all threads and never closed, as any of them may outlive the others.
EGLDisplay SharedDisplay() {
    // Initialised once, even if threads race for it. A failed attempt is kept too, so later calls
    // throw again without retrying.
    static const EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY) throw Error("no graphics driver was found");
    return display;
}

EGLContext CreateContext(EGLDisplay display) {
    // Pbuffer is asked for because EGL would otherwise look for configs that can draw to windows.
    constexpr EGLint Wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
    constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    // eglChooseConfig also succeeds when nothing matches, hence the test of found.
    const bool chosen = eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, Wanted, &config, 1, &found) && found;
    EGLContext context = chosen ? eglCreateContext(display, config, EGL_NO_CONTEXT, Version) : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT) throw Error("the graphics driver lacks OpenGL ES 3.0");
    return context;
}

}  // namespace

Context::Context() : display_(SharedDisplay()), context_(CreateContext(display_)) {
    if (eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) return;
    // The destructor does not run after a constructor throws, so the context is destroyed by hand.
    eglDestroyContext(display_, context_);
    throw Error("the graphics driver cannot draw without a window");
}

Context::~Context() {
    // Unbound first, as EGL puts off destroying a context that is still current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglReleaseThread();
}

void Context::MakeCurrent() const {
    if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace tovrel::gl

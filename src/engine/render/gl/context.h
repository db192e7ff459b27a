#pragma once

#include <stdexcept>

#include <EGL/egl.h>

namespace tovrel::gl {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3.0 context without a window, current on the thread that made it. Whatever was made in it goes with it.
class Context {
public:
    /// Throws Error.
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// Takes the thread back, in case the window system has used it for a context of its own.
    void MakeCurrent() const;

private:
    EGLDisplay display_;
    EGLContext context_;
};

}  // namespace tovrel::gl

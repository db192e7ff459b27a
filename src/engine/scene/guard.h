#pragma once

#include <utility>

namespace tovrel {

/// Logs the exception being handled as an error. Call it from a catch block.
void LogEscapedError();

/// Runs a handler; an error that escapes it is logged and ends that handler only.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        LogEscapedError();
    }
}

/// Runs its clean-up when it goes out of scope, as it does when the routine that holds it is stopped.
template <class CleanUp>
class [[nodiscard]] Finally {
public:
    explicit Finally(CleanUp cleanUp) : cleanUp_(std::move(cleanUp)) {}
    ~Finally() { Guarded(cleanUp_); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    CleanUp cleanUp_;
};

}  // namespace tovrel

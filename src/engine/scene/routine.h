#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/scene/task.h"

// Routines are coroutines that a component starts and the engine resumes. One may await
//
//     NextFrame()  EndOfFrame()  Seconds(s)  RealSeconds(s)  Until([&] { ... })
//     another routine (its result and its errors arrive here), a named task (likewise),
//     or any named thing with `bool IsDone() const`, such as a request or a RoutineHandle.
//
// Stopping a routine destroys its frame, so clean-up belongs in destructors or a Finally. Routines take their
// arguments by value and are never capturing lambdas. GCC 12 destroys lambdas and braced aggregates twice when they
// are written inside a co_await expression: give those a name first.

namespace tovrel {

class Component;

/// A condition on which a routine is resumed.
class Wait {
public:
    enum class Moment { AfterUpdate, EndOfFrame };

    Wait() = default;
    explicit Wait(std::function<bool()> isOver, Moment moment = Moment::AfterUpdate)
        : isOver_(std::move(isOver)), moment_(moment) {}

    bool IsOver(Moment now) const { return now == moment_ && isOver_(); }

private:
    std::function<bool()> isOver_ = [] { return true; };
    Moment moment_ = Moment::AfterUpdate;
};

Wait NextFrame();
/// After this frame has been painted.
Wait EndOfFrame();
/// Scaled time; at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

/// Tests `condition` now, and then once a frame.
template <class Condition>
Wait Until(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's frame lives on");
    return Wait(condition);
}

template <class T>
class Async;

namespace detail {

/// One started routine with all the routines nested in it.
class Fiber;

void Suspend(Fiber& fiber, std::coroutine_handle<> innermost, Wait wait);

class PromiseBase {
public:
    struct WaitAwaiter {
        Fiber& fiber;
        Wait wait;

        WaitAwaiter(Fiber& waiting, Wait condition) : fiber(waiting), wait(std::move(condition)) {}
        bool await_ready() const { return wait.IsOver(Wait::Moment::AfterUpdate); }
        void await_suspend(std::coroutine_handle<> self) { Suspend(fiber, self, std::move(wait)); }
        void await_resume() const {}
    };

    template <class T>
    struct TaskAwaiter : WaitAwaiter {
        Task<T>& task;

        TaskAwaiter(Fiber& waiting, Task<T>& awaited)
            : WaitAwaiter(waiting, Until([&awaited] { return awaited.IsDone(); })), task(awaited) {}
        T await_resume() { return task.Take(); }
    };

    /// Runs a nested routine at once, and stays suspended only if that one had to wait.
    template <class T>
    struct NestedAwaiter {
        Async<T> nested;

        NestedAwaiter(Fiber* waiting, Async<T> routine) : nested(std::move(routine)) {
            nested.frame_.promise().fiber = waiting;
        }
        bool await_ready() const {
            nested.frame_.resume();
            return nested.frame_.done();
        }
        void await_suspend(std::coroutine_handle<> self) { nested.frame_.promise().caller = self; }
        T await_resume() { return nested.frame_.promise().Result(); }
    };

    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            return self.promise().caller;
        }
    };

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error_ = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return {*fiber, std::move(wait)}; }
    template <class T>
    NestedAwaiter<T> await_transform(Async<T> nested) const {
        return {fiber, std::move(nested)};
    }
    template <class T>
    TaskAwaiter<T> await_transform(Task<T>& task) const {
        return {*fiber, task};
    }
    template <class Pending>
    requires requires(const Pending& pending) { pending.IsDone(); }
    WaitAwaiter await_transform(Pending& pending) const {
        return {*fiber, Until([&pending] { return pending.IsDone(); })};
    }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

protected:
    void Rethrow() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

template <class T>
class Outcome : public PromiseBase {
public:
    void return_value(T value) { value_.emplace(std::move(value)); }
    T Result() {
        Rethrow();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <>
class Outcome<void> : public PromiseBase {
public:
    void return_void() const {}
    void Result() const { Rethrow(); }
};

}  // namespace detail

/// A routine that ends with a T. It does nothing until it is awaited or started.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : detail::Outcome<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Async& operator=(Async&&) = delete;
    ~Async() {
        if (frame_) frame_.destroy();
    }

private:
    friend class detail::PromiseBase;
    friend class detail::Fiber;

    explicit Async(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Async<void>;

/// Refers to a started routine without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool IsRunning() const;
    bool IsDone() const { return !IsRunning(); }
    /// Ends the routine now or, if it is the one that is executing, at its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::Fiber> fiber_;
};

}  // namespace tovrel

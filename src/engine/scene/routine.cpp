/*
 * Runs routines as fibers, each a root coroutine with whatever it awaits nested inside. An await
 * that has to wait stores the innermost frame and its condition in the fiber. The scheduler offers
 * its fibers a moment, and one whose wait is over resumes at that innermost frame. A nested
 * routine that ends passes control back to its caller, so only the root's end finishes the fiber.
 */
#include "engine/scene/routine.h"

#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/time.h"

namespace tovrel {

class detail::Fiber {
public:
    explicit Fiber(Routine routine) : root_(std::move(routine)), innermost_(root_->frame_) {
        root_->frame_.promise().fiber = this;
    }

    bool IsRunning() const { return !stopped_; }

    void Suspend(std::coroutine_handle<> innermost, Wait wait) {
        innermost_ = innermost;
        wait_ = std::move(wait);
    }

    void ResumeIfDue(Wait::Moment moment) {
        if (stopped_) return;
        executing_ = true;
        try {
            // The condition may itself stop the routine, hence the second look at stopped_.
            if (wait_.IsOver(moment) && !stopped_) innermost_.resume();
            if (root_->frame_.done()) {
                stopped_ = true;
                root_->frame_.promise().Result();
            }
        } catch (...) {
            stopped_ = true;
            LogEscapedError();
        }
        executing_ = false;
        if (stopped_) root_.reset();
    }

    void Stop() {
        // A frame cannot be destroyed while it executes; ResumeIfDue does it once control is back.
        if (std::exchange(stopped_, true) || executing_) return;
        root_.reset();
    }

private:
    std::optional<Routine> root_;
    std::coroutine_handle<> innermost_;
    Wait wait_;
    bool executing_ = false;
    bool stopped_ = false;
};

void detail::Suspend(Fiber& fiber, std::coroutine_handle<> innermost, Wait wait) {
    fiber.Suspend(innermost, std::move(wait));
}

namespace {

Wait OnClock(double (*clock)(), double seconds) {
    // The frame test makes even zero seconds wait: awaited in frame 10, it is over in frame 11 at
    // the earliest.
    return Wait(
        [clock, end = clock() + seconds, frame = Time::Frame()] { return Time::Frame() > frame && clock() >= end; });
}

}  // namespace

Wait NextFrame() {
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return Wait([] { return true; }, Wait::Moment::EndOfFrame);
}

Wait Seconds(double seconds) {
    return OnClock(&Time::Now, seconds);
}

Wait RealSeconds(double seconds) {
    return OnClock(&Time::Real, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto fiber = fiber_.lock()) fiber->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
    const auto fiber = std::make_shared<detail::Fiber>(std::move(routine));
    fibers_.push_back(fiber);
    // Listed before the first step, so that a StopAllRoutines made within it also reaches this
    // routine.
    owned.emplace_back(fiber);
    fiber->ResumeIfDue(Wait::Moment::AfterUpdate);
    return RoutineHandle(fiber);
}

void Scheduler::Resume(Wait::Moment moment) {
    // Over a copy, as routines start others; those have had their turn.
    for (const auto& fiber : std::vector(fibers_)) fiber->ResumeIfDue(moment);
    std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsRunning(); });
}

}  // namespace tovrel

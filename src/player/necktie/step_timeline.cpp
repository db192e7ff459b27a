/*
 * Turns elapsed time into a frame index. The frames of all steps form one run, and the current
 * step is worked out from the index and the step counts, so the two cannot disagree. Advance moves
 * through a step's frames, and after the last one EndStep stops, waits or begins the next step.
 */
#include "player/necktie/step_timeline.h"

#include <numeric>

#include "engine/base/geometry.h"

namespace tovrel {

StepTimeline::StepTimeline(std::vector<int> stepFrameCounts, Pace pace)
    : stepFrameCounts_(std::move(stepFrameCounts)), pace_(pace) {}

int StepTimeline::GetCurrentStepNumber() const {
    int step = 0;
    // With counts 3 and 2, frame 3 passes the first step's total of 3 and stays below 5, so it
    // lies in step 2.
    for (int frames = 0; step < StepCount() && frames <= currentFrameIndex_; ++step) frames += stepFrameCounts_[step];
    return step;
}

int StepTimeline::GetStepStartFrame(int step) const {
    if (step < 1 || step > StepCount()) return 0;
    // Sums the steps before this one: with counts 3 and 2, step 2 runs from frame 3 to frame 4.
    return std::reduce(stepFrameCounts_.begin(), stepFrameCounts_.begin() + step - 1);
}

int StepTimeline::GetStepEndFrame(int step) const {
    if (step < 1 || step > StepCount()) return 0;
    return GetStepStartFrame(step) + stepFrameCounts_[step - 1] - 1;
}

float StepTimeline::Progress() const {
    if (!IsPlaying()) return 0;
    if (IsWaiting()) return InverseLerp(0, pace_.stepTransitionDelay, timer_);
    const int step = GetCurrentStepNumber();
    const auto framesPassed = static_cast<float>(currentFrameIndex_ - GetStepStartFrame(step));
    // Halfway through the second of 4 frames this is (1 + 0.5) / 4 = 0.375.
    return (framesPassed + InverseLerp(0, pace_.frameDelay, timer_)) / static_cast<float>(stepFrameCounts_[step - 1]);
}

void StepTimeline::PlayAllSteps() {
    // PlayStep clears the flag, so it can be set only afterwards.
    if (PlayStep(GetCurrentStepNumber(), false)) playsAllSteps_ = true;
}

bool StepTimeline::PlayStep(int step, bool skipFirstFrame) {
    if (step < 1 || step > StepCount()) return false;
    playsAllSteps_ = false;
    BeginStep(step);
    // One full delay moves exactly one frame on. A step with a single frame ends here at once and
    // stays on it.
    if (skipFirstFrame) Advance(pace_.frameDelay);
    return true;
}

void StepTimeline::Rewind() {
    Stop();
    currentFrameIndex_ = 0;
}

void StepTimeline::Advance(float seconds) {
    if (!IsPlaying()) return;
    timer_ += seconds;
    if (timer_ < (IsWaiting() ? pace_.stepTransitionDelay : pace_.frameDelay)) return;

    // Any excess time is dropped, so one call moves at most one frame and a long pause skips no
    // pictures.
    timer_ = 0;
    if (IsWaiting()) {
        BeginStep(GetCurrentStepNumber() + 1);
    } else if (currentFrameIndex_ < GetStepEndFrame(GetCurrentStepNumber())) {
        ++currentFrameIndex_;
    } else {
        EndStep();
    }
}

void StepTimeline::BeginStep(int step) {
    phase_ = Phase::Frames;
    currentFrameIndex_ = GetStepStartFrame(step);
    timer_ = 0;
}

void StepTimeline::EndStep() {
    const int step = GetCurrentStepNumber();
    if (!playsAllSteps_ || step == StepCount()) {
        Stop();
    } else if (pace_.stepTransitionDelay > 0) {
        // The frame index stays on the finished step, from which Advance later finds the next one.
        // The timer was already set to 0 there, so the wait runs its full length.
        phase_ = Phase::Waiting;
    } else {
        BeginStep(step + 1);
    }
}

}  // namespace tovrel

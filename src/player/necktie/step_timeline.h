#pragma once

#include <vector>

namespace tovrel {

/// Plays the frames of a necktie view: one step, or all of them with a wait between steps for the hands to catch up.
/// Steps are numbered from 1.
class StepTimeline {
public:
    struct Pace {
        /// Seconds that each frame stays.
        float frameDelay = 0.2F;
        /// Seconds of waiting between steps when all of them play.
        float stepTransitionDelay = 5;
    };

    /// No steps.
    StepTimeline() = default;
    /// Every count is at least 1.
    StepTimeline(std::vector<int> stepFrameCounts, Pace pace);

    int StepCount() const { return static_cast<int>(stepFrameCounts_.size()); }
    int CurrentFrameIndex() const { return currentFrameIndex_; }
    /// The step that holds the current frame; 0 without steps.
    int GetCurrentStepNumber() const;
    int GetStepStartFrame(int step) const;
    int GetStepEndFrame(int step) const;

    bool IsPlaying() const { return phase_ != Phase::Stopped; }
    bool IsWaiting() const { return phase_ == Phase::Waiting; }
    /// How much of the step, or of the wait after it, has passed; 0 while stopped.
    float Progress() const;

    /// From the start of the current step to the end of the last.
    void PlayAllSteps();
    /// Plays one step and stops on its last frame. Its first frame repeats the end of the step before, so
    /// `skipFirstFrame` passes over it. False, and nothing changes, when there is no such step.
    bool PlayStep(int step, bool skipFirstFrame);
    /// The frame stays.
    void Stop() { phase_ = Phase::Stopped; }
    void Rewind();
    void Advance(float seconds);

private:
    enum class Phase { Stopped, Frames, Waiting };

    void BeginStep(int step);
    void EndStep();

    std::vector<int> stepFrameCounts_;
    Pace pace_;
    int currentFrameIndex_ = 0;
    Phase phase_ = Phase::Stopped;
    bool playsAllSteps_ = false;
    /// Seconds that the current frame has been shown, or that the wait has lasted.
    float timer_ = 0;
};

}  // namespace tovrel

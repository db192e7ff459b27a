/*
 * Moves a position between 0 and the end of a clip or a sheet, with no knowledge of controls or
 * pictures. Both media share play, seek and loop handling and differ in how a step moves them.
 * When a step runs out, the animation stops, dwells at the end or restarts at once.
 */
#include "player/viewer/playhead.h"

#include "engine/base/geometry.h"

namespace tovrel {

Playhead Playhead::ForClip(float length) {
    Playhead playhead;
    playhead.medium_ = Medium::Clip;
    playhead.position_ = playhead.end_ = std::max(length, 0.0F);
    return playhead;
}

Playhead Playhead::ForFrames(int totalFrames, float frameTime) {
    Playhead playhead;
    // Without frames the playhead stays empty, so Toggle has no effect.
    if (totalFrames <= 0) return playhead;
    playhead.medium_ = Medium::Frames;
    playhead.position_ = playhead.end_ = static_cast<float>(totalFrames - 1);
    playhead.frameTime_ = frameTime;
    return playhead;
}

float Playhead::Shown() const {
    return medium_ == Medium::Frames ? static_cast<float>(RoundToInt(position_)) : position_;
}

void Playhead::Toggle() {
    if (!HasMedium()) return;
    isPlaying_ = !isPlaying_;
    EndLoopEndDwell();
    frameTimer_ = 0;
    // The shown position is compared, so a sheet scrubbed to 10.6 of 11 counts as finished and
    // starts over.
    if (isPlaying_ && NearlyEqual(Shown(), end_)) position_ = 0;
}

void Playhead::Seek(float position) {
    position_ = std::clamp(position, 0.0F, end_);
}

void Playhead::StopAtEnd() {
    EndLoopEndDwell();
    position_ = end_;
    isPlaying_ = false;
}

void Playhead::EndLoopEndDwell() {
    isLoopEndDwelling_ = false;
    loopEndDwellTimer_ = 0;
}

void Playhead::Advance(const Step& step) {
    if (!isPlaying_) return;
    if (isLoopEndDwelling_) {
        TickLoopEndDwell(step);
        return;
    }
    const float seconds = step.seconds * step.speed;
    if (!(medium_ == Medium::Clip ? AdvanceClip(seconds) : AdvanceFrames(seconds))) return;

    // The step may have gone past the end, so the position is brought back to it.
    position_ = end_;
    if (!step.loop) {
        isPlaying_ = false;
    } else if (step.loopEndDwellSeconds > 0) {
        isLoopEndDwelling_ = true;
    } else {
        RestartLoopFromBeginning();
    }
}

bool Playhead::AdvanceClip(float seconds) {
    position_ += seconds;
    return position_ >= end_;
}

// At most one frame a step, so a slow device shows every frame instead of skipping a crossing.
bool Playhead::AdvanceFrames(float seconds) {
    frameTimer_ += seconds;
    if (frameTimer_ < frameTime_) return false;
    // The remainder is kept for the next step: 0.06 seconds against a frame time of 0.05 leaves
    // 0.01.
    frameTimer_ -= frameTime_;
    // Stepping from the rounded frame puts a scrubbed position back on whole frames: 3.4 goes to
    // 4.
    position_ = Shown() + 1;
    return position_ > end_;
}

void Playhead::TickLoopEndDwell(const Step& step) {
    position_ = end_;
    // The dwell counts unscaled seconds, so the speed slider does not stretch it.
    loopEndDwellTimer_ += step.seconds;
    if (loopEndDwellTimer_ >= step.loopEndDwellSeconds) RestartLoopFromBeginning();
}

void Playhead::RestartLoopFromBeginning() {
    EndLoopEndDwell();
    frameTimer_ = 0;
    position_ = 0;
}

}  // namespace tovrel

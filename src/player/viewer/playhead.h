#pragma once

namespace tovrel {

/// Where a knot's animation stands and how it moves on. A clip is measured in seconds and a sprite sheet in frames;
/// both start paused at their end, on the finished knot.
class Playhead {
public:
    /// How time passes in one engine frame.
    struct Step {
        float seconds = 0;
        float speed = 1;
        bool loop = false;
        /// How long a loop rests on the finished knot before it starts again.
        float loopEndDwellSeconds = 2;
    };

    /// Nothing to play.
    Playhead() = default;
    static Playhead ForClip(float length);
    /// `frameTime` is the seconds that one frame stays at speed 1.
    static Playhead ForFrames(int totalFrames, float frameTime);

    bool HasMedium() const { return medium_ != Medium::None; }
    bool IsPlaying() const { return isPlaying_; }
    bool IsLoopEndDwelling() const { return isLoopEndDwelling_; }
    /// Between two frames while a sheet is scrubbed, so that small movements add up.
    float Position() const { return position_; }
    /// The clip time, or the index of the nearest frame.
    float Shown() const;
    /// The last position.
    float End() const { return end_; }

    /// Plays or pauses; playing from the end starts over.
    void Toggle();
    void Pause() { isPlaying_ = false; }
    /// Moves without pausing.
    void Seek(float position);
    void StopAtEnd();
    void EndLoopEndDwell();
    void Advance(const Step& step);

private:
    enum class Medium { None, Clip, Frames };

    /// Each is true when the animation has run out.
    bool AdvanceClip(float seconds);
    bool AdvanceFrames(float seconds);
    void TickLoopEndDwell(const Step& step);
    void RestartLoopFromBeginning();

    Medium medium_ = Medium::None;
    float position_ = 0;
    float end_ = 0;
    float frameTime_ = 0;
    float frameTimer_ = 0;
    bool isPlaying_ = false;
    bool isLoopEndDwelling_ = false;
    float loopEndDwellTimer_ = 0;
};

}  // namespace tovrel

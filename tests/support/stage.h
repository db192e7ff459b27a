#pragma once

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/engine.h"
#include "engine/ui/input.h"

namespace tovrel {

/// Runs a scene on a manual clock and works it through the real input path. Install a device first.
/// Points are screen pixels from the lower left corner, as ScreenRect gives them.
class Stage {
public:
    static constexpr double FrameSeconds = 1.0 / 30;
    static constexpr QSize PhoneSize{1080, 2400};

    /// Starts the scene; no frame has run yet.
    explicit Stage(Engine::SceneBuilder build, QSize screenSize = PhoneSize);

    /// Ends the run and starts a new one, as if the app had been closed and opened again.
    void Restart(const std::function<void()>& whileClosed = {});
    Engine& GetEngine() { return *engine_; }

    /// Each frame first lets the thread pool finish, so that a task is done one frame after it was started.
    void Frames(int count = 1);
    void Advance(double seconds);
    /// Steps until `condition` holds; false if it does not within `seconds` of the manual clock. While requests are
    /// in flight each frame also gives them a little real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    const QImage& Screenshot() { return engine_->Frame(); }
    Color ColorAt(Vec2 point);

    void Press(Vec2 point, int finger = 0);
    void MoveTo(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    void Tap(Vec2 point);
    /// Throws if the object is inactive or something else would catch a tap at its middle.
    void Tap(const SceneObject& object);
    /// By scene path; scrolls the object into view first.
    void Tap(const QString& path);
    /// Moves a pressed finger in even steps.
    void SlideTo(Vec2 point, double seconds = 0.3, int finger = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Wheel(Vec2 point, float notches);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(const QString& text);
    /// Moves the scroll views above `object` so that its middle is in view.
    void ScrollIntoView(const SceneObject& object);

    /// The object at a scene path, active or not. Throws if there is none.
    static SceneObject& At(const QString& path);

private:
    void Launch();
    void Post(raw::Event event);

    Engine::SceneBuilder build_;
    QSize screenSize_;
    std::unique_ptr<Engine> engine_;
    std::map<int, Vec2> fingers_;
};

}  // namespace tovrel

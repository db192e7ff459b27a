#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QRegion>

#include "engine/scene/scene.h"
#include "engine/ui/event_router.h"

namespace tovrel {

class Painter;

/// One run of an app: its start-up phases, its scene and its frames. A Device must be installed for as long as it
/// lives. It knows no window: a window or a test posts Input, calls Step and looks at Frame.
class Engine {
public:
    using SceneBuilder = std::function<void()>;

    Engine(QSize screenSize, const SceneBuilder& build);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame, `seconds` after the last: input, updates, routines, layout, late updates, destruction, painting.
    /// Returns the pixels of Frame that changed.
    QRegion Step(double seconds);
    /// The screen, with row 0 at the top.
    const QImage& Frame();
    void SetFocused(bool focused);
    void SetPaused(bool paused);

    /// Off, a frame is painted only when someone asks to see it, which makes long tests quick.
    bool paintEveryFrame = true;

private:
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<Scene> scene_;
    EventRouter router_;
};

}  // namespace tovrel

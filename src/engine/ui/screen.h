#pragma once

#include <functional>

#include <QImage>

#include "engine/base/geometry.h"

namespace tovrel {

/// The window's drawing area, in pixels from its lower left corner.
class Screen {
public:
    static int Width() { return size_.width(); }
    static int Height() { return size_.height(); }
    static Vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// The part that no system bar covers.
    static Rect SafeArea();
    /// The window follows at the end of the frame.
    static void SetResolution(int width, int height);
    /// The frame painted last. After `co_await EndOfFrame()` that is the current one.
    static QImage Capture() { return capture_ ? capture_() : QImage(); }

    static inline int targetFrameRate = 60;

private:
    friend class Engine;

    static inline QSize size_{1080, 2400};
    static inline std::function<QImage()> capture_;
};

}  // namespace tovrel

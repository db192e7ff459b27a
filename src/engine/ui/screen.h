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
    /// The sides that a window asked for may have, in pixels. A window that the user drags smaller may go below.
    static constexpr int LeastSide = 200;
    static constexpr int MostSide = 8192;
    static bool IsWindowSize(QSize size) {
        return size.expandedTo({LeastSide, LeastSide}).boundedTo({MostSide, MostSide}) == size;
    }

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

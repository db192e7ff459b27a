#pragma once

#include <span>

#include <QByteArray>
#include <QImage>

#include "engine/base/color.h"

namespace tovrel {

/// Turns cells of a sprite sheet into a GIF89a file that loops for ever, each frame with a palette of its own.
struct SpriteGifEncoder {
    static constexpr int MaxWidth = 1280;

    struct Options {
        /// The width of the file, 1..`MaxWidth`. Its shape is the background's, or else the first cell's.
        int maxWidth = 640;
        int delayCentiseconds = 0;
        /// Drawn behind every frame; without one the frames stand on white.
        QImage background;
        Color backgroundTint = Color::White();
        /// Added to the delay of the last frame.
        int finalPauseCentiseconds = 0;
    };

    /// The whole file, or no bytes without a sheet or frames. `frames` are rectangles of `spriteSheet` in play order;
    /// one that is empty or leaves the sheet throws std::out_of_range. Safe on any thread.
    static QByteArray Encode(const QImage& spriteSheet, std::span<const QRect> frames, const Options& options);
};

}  // namespace tovrel

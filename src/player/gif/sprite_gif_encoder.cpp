#include "player/gif/sprite_gif_encoder.h"

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>

#include "engine/base/geometry.h"
#include "player/gif/compositor.h"
#include "player/gif/lzw.h"
#include "player/gif/palette.h"

namespace tovrel {
namespace {

constexpr int MaxUShort = 0xFFFF;

void WriteBytes(QByteArray& output, std::initializer_list<int> bytes) {
    for (const int byte : bytes) output.append(static_cast<char>(byte));
}

void WriteUShort(QByteArray& output, int value) {
    WriteBytes(output, {value & 0xFF, value >> 8});
}

QSize OutputSize(QSize reference, int maxWidth) {
    const int width = std::clamp(maxWidth, 1, SpriteGifEncoder::MaxWidth);
    const float aspect = static_cast<float>(reference.height()) / static_cast<float>(reference.width());
    return {width, std::clamp(RoundToInt(aspect * static_cast<float>(width)), 1, MaxUShort)};
}

QByteArray Header(QSize size) {
    QByteArray header = "GIF89a";
    WriteUShort(header, size.width());
    WriteUShort(header, size.height());
    WriteBytes(header, {0x70, 0, 0});  // No global colour table, background colour or pixel aspect.
    // The application extension that players take the loop count from. Without it browsers and message apps play
    // the knot once and leave it on its last frame.
    WriteBytes(header, {0x21, 0xFF, 11});
    header.append("NETSCAPE2.0");
    WriteBytes(header, {3, 1});
    WriteUShort(header, 0);  // For ever.
    WriteBytes(header, {0});
    return header;
}

QByteArray Frame(std::span<const gif::Pixel> pixels, QSize size, std::int64_t delay) {
    QByteArray frame;
    WriteBytes(frame, {0x21, 0xF9, 4, 0});  // Graphic control extension.
    WriteUShort(frame, static_cast<int>(std::clamp<std::int64_t>(delay, 1, MaxUShort)));
    WriteBytes(frame, {0, 0});

    WriteBytes(frame, {0x2C});  // Image descriptor.
    for (const int value : {0, 0, size.width(), size.height()}) WriteUShort(frame, value);
    WriteBytes(frame, {0x87});  // A local colour table of 256 entries follows.

    const gif::Palette palette = gif::BuildPalette(pixels);
    for (const gif::Pixel& entry : palette) WriteBytes(frame, {entry[0], entry[1], entry[2]});
    gif::WriteImageData(frame, gif::GetPaletteIndices(pixels, palette));
    return frame;
}

/// Calls `work(0)` to `work(count - 1)` on all cores and waits for them.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> helpers;
    while (helpers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        helpers.push_back(std::async(std::launch::async, drain));
    }
    drain();
    for (std::future<void>& helper : helpers) helper.get();
}

}  // namespace

QByteArray SpriteGifEncoder::Encode(const QImage& spriteSheet, std::span<const QRect> frames, const Options& options) {
    if (spriteSheet.isNull() || frames.empty()) return {};
    for (const QRect& frame : frames) {
        if (frame.isEmpty() || !spriteSheet.rect().contains(frame)) {
            throw std::out_of_range("A GIF frame lies outside the sprite sheet.");
        }
    }
    const QSize reference = options.background.isNull() ? frames.front().size() : options.background.size();
    const QSize size = OutputSize(reference, options.maxWidth);
    const gif::Compositor compositor(size, options.background, options.backgroundTint);

    // Frames share neither palette nor string table, so each is encoded on its own.
    std::vector<QByteArray> encoded(frames.size());
    ForEachInParallel(frames.size(), [&](std::size_t index) {
        const std::int64_t pause = index + 1 == frames.size() ? options.finalPauseCentiseconds : 0;
        const std::vector<gif::Pixel> pixels = compositor.CompositeFrame(spriteSheet, frames[index]);
        encoded[index] = Frame(pixels, size, options.delayCentiseconds + pause);
    });

    QByteArray file = Header(size);
    for (const QByteArray& frame : encoded) file += frame;
    WriteBytes(file, {0x3B});  // Trailer.
    return file;
}

}  // namespace tovrel

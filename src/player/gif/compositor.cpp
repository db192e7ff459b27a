/*
 * Scales sprite cells and blends them over a backdrop. The constructor works the backdrop out
 * once, as colours for blending and as finished bytes. `CompositeFrame` starts from a copy of the
 * bytes and replaces just the pixels where the cell shows, reading it through a `Sampler`. It is
 * const and keeps its working data in locals, so concurrent calls share only data that none of
 * them writes.
 */
#include "player/gif/compositor.h"

#include "engine/base/geometry.h"

namespace tovrel::gif {
namespace {

constexpr float FillOverBackground = 0.85F;

/// Bilinear reading of a picture. Pixel centres lie at whole coordinates, and the edges repeat.
class Sampler {
public:
    // `pixels_` points into `image_`, so `image_` must be declared first and stay unmodified while
    // the sampler lives.
    explicit Sampler(const QImage& image)
        : image_(image.convertToFormat(QImage::Format_ARGB32)),
          pixels_(reinterpret_cast<const QRgb*>(image_.constBits())),
          width_(image_.width()),
          height_(image_.height()) {}

    Color Sample(float x, float y) const {
        const Span columns = Between(x, width_);
        const Span rows = Between(y, height_);
        const QRgb* above = pixels_ + std::ptrdiff_t{rows.low} * width_;
        const QRgb* below = pixels_ + std::ptrdiff_t{rows.high} * width_;
        // Most of a cell is empty, and the colour of a transparent sample is never seen.
        if (qAlpha(above[columns.low] | above[columns.high] | below[columns.low] | below[columns.high]) == 0) {
            return Color::Clear();
        }
        const auto along = [&](const QRgb* row) {
            return Lerp(Widen(row[columns.low]), Widen(row[columns.high]), columns.part);
        };
        return Lerp(along(above), along(below), rows.part) * (1.0F / 255);
    }

private:
    struct Span {
        int low;
        int high;
        float part;
    };

    static Span Between(float at, int count) {
        // Clamping first makes the cast a floor and repeats the edges. With four pixels, 2.25
        // gives low 2, high 3, part 0.25, while 3 gives 3 for both.
        at = std::clamp(at, 0.0F, static_cast<float>(count - 1));
        const int low = static_cast<int>(at);
        return {low, std::min(low + 1, count - 1), at - static_cast<float>(low)};
    }

    static Color Widen(QRgb rgb) {
        return {static_cast<float>(qRed(rgb)), static_cast<float>(qGreen(rgb)), static_cast<float>(qBlue(rgb)),
                static_cast<float>(qAlpha(rgb))};
    }

    QImage image_;
    const QRgb* pixels_;
    int width_;
    int height_;
};

// Treats `under` as opaque; the alpha of the result has no meaning, and `ToPixel` drops it.
Color Over(Color top, Color under) {
    return Lerp(under, top, top.a);
}

Pixel ToPixel(Color colour) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(colour.r), byte(colour.g), byte(colour.b)};
}

Vec2 ToVec2(QSize size) {
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

/// Calls `visit(index, centre)` for every pixel of a picture of `size`, in reading order.
void ForEachPixel(QSize size, const auto& visit) {
    std::size_t index = 0;
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column) {
            visit(index++, Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F});
        }
    }
}

}  // namespace

// `backdropPixels_` takes its length from `backdrop_`, so the class must keep declaring
// `backdrop_` first.
Compositor::Compositor(QSize size, const QImage& background, Color tint)
    : size_(size),
      fill_(background.isNull() ? 1 : FillOverBackground),
      backdrop_(static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()), Color::White()),
      backdropPixels_(backdrop_.size()) {
    if (!background.isNull()) {
        const Sampler sampler(background);
        const Vec2 from = ToVec2(background.size());
        const Vec2 to = ToVec2(size);
        ForEachPixel(size, [&](std::size_t index, Vec2 centre) {
            // Maps pixel centres, not corners, on each axis separately. Stretching 100 pixels to
            // 200, the first centre 0.5 becomes -0.25, which the sampler clamps to 0. The final
            // -0.5 moves to the sampler's whole-numbered centres.
            const Color base = sampler.Sample(centre.x * from.x / to.x - 0.5F, centre.y * from.y / to.y - 0.5F);
            backdrop_[index] = Over(tint * base, Color::White());
        });
    }
    std::ranges::transform(backdrop_, backdropPixels_.begin(), ToPixel);
}

std::vector<Pixel> Compositor::CompositeFrame(const QImage& sheet, const QRect& frame) const {
    // Copying the cell out makes its own border repeat at the edges; sampling the whole sheet
    // would blend in neighbouring cells.
    const Sampler cell(sheet.copy(frame));
    const Rect bounds{{}, ToVec2(frame.size())};
    const Vec2 output = ToVec2(size_);
    // The smaller ratio fits the whole cell. A 100x100 cell in 640x320 over a background gets 3.2
    // * 0.85 = 2.72, so it covers 272x272 at offset (184, 24).
    const float scale = std::min(output.x / bounds.Width(), output.y / bounds.Height()) * fill_;
    const Vec2 offset = (output - bounds.Size() * scale) / 2;

    std::vector<Pixel> pixels = backdropPixels_;
    ForEachPixel(size_, [&](std::size_t index, Vec2 centre) {
        // Runs the placement backwards, from output pixel to cell, so enlarging leaves no holes.
        // Pixels outside the cell keep the backdrop.
        const Vec2 at = (centre - offset) / scale;
        if (!bounds.Contains(at)) return;
        const Color colour = cell.Sample(at.x - 0.5F, at.y - 0.5F);
        if (colour.a > 0) pixels[index] = ToPixel(Over(colour, backdrop_[index]));
    });
    return pixels;
}

}  // namespace tovrel::gif

/*
 * Takes a two-coloured texture apart so that it can be painted in other colours. `BuildMask`
 * samples the pixels without their shading, lets `StrandColours` find two centres among them, then
 * overwrites each pixel with its brightness and its place on the line between the centres.
 * `RopeTwoColorRecolour` reads those channels back through a table with one entry per place. The
 * mean brightness of each side links the two steps: shading is stored absolutely but painted
 * relative to that mean.
 */
#include "player/colours/two_colour_mask.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <QVector3D>

#include "engine/base/geometry.h"

namespace tovrel {
namespace {

constexpr std::size_t WantedSamples = 4096;
constexpr int ClusteringRounds = 8;
/// Centres whose squared distance is no more than this are one colour.
constexpr float OneColourDistance = 0.01F;
/// Keeps a nearly black strand from blowing its shading up.
constexpr float LeastBrightness = 0.05F;

using Centres = std::array<QVector3D, 2>;

template <class T>
class Mean {
public:
    void Add(T value) {
        sum_ += value;
        ++count_;
    }
    // The fallback avoids a division by zero; in the clustering it leaves a centre that won no
    // samples where it was.
    T Or(T none) const { return count_ > 0 ? sum_ / static_cast<float>(count_) : none; }

private:
    T sum_{};
    int count_ = 0;
};

// Needs a 32-bit format, whose rows have no padding, so the picture is one run of pixels. The
// non-const `bits()` detaches a shared QImage, so writing here leaves other copies as they were.
std::span<QRgb> PixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

int Brightness(QRgb pixel) {
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

/// The pixel with its brightest channel raised to 1: hue and saturation without the shading.
QVector3D Chroma(QRgb pixel) {
    const QVector3D bytes(static_cast<float>(qRed(pixel)), static_cast<float>(qGreen(pixel)),
                          static_cast<float>(qBlue(pixel)));
    // (200, 100, 50) and its darker shade (100, 50, 25) both give (1, 0.5, 0.25). The lower limit
    // of 1 turns black into (0, 0, 0) instead of dividing by zero.
    return bytes / static_cast<float>(std::max(Brightness(pixel), 1));
}

std::vector<QVector3D> SampleChromas(std::span<const QRgb> pixels) {
    std::vector<QVector3D> samples;
    // Whole-number division makes `WantedSamples` a rough target: 10000 pixels give step 2 and
    // 5000 samples, and 8191 pixels are all visited.
    const std::size_t step = std::max<std::size_t>(pixels.size() / WantedSamples, 1);
    for (std::size_t at = 0; at < pixels.size(); at += step) {
        if (qAlpha(pixels[at]) != 0) samples.push_back(Chroma(pixels[at]));
    }
    return samples;
}

/// The first sample with the highest score; white when none scores above 0.
QVector3D Highest(std::span<const QVector3D> samples, const auto& score) {
    // The test for `end()` must come first, because an empty sample has nothing to score.
    const auto best = std::ranges::max_element(samples, {}, score);
    return best != samples.end() && score(*best) > 0 ? *best : QVector3D(1, 1, 1);
}

Centres Seeds(std::span<const QVector3D> samples) {
    const QVector3D mostSaturated = Highest(samples, [](QVector3D n) { return 1 - std::min({n.x(), n.y(), n.z()}); });
    // The second seed is the sample farthest from the first. If all samples equal the first, the
    // farthest scores 0 and white takes its place.
    return {mostSaturated, Highest(samples, [&](QVector3D n) { return (n - mostSaturated).lengthSquared(); })};
}

/// The two strand colours, the warmer first.
Centres StrandColours(std::span<const QVector3D> samples) {
    Centres centres = Seeds(samples);
    for (int round = 0; round < ClusteringRounds; ++round) {
        std::array<Mean<QVector3D>, 2> members;
        for (const QVector3D& n : samples) {
            members[(n - centres[0]).lengthSquared() <= (n - centres[1]).lengthSquared() ? 0 : 1].Add(n);
        }
        centres = {members[0].Or(centres[0]), members[1].Or(centres[1])};
    }
    const auto warmth = [](QVector3D centre) { return centre.x() - centre.z(); };
    // Warmth is red minus blue, so pure red scores 1 and pure blue -1. The swap fixes which colour
    // becomes position 0 whatever order the seeds came in.
    if (warmth(centres[0]) < warmth(centres[1])) std::swap(centres[0], centres[1]);
    return centres;
}

}  // namespace

TwoColourMask BuildMask(const QImage& source) {
    if (source.isNull()) throw std::invalid_argument("Texture pixels are required.");
    QImage mask = source.convertToFormat(QImage::Format_ARGB32);
    const std::span<QRgb> pixels = PixelsOf(mask);

    const Centres centres = StrandColours(SampleChromas(pixels));
    const QVector3D axis = centres[1] - centres[0];
    const float extent = axis.lengthSquared();

    std::array<Mean<double>, 2> brightness;
    for (QRgb& pixel : pixels) {
        // Projects the chroma onto the line between the centres: the first centre gives 0, the
        // second 1, a point halfway 0.5, and points beyond either end are clamped. Centres that
        // nearly coincide would make the divisor tiny, so every pixel then gets 0.
        const float position =
            extent <= OneColourDistance ? 0 : Clamp01(QVector3D::dotProduct(Chroma(pixel) - centres[0], axis) / extent);
        brightness[position < 0.5F ? 0 : 1].Add(Brightness(pixel) / 255.0);
        // Brightness and alpha are read from the source colour here, so nothing after this line
        // may treat `pixel` as a colour.
        pixel = qRgba(Brightness(pixel), RoundToInt(position * 255), 0, qAlpha(pixel));
    }
    return {mask, static_cast<float>(brightness[0].Or(1)), static_cast<float>(brightness[1].Or(1))};
}

QImage RopeTwoColorRecolour(const TwoColourMask& mask, Color first, Color second) {
    // For each position, the colour that one unit of brightness stands for.
    std::array<Color, 256> units;
    for (std::size_t position = 0; position < units.size(); ++position) {
        const float part = static_cast<float>(position) / 255;
        const float mean = Lerp(mask.firstBrightness, mask.secondBrightness, part);
        // With a mean of 0.5 a full channel becomes 2 per unit, so a pixel of brightness 100
        // paints as 200. The lower limit keeps this gain to 20 at most.
        units[position] = Lerp(first, second, part) * (1 / std::max(mean, LeastBrightness));
    }
    QImage painted = mask.pixels;
    for (QRgb& pixel : PixelsOf(painted)) {
        const Color colour = units[static_cast<std::size_t>(qGreen(pixel))] * static_cast<float>(qRed(pixel));
        // Pixels brighter than the mean can pass 255, and `qRgba` keeps only the low eight bits,
        // so without the clamp 256 would turn into 0.
        const auto byte = [](float channel) { return RoundToInt(std::clamp(channel, 0.0F, 255.0F)); };
        pixel = qRgba(byte(colour.r), byte(colour.g), byte(colour.b), qAlpha(pixel));
    }
    return painted;
}

}  // namespace tovrel

/*
 * Encodes pictures to bytes, and reduces a picture to a small palette. For the palette, pixels are
 * counted in coarse colour bins, the bins are split into clusters, each cluster becomes one
 * colour, and each pixel finds its colour through its bin. The clusters are spans over a single
 * vector of bins that is reordered in place, so that vector must not be resized while they are in
 * use.
 */
#include "content/pictures/encode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include <QBuffer>

#include "content/content_error.h"

namespace tovrel::content {
namespace {

/// Pixels are counted in bins of 6 bits a colour channel and 4 of alpha. Bin 0 is the transparent one.
constexpr int BinCount = 1 << 22;

int BinOf(QRgb pixel) {
    if (qAlpha(pixel) < 16) return 0;
    // From the top bits down: alpha, red, green, blue. Opaque pure red gives 15 << 18 | 63 << 12,
    // which is 4190208.
    return qAlpha(pixel) >> 4 << 18 | qRed(pixel) >> 2 << 12 | qGreen(pixel) >> 2 << 6 | qBlue(pixel) >> 2;
}

using Channels = std::array<double, 4>;

struct Bin {
    int index;
    /// The root of its pixel count: edges and small details have few pixels, but must not go short of colours.
    double weight;
    Channels colour;

    Bin(int index, int pixels) : index(index), weight(std::sqrt(pixels)) {
        // Stretches 0 to 63 over 0 to 255, and the factor 17 does the same for alpha's 0 to 15.
        // The top levels come back as exactly 255, which IsOpaque relies on; it holds for alpha
        // from 240 up.
        const auto level = [&](int shift) { return (index >> shift & 63) * 255.0 / 63; };
        colour = {level(12), level(6), level(0), (index >> 18) * 17.0};
    }
    bool IsOpaque() const { return colour[3] == 255; }
};

/// The bins that share one colour of the palette.
struct Cluster {
    std::span<Bin> bins;
    Channels mean{};
    size_t widestChannel = 0;
    double error = 0;

    // Takes the weighted mean of each channel, then the weighted squared distances from it. The
    // channel with the largest sum is the one to split. There must be at least one bin, since the
    // total weight is a divisor.
    explicit Cluster(std::span<Bin> members) : bins(members) {
        double weight = 0;
        for (const Bin& bin : bins) weight += bin.weight;
        Channels spread{};
        for (size_t c = 0; c < mean.size(); ++c) {
            for (const Bin& bin : bins) mean[c] += bin.colour[c] * bin.weight / weight;
            for (const Bin& bin : bins) spread[c] += (bin.colour[c] - mean[c]) * (bin.colour[c] - mean[c]) * bin.weight;
        }
        widestChannel = std::ranges::max_element(spread) - spread.begin();
        // A single bin cannot be split, so its error is exactly 0, whatever rounding left in the
        // spread.
        error = bins.size() > 1 ? spread[widestChannel] : 0;
    }

    QRgb Colour() const {
        const int alpha = qRound(mean[3]);
        // A premultiplied channel may not exceed alpha, but binning can push it over: 127 in both
        // becomes about 125 for the colour and 119 for alpha.
        const auto channel = [&](size_t c) { return std::min(alpha, qRound(mean[c])); };
        return qUnpremultiply(qRgba(channel(0), channel(1), channel(2), alpha));
    }
};

template <class Test>
void AddHalves(std::vector<Cluster>& clusters, std::span<Bin> bins, Test isInFirst) {
    const size_t count = std::partition(bins.begin(), bins.end(), isInFirst) - bins.begin();
    for (std::span<Bin> half : {bins.first(count), bins.subspan(count)}) {
        if (!half.empty()) clusters.emplace_back(half);
    }
}

/// Splits the cluster that is worst off at its mean, again and again. Opaque colours are never mixed with others.
std::vector<Cluster> Clusters(std::span<Bin> bins, size_t count) {
    std::vector<Cluster> clusters;
    // Opaque and other bins part here, and later splits only divide a cluster further, so they
    // never meet again.
    AddHalves(clusters, bins, std::mem_fn(&Bin::IsOpaque));
    while (!clusters.empty() && clusters.size() < count) {
        const auto found = std::ranges::max_element(clusters, {}, &Cluster::error);
        // A copy, because erasing the element would leave a reference to it invalid.
        const Cluster worst = *found;
        if (worst.error == 0) break;
        clusters.erase(found);
        const size_t channel = worst.widestChannel;
        // An error above 0 means that there are bins on both sides of the mean, so each split adds
        // one cluster. Levels 0 and 255 of equal weight have the mean 127.5 and part cleanly.
        AddHalves(clusters, worst.bins, [&](const Bin& bin) { return bin.colour[channel] < worst.mean[channel]; });
    }
    return clusters;
}

std::span<const QRgb> Row(const QImage& image, int y) {
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width())};
}

std::vector<Bin> UsedBins(const QImage& image) {
    std::vector<int> counts(BinCount);
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb pixel : Row(image, y)) {
            if (pixel != 0) ++counts[BinOf(pixel)];
        }
    }
    std::vector<Bin> bins;
    // Starts at 1 because the transparent bin has a palette entry reserved for it.
    for (int index = 1; index < BinCount; ++index) {
        if (counts[index] > 0) bins.emplace_back(index, counts[index]);
    }
    return bins;
}

}  // namespace

QByteArray Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality)) throw ContentError(QString("cannot encode a %1 picture").arg(format));
    return buffer.data();
}

QImage WithPalette(const QImage& premultiplied, int colours) {
    std::vector<Bin> bins = UsedBins(premultiplied);
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    std::vector<uchar> entryOfBin(BinCount);
    // One colour fewer is asked for, as entry 0 is already the transparent one.
    for (const Cluster& cluster : Clusters(bins, colours - 1)) {
        // The palette's size before the append is the index that the cluster's colour is about to
        // get. Bins not set here stay at 0, and with at most 256 colours the index fits a `uchar`.
        for (const Bin& bin : cluster.bins) entryOfBin[bin.index] = uchar(palette.size());
        palette.append(cluster.Colour());
    }

    QImage indexed(premultiplied.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < indexed.height(); ++y) {
        // Pixels are binned just as they were when counted, so each one that is not in bin 0 has
        // an entry.
        std::ranges::transform(Row(premultiplied, y), indexed.scanLine(y),
                               [&](QRgb pixel) { return entryOfBin[BinOf(pixel)]; });
    }
    return indexed;
}

}  // namespace tovrel::content

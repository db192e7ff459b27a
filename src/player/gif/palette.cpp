/*
 * Reduces pixels to 256 colours and then to indices into them. `BuildPalette` copies an even
 * sample, which `SplitPalette` reorders and halves recursively until each part yields an average
 * colour. `GetPaletteIndices` then looks up every pixel through a `NearestEntry`, whose cache
 * lives for that one call, so separate calls share no state.
 */
#include "player/gif/palette.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace tovrel::gif {
namespace {

constexpr std::size_t MaxSamples = 8192;

/// The channel in which `box` is longest; red before green before blue on a tie.
std::size_t WidestChannel(std::span<const Pixel> box) {
    std::array<int, 3> ranges{};
    for (std::size_t channel = 0; channel < ranges.size(); ++channel) {
        const auto [low, high] = std::ranges::minmax(box, {}, [channel](const Pixel& p) { return p[channel]; });
        ranges[channel] = high[channel] - low[channel];
    }
    return static_cast<std::size_t>(std::ranges::max_element(ranges) - ranges.begin());
}

Pixel Average(std::span<const Pixel> box) {
    Pixel average{};
    for (std::size_t channel = 0; channel < average.size(); ++channel) {
        std::size_t sum = 0;
        for (const Pixel& pixel : box) sum += pixel[channel];
        // Needs a box with at least one pixel. The division rounds down, so 4 and 5 average to 4.
        average[channel] = static_cast<std::uint8_t>(sum / box.size());
    }
    return average;
}

// Shares `slots` out between the two halves of `box`, reordering `box` in place. A box of one
// pixel fills all its remaining slots with that colour, so the palette may hold duplicates.
// Splitting needs two pixels or more, so neither half is ever empty: five become two and three.
void SplitPalette(std::span<Pixel> box, std::span<Pixel> slots) {
    if (box.size() < 2 || slots.size() == 1) {
        std::ranges::fill(slots, Average(box));
        return;
    }
    const std::size_t channel = WidestChannel(box);
    const std::size_t lower = box.size() / 2;
    // Only the partition around the middle matters, so this avoids the cost of a full sort.
    std::ranges::nth_element(box, box.begin() + static_cast<std::ptrdiff_t>(lower), {},
                             [channel](const Pixel& p) { return p[channel]; });
    SplitPalette(box.first(lower), slots.first(slots.size() / 2));
    SplitPalette(box.subspan(lower), slots.subspan(slots.size() / 2));
}

/// Finds nearest palette entries and remembers the latest answers, so that flat areas cost one search.
class NearestEntry {
public:
    explicit NearestEntry(const Palette& palette) {
        for (std::size_t entry = 0; entry < palette.size(); ++entry) {
            for (std::size_t channel = 0; channel < 3; ++channel) channels_[channel][entry] = palette[entry][channel];
        }
    }

    std::uint8_t operator()(Pixel pixel) {
        const auto key = static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        // The product wraps at 32 bits and its top 16 select one of 65536 answers. Colours that
        // share a slot replace each other, which costs another search but never gives a wrong
        // entry, as the whole key is compared.
        Answer& answer = answers_[key * 2654435761U >> 16];
        if (answer.key != key) answer = {key, Search(pixel)};
        return answer.entry;
    }

private:
    struct Answer {
        // Pixel keys use 24 bits, so this value matches none and an unused slot can't pass for an
        // answer.
        std::uint32_t key = std::numeric_limits<std::uint32_t>::max();
        std::uint8_t entry = 0;
    };

    // With the entry below the distance in one number, the minimum is the first nearest entry, and the loop has no
    // branch to keep the compiler from vectorising it.
    std::uint8_t Search(Pixel pixel) const {
        int best = std::numeric_limits<int>::max();
        for (std::size_t entry = 0; entry < 256; ++entry) {
            const auto squared = [&](std::size_t channel) {
                const auto difference = static_cast<std::int16_t>(channels_[channel][entry] - pixel[channel]);
                return static_cast<std::uint16_t>(difference * difference);
            };
            // Distance 3 at entry 5 packs to 773 and at entry 9 to 777, so the lower entry wins.
            // The largest sum, 3 * 65025, still fits an int after the shift.
            best = std::min(best, (squared(0) + squared(1) + squared(2)) << 8 | static_cast<int>(entry));
        }
        // The cast keeps the low eight bits, which are the entry.
        return static_cast<std::uint8_t>(best);
    }

    std::array<std::array<std::int16_t, 256>, 3> channels_{};
    std::vector<Answer> answers_ = std::vector<Answer>(1 << 16);
};

}  // namespace

Palette BuildPalette(std::span<const Pixel> pixels) {
    std::vector<Pixel> samples(std::min(MaxSamples, pixels.size()));
    for (std::size_t k = 0; k < samples.size(); ++k) {
        // Up to `MaxSamples` pixels this takes each one once; 20000 pixels give indices 0, 2, 4, 7
        // and so on. The product is 64-bit so that it can't overflow a narrower size type.
        samples[k] = pixels[std::uint64_t{k} * pixels.size() / samples.size()];
    }
    Palette palette{};
    SplitPalette(samples, palette);
    return palette;
}

std::vector<std::uint8_t> GetPaletteIndices(std::span<const Pixel> pixels, const Palette& palette) {
    NearestEntry nearest(palette);
    std::vector<std::uint8_t> indices(pixels.size());
    // `std::ref` keeps the algorithm from copying the functor, and with it the whole cache.
    std::ranges::transform(pixels, indices.begin(), std::ref(nearest));
    return indices;
}

}  // namespace tovrel::gif
